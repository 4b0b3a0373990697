#ifndef MATCALC_WORDS_NOTATION_H_
#define MATCALC_WORDS_NOTATION_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "events/values.h"
#include "matrix/matrix.h"
#include "matrix/quadratic_matrix.h"
#include "polynomial/polynomial.h"
#include "polynomial/root_search.h"
#include "rational/quadratic.h"

// The mathematics of a run as it is written: each object (a number, a row
// operation, a polynomial and its factors, an unknown, a vector, a rank) is
// described once, below, and written in any of three forms from the one
// description:
// - plain: the console's ASCII, "x1 = 2 - 2*x2", "t^2 - 5*t + 6";
// - Unicode: for reading on a page, "S₂ ← −1·S₂ + S₁";
// - TeX: math mode as LaTeX and KaTeX read it, "x_{1} = 2 - 2x_{2}".

// One form: the pieces that differ between forms; the writers put them
// together in the same way for every form.
struct Notation {
  enum class Form { kPlain, kUnicode, kTex };
  Form form;
  const char* minus;          // a sign in front: "-", "−"
  const char* plus_between;   // " + "
  const char* minus_between;  // " - ", " − "
  const char* times;          // between a coefficient and a letter: "*", "·", TeX nothing
  const char* row_times;      // between a coefficient and a row: "*", "·", "\cdot "
  const char* product;        // between two factors that are not a coefficient: " * ", "\cdot"
  const char* factor_join;    // between the factors of a polynomial: "*", "\allowbreak "
  const char* open;           // around a number after an operator: "(", "\left("
  const char* close;
  bool group_fractions;    // a fraction after an operator is put in parentheses too
  const char* assign;      // " <- ", " ← ", " \leftarrow "
  const char* exchange;    // " <-> ", " ↔ ", " \leftrightarrow "
  const char* divide;      // " : "
  const char* det;         // "det", "\det"
  const char* dim;         // "dim ", "\dim"
  const char* separator;   // between a vector's entries: ", ", ",\ \allowbreak "
  const char* augmented;   // the augmented matrix: "A|b", "A\,|\,b"
  const char* plus_minus;  // " +- ", " ± ", " \pm "
  const char* fraction;    // TeX's fraction: "\frac", "\tfrac" in a line of text
};

extern const Notation kPlainText;
extern const Notation kUnicodeText;
// TeX for mathematics: a fraction is set at the size of where it stands,
// small in a matrix's entry and in a line, large in a displayed formula, as
// books set them.
extern const Notation kTexMath;
// TeX for a number within a sentence: fractions as high as the text.
extern const Notation kTexTextMath;

// The row operation that writes a checked row's form.
// REQUIRES: form outlives the RowOperation.
inline RowOperation combination(const RowForm& form) {
  return {RowOperation::Kind::kCombination, form.row, form.row, &form.a, &form.terms};
}

// Appends r as stored: plain "-3/4", "3/-4", "7"; Unicode with U+2212 for a
// leading minus, "−3/4"; TeX "-\frac{3}{4}" (a negative numerator's sign in
// front), "\frac{3}{-4}". Returns its width in digits as TeX sets it: the
// longer of numerator and denominator, and one for a sign in front; the
// number of bytes appended in the other forms.
std::size_t append_number(std::string& out, const Rational& r, const Notation& n);

// Appends the operation: "S₂ ← −1·S₂ + S₁", "S₂ ← 1/2·S₂", "S₁ ↔ S₃",
// "S₂ ← S₂ : 3" (the row divided by its factor), "S₃ ← S₃ − 2·S₁"; a factor
// of 1 is left out, as one writes S₁ + S₂. A combination: "S₂ ← −1/3·S₂ + S₁",
// "S₃ ← S₃ − S₁ − S₂", "S₁ ← 2·S₃", "S₂ ← −S₂". Returns the widest factor's width (0
// for an exchange and where the factor is left out).
// A field factor with two terms is put in parentheses: "S1 <- (1 -
// sqrt(2))*S1 + S2".
// REQUIRES: op.factor is set unless op is an exchange, or op.field_factor
// for a scaling or an elimination.
std::size_t append_operation(std::string& out, const RowOperation& op, const Notation& n);

// Appends the polynomial in t in falling powers, zero terms left out, a
// coefficient 1 left out before a power of t: "t^3 - 6*t^2 + 11*t - 6",
// "-1/2*t", "t^{2} + 1"; "0" for the zero polynomial.
void append_polynomial(std::string& out, const Polynomial& p, const Notation& n);

// Appends "p(t) = det(t*I - A) = " and the polynomial.
void append_characteristic(std::string& out, const Polynomial& p, const Notation& n);

// Appends "p(t) = (t - 1)*(t - 2)^2*(t^2 - 2)": a factor per rational root,
// then the rest in parentheses unless it is 1.
void append_factors(std::string& out, const RootSplit& split, const Notation& n);

