#ifndef MATCALC_WORDS_REFUSAL_WORDS_H_
#define MATCALC_WORDS_REFUSAL_WORDS_H_

#include <string>
#include <string_view>

#include "matrix/matrix_io.h"
#include "rational/rational_text.h"

// The complaints about refused input, the token shown as the console can
// show it safely, or in the documents' words as typed.

// The token as an error message shows it, safe for any terminal: every byte
// outside 0x21..0x7e is written as \xhh, and of a token longer than 40 bytes
// only the first 40 are shown, followed by "...".
std::string quote_token(std::string_view token);

// The complaint about a token that is not a number: "hibas elem: 'x' (egesz
// szam, tort vagy tizedes tort kell, peldaul 3, -2, 1/2 vagy 0,5)" or
// "hibas elem: '1/0' (a nevezo nem lehet 0)".
// REQUIRES: problem is not kNone.
std::string token_problem_text(TokenProblem problem, std::string_view token);

// The complaint about a refused matrix line: the token's, or "a sornak 3
// eleme van, de az elso sornak 2".
// REQUIRES: !read.ok().
std::string row_problem_text(const RowRead& read);

// The same complaint in the documents' words, for the page, with the token
// as typed: "hibás elem: „½” (egész szám, tört vagy tizedes tört kell,
// például 3, -2, 1/2 vagy 0,5)", "a sornak 3 eleme van, de az első sornak
// 2". Of the token, whole UTF-8 characters are shown as they are, up to 40
// of them; a control character, a direction mark and a byte that is not
// part of a whole character are written as \xhh.
// REQUIRES: !read.ok().
std::string document_row_problem_text(const RowRead& read);

#endif  // MATCALC_WORDS_REFUSAL_WORDS_H_
