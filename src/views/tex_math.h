#ifndef MATCALC_VIEWS_TEX_MATH_H_
#define MATCALC_VIEWS_TEX_MATH_H_

#include <cstddef>
#include <string>
#include <string_view>

#include "polynomial/expansion.h"
#include "polynomial/polynomial.h"
#include "rational/rational.h"

// The TeX math of the documents' formulas (polynomials, matrices of
// polynomials, determinants) and how wide the markup weighs them.

// The width of math as the markup weighs it: the characters outside TeX's
// commands, braces, column separators and blanks.
std::size_t visible_width(std::string_view tex);

// "t^{2} - 4t + 3" and "\frac{1}{2}": a polynomial and a number in TeX math.
std::string tex_polynomial(const Polynomial& p);
std::string tex_number(const Rational& r);

// "\left(t - 2\right)": the polynomial as a factor of a product, in
// parentheses that grow with a fraction inside.
std::string tex_factor(const Polynomial& p);

// The matrix of polynomials in the environment: "\begin{pmatrix} ...
// \end{pmatrix}".
// REQUIRES: environment is the name of an amsmath matrix environment.
std::string tex_matrix(const PolynomialMatrix& m, const std::string& environment);

// The matrix as a determinant, between bars (vmatrix).
std::string tex_determinant(const PolynomialMatrix& m);

// The width of a determinant's widest row, its entries side by side.
std::size_t determinant_width(const PolynomialMatrix& m);

// Where the number that starts at `at` in TeX math ends, and its width in
// digits: a run of digits, or a fraction as the notation writes one
// ("\frac{12}{5}"), whose two parts stand over each other, with the square
// root of a quadratic field's term after it (3\sqrt{2}, \frac{1}{2}i\sqrt{3},
// \sqrt{5}). Returns `at` itself, and width 0, where no number starts there.
// REQUIRES: at <= math.size(); a fraction there has both its braced parts.
std::size_t number_end(std::string_view math, std::size_t at, std::size_t& width);

#endif  // MATCALC_VIEWS_TEX_MATH_H_
