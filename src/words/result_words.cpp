/*
 * Turns finished results of matrix calculations into Hungarian text, unaccented for the console
 * and accented for the documents. A console sentence is typically built by letting an append
 * function write the mathematics in kPlainText and adding the words around it here, so the
 * notation alone decides how numbers look. The documents' side is mainly fixed phrases, to be set
 * beside mathematics written elsewhere. Rows, columns and vectors are indexed from 0 in the
 * arguments and counted from 1 in the text. No state is kept between calls.
 */
#include "words/result_words.h"

#include "rational/rational_text.h"
#include "words/notation.h"
#include "words/number_words.h"

std::string ranks_sentence(const Ranks& ranks) {
  std::string text;
  append_ranks(text, ranks, ", ", kPlainText);
  return text + ", ismeretlenek: " + std::to_string(ranks.unknowns);
}

std::string multiplier_sentence(const Rational& multiplier) {
  std::string text;
  append_multiplier(text, multiplier, "a fenti matrix", kPlainText);
  return text;
}

std::string determinant_sentence(const Rational& value) {
  std::string text;
  append_determinant(text, value, kPlainText);
  return text;
}

std::string zero_column_sentence(std::size_t column) {
  return numbered("a ", column + 1, ". oszlopban a foatlon es alatta minden elem 0");
}

std::string rank_sentence(const RankLine& rank) {
  std::string text;
  append_rank(text, rank, kPlainText);
  // A rank equal to the number of columns means that the columns are independent, so the count
  // gives the reader something to compare the rank with.
  if (rank.with_columns) text += ", oszlopok szama: " + std::to_string(rank.columns);
  return text;
}

const char* basis_heading(Basis::Of of) {
  switch (of) {
    case Basis::Of::kKernel:
      return "a magter bazisa:";
    case Basis::Of::kImage:
      return "a kepter bazisa (A oszlopai):";
    case Basis::Of::kEigenvectors:
      return "sajatvektorok:";
  }
  // Reached only by a value that is none of the enumerators. The switch has no default label, so a
  // compiler can warn when an enumerator is added without its words.
  return "";
}

const char* name_of(Basis::Of of) {
  switch (of) {
    case Basis::Of::kKernel:
      return "kernel";
    case Basis::Of::kImage:
      return "image";
    case Basis::Of::kEigenvectors:
      return "eigenvectors";
  }
  return "";
}

std::string basis_vector_sentence(Basis::Of of, std::size_t index, const Row& vector) {
  std::string text;
  append_vector(text, of, index, vector, kPlainText);
  return text;
}

namespace {

// "egesz szamokkal: 4*v1 = (1, 4)" with the vector written by append.
template <typename Append>
std::string whole_sentence(const Rational& factor, Append append) {
  std::string text = "egesz szamokkal: ";
  // A factor of 1 is left out together with its sign, so the line reads "v1 = (1, 4)" and not
  // "1*v1 = (1, 4)".
  if (!is_exactly_one(factor)) {
    append_number(text, factor, kPlainText);
    text += '*';
  }
  std::string vector;
  append(vector);
  // The vector's own name stands before its entries.
  return text + vector;
}

}  // namespace

std::string whole_vector_sentence(std::size_t index, const WholeMultiple& multiple) {
  // The lambda holds references to the arguments; that is enough because whole_sentence calls it
  // before returning and does not keep it.
  return whole_sentence(multiple.factor, [&](std::string& out) {
    append_vector(out, Basis::Of::kKernel, index, multiple.vector, kPlainText);
  });
}

std::string whole_vector_sentence(std::size_t index, const QuadraticWholeMultiple& multiple) {
  return whole_sentence(multiple.factor, [&](std::string& out) {
    append_vector(out, index, multiple.vector, kPlainText);
  });
}

const char kDocumentInWholeNumbers[] = "egész számokkal";

const char* zero_space_sentence(Basis::Of of) {
  // Two wordings suffice: an eigenspace has a nonzero vector, so its basis is not empty. Any value
  // but kKernel gets the image's words.
  return of == Basis::Of::kKernel ? "a magter csak a nullvektor" : "a kepter csak a nullvektor";
}

std::string dimension_sentence(Basis::Of of, std::size_t dimension) {
  // The dimension of an eigenspace is the geometric multiplicity of its eigenvalue, and is
  // reported under that name instead of as a "dim" formula.
  if (of == Basis::Of::kEigenvectors)
    return "geometriai multiplicitas: " + std::to_string(dimension);
  std::string text;
  append_dimension(text, of, dimension, kPlainText);
  return text;
}

const char kSolutionHeading[] = "a megoldas:";

std::string unknown_name(std::size_t index) {
  std::string name;
  append_unknown_name(name, index, kPlainText);
  return name;
}

std::string vector_form_sentence(const VectorForm& form) {
  std::string text = "a megoldas vektoros alakban: ";
  append_vector_form(text, form, kPlainText);
  return text;
}

const char kDocumentVectorForm[] = "A megoldás vektoros alakban";

std::string unknown_sentence(std::size_t index, const UnknownValue& value) {
  std::string sentence;
  append_unknown(sentence, index, value, kPlainText);
  // append_unknown has already written the name, so a free unknown needs just this word after it:
  // "x2" becomes "x2 tetszoleges".
  if (value.free) sentence += " tetszoleges";
  return sentence;
}

const char kDocumentAboveMatrix[] = "a fenti mátrix";
const char kDocumentPreviousMatrix[] = "az előző mátrix";
const char kDocumentColumns[] = "oszlopok száma";
const char kDocumentUnknowns[] = "ismeretlenek száma";
const char kDocumentSolutionHeading[] = "A megoldás";
const char kDocumentFreeUnknown[] = "szabadon választható";

const char* document_basis_heading(Basis::Of of) {
  switch (of) {
    case Basis::Of::kKernel:
      return "A magtér bázisa";
    case Basis::Of::kImage:
      return "A képtér bázisa (A oszlopai)";
    case Basis::Of::kEigenvectors:
      return "Sajátvektorok";
  }
  return "";
}

const char* document_zero_space_sentence(Basis::Of of) {
  return of == Basis::Of::kKernel ? "A magtér csak a nullvektor." : "A képtér csak a nullvektor.";
}

std::string document_zero_column_sentence(std::size_t column) {
  // The article depends on how the number is read ("az 1.", "a 2."), so with_article chooses it
  // first and capitalized then raises its first letter: column 1 gives "a 2." and then "A 2.".
  return capitalized(with_article(column + 1)) + " oszlopban a főátlón és alatta minden elem 0.";
}