// Appends the polynomial, " = " and its factors, each in parentheses with
// its power: "t^5 - 4*t^3 - t^2 - 5*t + 5 = (t^2 - 5)*(t^3 + t - 1)".
void append_factor_step(std::string& out, const Polynomial& whole,
                        const std::vector<FactorPower>& factors, const Notation& n);

// Appends b*sqrt(d) with its sign in front: "2*sqrt(2)", "-sqrt(2)",
// "1/2*i*sqrt(3)", "-i"; "2·√2", "½"-free Unicode "1/2·i·√3";
// TeX "2\sqrt{2}", "\frac{1}{2}i\sqrt{3}".
// REQUIRES: b is not 0.
void append_radical(std::string& out, const Rational& b, const Integer& d, const Notation& n);

// Appends a number of a quadratic field: "2 + sqrt(2)", "1/2 - 1/2*sqrt(5)",
// "-i", "3 - 2*i*sqrt(7)"; a rational one as append_number does.
void append_quadratic(std::string& out, const Quadratic& x, const Notation& n);

// Appends x as an operand after an operator or before a product: in
// parentheses where it has two terms ("(2 + sqrt(2))"), as
// append_quadratic writes it otherwise.
void append_quadratic_operand(std::string& out, const Quadratic& x, const Notation& n);

// Appends "D = 8 = 2^2*2", "D = -4 = 2^2*(-1)", "D = 5/4 = (1/2)^2*5", or
// "D = 5" where the discriminant has no square factor.
void append_discriminant(std::string& out, const Rational& discriminant,
                         const QuadraticRoots& roots, const Notation& n);

// Appends the roots of a*t^2 + b*t + c by the quadratic formula, the square
// taken out of the root, and in simplest form:
// "t = (4 +- 2*sqrt(2))/2 = 2 +- sqrt(2)", "t = (0 +- 2*i)/2 = +- i".
void append_quadratic_formula(std::string& out, const Rational& a, const Rational& b,
                              const QuadraticRoots& roots, const Notation& n);

// Appends "A - 2*I", "A + 1/2*I", "A - I", or "A" for 0: the matrix whose
// kernel holds the eigenvectors of value.
void append_shifted_matrix(std::string& out, const Rational& value, const Notation& n);
// The same for a number of a quadratic field: "A - (2 + sqrt(2))*I",
// "A - i*I", "A + 2*i*I", and as above for a rational one.
void append_shifted_matrix(std::string& out, const Quadratic& value, const Notation& n);

// Appends the name of unknown x(index+1): "x1", "x₁", "x_{1}".
void append_unknown_name(std::string& out, std::size_t index, const Notation& n);

// Appends "x1 = 2 - 2*x2", "x3 = -1/2*x4", "x1 = 0" for an unknown that the
// free ones determine; only the name for a free one, whose words follow.
void append_unknown(std::string& out, std::size_t index, const UnknownValue& value,
                    const Notation& n);

// Appends a solution in vector form: "x = (3, 0, 1) + x2*(-2, 1, 0)", the
// particular vector left out where it is 0 ("x = x2*(-2, 1, 0)"); Unicode
// "x = (3, 0, 1) + x₂·(−2, 1, 0)"; TeX with column vectors.
// REQUIRES: form has a direction.
void append_vector_form(std::string& out, const VectorForm& form, const Notation& n);

// Appends vector number index (from 0) of a basis: "v1 = (-2, 1, 0)" for
// the kernel and an eigenspace, "w1 = (1, 4)" for the image.
void append_vector(std::string& out, Basis::Of of, std::size_t index, const Row& vector,
                   const Notation& n);

// Appends eigenvector number index (from 0) over a quadratic field:
// "v1 = (1, 1 + sqrt(2))".
void append_vector(std::string& out, std::size_t index, const QuadraticRow& vector,
                   const Notation& n);

// Appends "dim Ker(A) = 1" or "dim Im(A) = 2".
// REQUIRES: of is not kEigenvectors, whose dimension is said in words.
void append_dimension(std::string& out, Basis::Of of, std::size_t dimension, const Notation& n);

// Appends "rang(A) = 2", or "rang(A - 2*I) = 2" where the rank names a
// shift.
void append_rank(std::string& out, const RankLine& rank, const Notation& n);

// Appends "rang(A) = 2" and, after separator, "rang(A|b) = 2".
void append_ranks(std::string& out, const Ranks& ranks, std::string_view separator,
                  const Notation& n);

// Appends "det(A) = 6" and returns the value's width.
std::size_t append_determinant(std::string& out, const Rational& value, const Notation& n);

// Appends "det(A) = 2 * det(a fenti matrix)", the words naming the matrix
// shown last; returns the multiplier's width.
std::size_t append_multiplier(std::string& out, const Rational& multiplier,
                              std::string_view above_matrix, const Notation& n);

#endif  // MATCALC_WORDS_NOTATION_H_
