#ifndef MATCALC_WORDS_EIGEN_WORDS_H_
#define MATCALC_WORDS_EIGEN_WORDS_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "events/values.h"
#include "matrix/quadratic_matrix.h"
#include "polynomial/expansion.h"
#include "polynomial/root_search.h"

// The console's words for the eigenvalue work done by hand: t*I - A, its
// determinant expanded, the checks, the search for rational roots, what has
// none, the free unknowns and the verdict. Each function returns the lines
// the console prints, without line ends.

// The article before a written number or word as Hungarian reads it: "az"
// before 1, 5, 50, 500, 1000, ... (egy, ot, otven, otszaz, ezer) and before
// a vowel, "a" otherwise; a negative number takes "a", a fraction its
// numerator's article.
const char* article(std::string_view written);

// The cells as a table: each column right-aligned to its longest entry,
// three blanks between columns, every line after `indent` blanks.
std::vector<std::string> table_lines(const std::vector<std::vector<std::string>>& cells,
                                     std::size_t indent);

// "t*I - A:" and the table of its entries.
std::vector<std::string> characteristic_matrix_lines(const PolynomialMatrix& m);

// det(t*I - A) worked out: "p(t) = t - 2" for one row, "p(t) = (E11)*(E22)
// - (E12)*(E21) = POLY" for two, and for three or four the expansion along
// a line, each term with its sign, entry and minor worked out the same way
// two blanks further in, and the sum.
std::vector<std::string> determinant_work_lines(const DeterminantWork& work);

// "p(t) = det(t*I - A) = POLY" and the two checks (the first left out for
// n = 1); before them, for n > 4, the note that no expansion was written.
std::vector<std::string> polynomial_lines(const Polynomial& p, std::size_t n,
                                          const Rational& minus_trace, bool derived);

// The integer multiple, the root 0 and the candidates of the rational root
// test, as far as each applies.
std::vector<std::string> root_search_lines(const RootSearch& search);

// "Horner-elrendezes, t = R:", the scheme, and the polynomial `name` as the
// roots divided out so far times the quotient.
std::vector<std::string> root_division_lines(char name, const RootDivision& division);

// "2 kulonbozo gyok ugyanazzal a hat tizedesjegyes ertekkel": said after
// the last of `count` distinct roots that round alike.
// REQUIRES: count >= 2.
std::string alike_roots_words(std::size_t count);

// The discriminant of a quadratic factor and its roots, or a higher one's
// number of distinct real roots and their values, runs of roots that round
// alike said so.
std::vector<std::string> leftover_lines(const LeftoverFactor& leftover);

// "az A*x = 0 szabad ismeretlenei: x2, x3", "az (A - 2*I)*x = 0 ...", or
// "az A*x = 0 rendszernek nincs szabad ismeretlene".
std::string free_unknowns_sentence(const std::vector<std::size_t>& columns, const Quadratic* shift);

// The words of an eigenvalue that is not rational and of its elimination
// over its field.
// "sajatertek: 2 + sqrt(2), algebrai multiplicitas: 1".
std::string field_eigenvalue_sentence(const Quadratic& value, std::size_t multiplicity);
// "a 2 - sqrt(2) sajatvektorai a fentiek konjugaltjai:", the line before the
// eigenvectors of the conjugate of the eigenvalue before.
std::string conjugates_sentence(const Quadratic& value);
// The text of each entry of m ("1 + sqrt(2)"), row by row.
std::vector<std::vector<std::string>> field_entry_texts(const QuadraticMatrix& m);
// The eigenvectors' lines: the heading ("sajatvektorok:" or, for the
// conjugates, conjugates_sentence), "v1 = (1, 1 + sqrt(2))" each, and
// "geometriai multiplicitas: 1".
std::vector<std::string> field_basis_lines(const Quadratic& value,
                                           const std::vector<QuadraticRow>& vectors,
                                           bool conjugates);
