#ifndef MATCALC_VIEWS_TEX_H_
#define MATCALC_VIEWS_TEX_H_

#include <string>
#include <string_view>

#include "matrix/matrix.h"
#include "words/words.h"

// What the LaTeX and the Markdown view share: numbers and matrix rows in TeX
// math, which both LaTeX and KaTeX read.

// Appends r in math mode as stored: "3", "-7", "\dfrac{1}{2}",
// "-\dfrac{3}{4}" (a negative numerator's sign goes in front), "\dfrac{3}{-4}".
// Returns its width when set, in digits: the longer of numerator and
// denominator, and one for a sign in front.
std::size_t append_tex_number(std::string& text, const Rational& r);

// Appends the entries of row separated by " & ". Returns the row's width
// when set, in digits, counting two for the space between columns.
std::size_t append_tex_row(std::string& text, const Row& row);

// True when a row set by append_tex_row holds a fraction.
bool has_tex_fraction(std::string_view row_text);

// What ends a row of a matrix that holds fractions: a row break with room
// enough that stacked fractions of neighbouring rows never touch.
extern const char kFractionRowBreak[];

// Appends "\det(A) = C\cdot\det(\text{a fenti mátrix})" and returns the
// multiplier's width.
std::size_t append_tex_multiplier(std::string& text, const Rational& multiplier);

// Appends "\det(A) = V" and returns the value's width.
std::size_t append_tex_determinant(std::string& text, const Rational& value);

// Appends "\operatorname{rang}(A) = R", the matrix A - shift*I where the
// rank names one.
void append_tex_rank(std::string& text, const RankLine& rank);

// Appends "v_{1} = (-2,\ \allowbreak 1)", entries set as numbers, a line
// break allowed after each comma; "\dim\operatorname{Ker}(A) = K" for the
// dimension.
void append_tex_vector(std::string& text, Basis::Of of, std::size_t index, const Row& vector);
void append_tex_dimension(std::string& text, Basis::Of of, std::size_t dimension);

// Appends the polynomial in t: "t^{2} - \dfrac{1}{2}t + 6".
void append_tex_polynomial(std::string& text, const Polynomial& p);

// Appends "p(t) = \det(tI - A) = " and the polynomial.
void append_tex_characteristic(std::string& text, const Polynomial& p);

// Appends "p(t) = (t - 1)\allowbreak(t - 2)^{2}\allowbreak(t^{2} - 2)".
void append_tex_factors(std::string& text, const RootSplit& split);

// Appends "A - 2I", "A + \dfrac{1}{2}I" or "A".
void append_tex_shifted_matrix(std::string& text, const Rational& value);

// Appends the operation in notation, "S_{2} \leftarrow -1\cdot S_{2} + S_{1}",
// and returns its factor's width (0 for an exchange).
// REQUIRES: op.factor is set unless op is an exchange.
std::size_t append_tex_operation(std::string& text, const RowOperation& op);

// Appends "x_{1} = 2 - 2x_{2}" for an unknown that the free ones determine,
// or "x_{2}" for a free one, whose words follow outside math.
void append_tex_unknown(std::string& text, std::size_t index, const UnknownValue& value);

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

// text without its trailing blanks, which a document does not show.
std::string_view trimmed(std::string_view text);

#endif  // MATCALC_VIEWS_TEX_H_
