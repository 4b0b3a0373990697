/*
 * Puts the characteristic polynomial, its factors, the eigenvalues and shifted matrices into
 * console text, and holds the fixed phrases that go with them. The formulas are written by the
 * append functions of notation.h with kPlainText, each into a fresh string, so a change to how a
 * formula looks belongs there and reaches the other forms too.
 */
#include "words/polynomial_words.h"

#include "rational/rational_text.h"
#include "words/notation.h"

std::string polynomial_text(const Polynomial& p) {
  std::string text;
  append_polynomial(text, p, kPlainText);
  return text;
}

// A const array is local to its file by default; the extern declaration in the included header is
// what lets other files link to it.
const char kCharacteristicHeading[] = "a karakterisztikus polinom:";

std::string characteristic_sentence(const Polynomial& p) {
  std::string text;
  append_characteristic(text, p, kPlainText);
  return text;
}

std::string factors_sentence(const RootSplit& split) {
  std::string text;
  append_factors(text, split, kPlainText);
  return text;
}

std::string factor_step_sentence(const Polynomial& whole, const std::vector<FactorPower>& factors) {
  std::string text;
  append_factor_step(text, whole, factors, kPlainText);
  return text;
}

// Joined here directly, since the sentence is words around two numbers and not a formula.
std::string eigenvalue_sentence(const RationalRoot& root) {
  return "sajatertek: " + plain_text(root.value) +
         ", algebrai multiplicitas: " + std::to_string(root.multiplicity);
}

std::string shifted_matrix_name(const Rational& value) {
  std::string text;
  append_shifted_matrix(text, value, kPlainText);
  return text;
}

std::string shifted_matrix_name(const Quadratic& value) {
  std::string text;
  append_shifted_matrix(text, value, kPlainText);
  return text;
}

const char kDiagonalizable[] = "diagonalizalhato: P^-1 * A * P = D";
const char kMatrixPLabel[] = "P:";
const char kMatrixDLabel[] = "D:";

const char kDocumentCharacteristicHeading[] = "A karakterisztikus polinom";
const char kDocumentAlgebraicMultiplicity[] = "algebrai multiplicitás";
const char kDocumentGeometricMultiplicity[] = "geometriai multiplicitás";
const char kDocumentDiagonalizable[] = "Diagonalizálható";
const char kDocumentNotDiagonalizable[] = "Nem diagonalizálható";