// The verdict's lines where P and D over the reals or the complexes follow:
// "a racionalis szamok felett nem diagonalizalhato: ...", then "a valos
// szamok felett diagonalizalhato: P^-1 * A * P = D" or "a valos szamok
// felett nem, a komplex szamok felett diagonalizalhato: P^-1 * A * P = D".
// REQUIRES: verdict.over is kReals or kComplexes.
std::vector<std::string> field_verdict_lines(const DiagonalVerdict& verdict);

// The verdict's lines but the diagonalisable one ("diagonalizalhato: P^-1
// * A * P = D", which comes with P and D): a defective eigenvalue each, or
// the fields over which A is and is not diagonalisable.
std::vector<std::string> verdict_lines(const DiagonalVerdict& verdict);

// The documents' words for the same, in accented Hungarian; the
// mathematics between them is the document's own.
extern const char kDocumentExpansion[];      // "Kifejtés"
extern const char kDocumentAlongRow[];       // "sor szerint"
extern const char kDocumentAlongColumn[];    // "oszlop szerint"
extern const char kDocumentSign[];           // "előjel"
extern const char kDocumentEntry[];          // "elem"
extern const char kDocumentMinor[];          // "aldetermináns"
extern const char kDocumentRowWithout[];     // "sor és"
extern const char kDocumentColumnWithout[];  // "oszlop nélkül"
extern const char kDocumentWithoutExpansion[];
extern const char kDocumentCheck[];            // "Ellenőrzés"
extern const char kDocumentCoefficientOf[];    // "együtthatója"
extern const char kDocumentIntegerMultiple[];  // "Egész együtthatókkal"
extern const char kDocumentZeroRoot[];         // "gyök, multiplicitása"
extern const char kDocumentCandidates[];       // "A lehetséges racionális gyökök"
extern const char kDocumentCandidatesWhere[];  // "ahol"
extern const char kDocumentAtLeast[];          // "legalább"
extern const char kDocumentCandidateCount[];   // "jelölt"
extern const char kDocumentHorner[];           // "Horner-elrendezés"
extern const char kDocumentNoRationalRoot[];
extern const char kDocumentFactorStep[];    // "Tényezőkre bontva"
extern const char kDocumentDiscriminant[];  // "tényező diszkriminánsa"
extern const char kDocumentTwoRealRoots[];
extern const char kDocumentTwoComplexRoots[];
extern const char kDocumentRealRootAbout[];   // "tényező valós gyöke közelítőleg"
extern const char kDocumentRealRootsAbout[];  // "tényező valós gyökei közelítőleg"
// "2 különböző gyök ugyanazzal a hat tizedesjegyes értékkel", the
// documents' alike_roots_words.
// REQUIRES: count >= 2.
std::string document_alike_roots(std::size_t count);
// "A gyök alatt négyzetes tényező maradhatott: az 1000000000000000000000007…
// számot nem tudtam tényezőkre bontani.": why a root may not be in simplest
// form.
std::string document_not_simplest(const Integer& unsplit);
extern const char kDocumentFreeUnknowns[];  // "szabad ismeretlenei"
extern const char kDocumentNoFreeUnknown[];
extern const char kDocumentDefect[];                   // "sajátérték geometriai multiplicitása"
extern const char kDocumentAlgebraicMultiplicityOf[];  // "algebrai multiplicitása"
extern const char kDocumentNotAllRational[];
extern const char kDocumentReducedForm[];  // "Redukált lépcsős alak"
// "A valós számok felett diagonalizálható", ... for the field of a verdict
// that is not over the rationals.
const char* document_field_verdict(DiagonalVerdict::Over over);
// "A 2 − √2 sajátvektorai a fentiek konjugáltjai", the value's math set by
// the caller between "A " and the rest.
extern const char kDocumentConjugates[];

#endif  // MATCALC_WORDS_EIGEN_WORDS_H_
