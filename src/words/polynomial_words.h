#ifndef MATCALC_WORDS_POLYNOMIAL_WORDS_H_
#define MATCALC_WORDS_POLYNOMIAL_WORDS_H_

#include <string>
#include <vector>

#include "polynomial/polynomial.h"
#include "rational/quadratic.h"
#include "rational/rational.h"

// The sentences of the characteristic polynomial, its factors, the
// eigenvalues and the diagonalisation, in the console's words, with the
// documents' phrases for them.

// "t^3 - 6*t^2 + 11*t - 6", "t^2 + 1", "-1/2*t"; "0" for the zero
// polynomial.
std::string polynomial_text(const Polynomial& p);

// "a karakterisztikus polinom:", the line before the polynomial.
extern const char kCharacteristicHeading[];

// "p(t) = det(t*I - A) = t^2 - 5*t + 6".
std::string characteristic_sentence(const Polynomial& p);

// "p(t) = (t - 1)*(t - 2)^2*(t^2 - 2)": a factor per rational root, then the
// rest in parentheses unless it is 1.
std::string factors_sentence(const RootSplit& split);

// "t^5 - 4*t^3 - t^2 - 5*t + 5 = (t^2 - 5)*(t^3 + t - 1)": what the
// quadratics of paired roots left, as the product of its factors.
std::string factor_step_sentence(const Polynomial& whole, const std::vector<FactorPower>& factors);

// "sajatertek: 2, algebrai multiplicitas: 1".
std::string eigenvalue_sentence(const RationalRoot& root);

// "A - 2*I", "A + 1/2*I", "A" for 0: the matrix whose kernel holds the
// eigenvectors of value.
std::string shifted_matrix_name(const Rational& value);
// "A - (2 + sqrt(2))*I", "A - i*I"; as above for a rational value.
std::string shifted_matrix_name(const Quadratic& value);

// "diagonalizalhato: P^-1 * A * P = D", then "P:" and "D:" before the two
// matrices; or "nem diagonalizalhato a racionalis szamok felett".
extern const char kDiagonalizable[];
extern const char kMatrixPLabel[];
extern const char kMatrixDLabel[];

// The documents' phrases of the eigenvalue work.
extern const char kDocumentCharacteristicHeading[];
extern const char kDocumentAlgebraicMultiplicity[];
extern const char kDocumentGeometricMultiplicity[];
extern const char kDocumentDiagonalizable[];
extern const char kDocumentNotDiagonalizable[];

#endif  // MATCALC_WORDS_POLYNOMIAL_WORDS_H_
