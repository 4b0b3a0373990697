#ifndef MATCALC_VIEWS_JSON_WRITER_H_
#define MATCALC_VIEWS_JSON_WRITER_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "matrix/matrix.h"
#include "matrix/quadratic_matrix.h"
#include "rational/quadratic.h"
#include "views/document_base.h"

// The pieces of JSON that the JSON view builds its lines of: strings,
// fields, arrays and the numbers of a matrix, each appended to the line
// being built. Every number of a matrix is a string in its stored form
// ("-3/4", "2/2"), never a JSON number.

// Appends text as a JSON string, quotes included: a quote and a backslash
// escaped, a control byte as \u00hh, other bytes as they are.
void append_json_string(std::string& out, std::string_view text);

// Appends "key":"text", both escaped as JSON strings.
void append_json_field(std::string& out, std::string_view key, std::string_view text);

// Appends [2,5]: each value plus `plus` (1 for rows counted from 0).
void append_json_integers(std::string& out, const std::vector<std::size_t>& values,
                          std::size_t plus);

// Appends ["...","..."], each text a JSON string.
void append_json_strings(std::string& out, const std::vector<std::string>& texts);

// Appends ["1","-3/4",...], each entry in its stored form, and returns 0:
// the row cache asks for a width, which JSON does not need.
std::size_t append_json_row(std::string& out, const Row& row);

// Appends a number of a quadratic field, a + b*sqrt(d):
// {"rational":"a","sqrt":"b","of":"d"}.
void append_json_quadratic(std::string& out, const Quadratic& x);

// Appends [{...},...]: each entry as append_json_quadratic writes it.
void append_json_quadratic_row(std::string& out, const QuadraticRow& row);

// Closes the object that the line holds and writes the line: each event is
// one line of JSON.
// REQUIRES: the line is not empty: it holds the object's last fields (the
// start of a long line may have been written already).
void close_json_line(DocumentLines& lines);

#endif  // MATCALC_VIEWS_JSON_WRITER_H_
