#ifndef MATCALC_VIEWS_TEX_H_
#define MATCALC_VIEWS_TEX_H_

#include <string>
#include <string_view>

#include "events/events.h"
#include "matrix/matrix.h"
#include "matrix/quadratic_matrix.h"

// What the LaTeX and the Markdown view share: numbers and matrix rows in TeX
// math, which both LaTeX and KaTeX read.

// Appends the entries of row separated by " & ". Returns the row's width
// when set, in digits, counting two for the space between columns.
std::size_t append_tex_row(std::string& text, const Row& row);

// The same for a row over a quadratic field; the width counts each entry's
// parts, its sign and its root.
std::size_t append_tex_field_row(std::string& text, const QuadraticRow& row);

// True when a row set by append_tex_row holds a fraction.
bool has_tex_fraction(std::string_view row_text);

// What ends a row of a matrix that holds fractions: a row break with room
// enough that stacked fractions of neighbouring rows never touch.
extern const char kFractionRowBreak[];

// Appends the ranks and the number of unknowns as the documents say them:
// "$\operatorname{rang}(A) = 2,\quad \operatorname{rang}(A\,|\,b) = 2$,
// ismeretlenek száma: $3$".
void append_tex_ranks(std::string& text, const Ranks& ranks);

// Appends the math of the title of a heading that the console shows without
// words ("$T^{-1}$" for title_of's "T^-1") and returns true; returns false,
// appending nothing, for a heading with words.
bool append_tex_math_title(std::string& text, Heading heading);

// Appends text for LaTeX's text mode, every character that LaTeX reads as
// markup written as a command, so that it is set as it reads ("--" stays two
// hyphens, "†" is the math dagger).
void append_tex_text(std::string& out, std::string_view text);

#endif  // MATCALC_VIEWS_TEX_H_
