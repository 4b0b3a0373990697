#ifndef MATCALC_WORDS_RESULT_WORDS_H_
#define MATCALC_WORDS_RESULT_WORDS_H_

#include <cstddef>
#include <string>

#include "events/values.h"
#include "matrix/matrix.h"
#include "matrix/quadratic_matrix.h"
#include "rational/rational.h"

// The sentences of results: ranks, determinants, the bases of the kernel,
// the image and an eigenspace, and the solution of a linear system, in the
// console's words, with the documents' phrases for them.

// "rang(A) = 2, rang(A|b) = 2, ismeretlenek: 3".
std::string ranks_sentence(const Ranks& ranks);

// "det(A) = 2 * det(a fenti matrix)": the determinant as a multiple of the
// one of the matrix shown last.
std::string multiplier_sentence(const Rational& multiplier);

// "det(A) = 6".
std::string determinant_sentence(const Rational& value);

// "a 2. oszlopban a foatlon es alatta minden elem 0", column from 0.
std::string zero_column_sentence(std::size_t column);

// "rang(A) = 2" or "rang(A) = 2, oszlopok szama: 3".
std::string rank_sentence(const RankLine& rank);

// The line before a basis's vectors: "a magter bazisa:" or "a kepter bazisa
// (A oszlopai):".
const char* basis_heading(Basis::Of of);

// The stable name of the space: "kernel", "image".
const char* name_of(Basis::Of of);

// The line of the vector at index: "v1 = (-2, 1, 0)" for the kernel, "w1 =
// (1, 4)" for the image; entries in plain form.
std::string basis_vector_sentence(Basis::Of of, std::size_t index, const Row& vector);

// The line of an empty basis: "a magter csak a nullvektor".
const char* zero_space_sentence(Basis::Of of);

// "dim Ker(A) = 1" or "dim Im(A) = 2".
std::string dimension_sentence(Basis::Of of, std::size_t dimension);

// "egész számokkal", the documents' words before a vector's whole multiple.
extern const char kDocumentInWholeNumbers[];

// "egesz szamokkal: 4*v1 = (1, 4)": vector number index (from 0) of a
// kernel or an eigenspace written with whole numbers.
std::string whole_vector_sentence(std::size_t index, const WholeMultiple& multiple);
std::string whole_vector_sentence(std::size_t index, const QuadraticWholeMultiple& multiple);

// Calls each(line) for the lines that follow a basis's heading, as the
// console prints them: one per vector, or the zero space's line, then the
// dimension; one line at a time, so that none waits for the others.
template <typename Each>
void for_each_basis_line(const Basis& basis, Each each) {
  for (std::size_t k = 0; k < basis.dimension; ++k) {
    const Row v = basis.vector(k);
    each(basis_vector_sentence(basis.of, k, v));
    // A vector with fractions is followed by its whole multiple, as a
    // student writes it (the image's vectors are columns of A as typed).
    if (basis.of != Basis::Of::kImage && !is_whole_row(v))
      each(whole_vector_sentence(k, whole_multiple(v)));
  }
  if (basis.dimension == 0) each(std::string(zero_space_sentence(basis.of)));
  each(dimension_sentence(basis.of, basis.dimension));
}

// "x1" for index 0: the name of an unknown.
std::string unknown_name(std::size_t index);

// "a megoldas:", the line before the unknowns.
extern const char kSolutionHeading[];

// The line of unknown x(index+1): "x2 tetszoleges", "x1 = 2 - 2*x2",
// "x3 = -1/2*x4", "x1 = 0".
std::string unknown_sentence(std::size_t index, const UnknownValue& value);

// "a megoldas vektoros alakban: x = (3, 0, 1) + x2*(-2, 1, 0)".
// REQUIRES: form has a direction.
std::string vector_form_sentence(const VectorForm& form);
// "A megoldás vektoros alakban", the documents' words before it.
extern const char kDocumentVectorForm[];

// The documents' phrases of these results.
extern const char kDocumentAboveMatrix[];  // "a fenti mátrix"
// Beside a stage reached whose matrix is the one shown last.
extern const char kDocumentPreviousMatrix[];  // "az előző mátrix"
extern const char kDocumentColumns[];         // "oszlopok száma"
extern const char kDocumentUnknowns[];        // "ismeretlenek száma"
extern const char kDocumentSolutionHeading[];
extern const char kDocumentFreeUnknown[];  // "szabadon választható"
// "A magtér bázisa", "A képtér bázisa (A oszlopai)", "Sajátvektorok".
const char* document_basis_heading(Basis::Of of);
// "A magtér csak a nullvektor.", "A képtér csak a nullvektor.".
const char* document_zero_space_sentence(Basis::Of of);
// "A 2. oszlopban a főátlón és alatta minden elem 0."
std::string document_zero_column_sentence(std::size_t column);

#endif  // MATCALC_WORDS_RESULT_WORDS_H_
