#ifndef MATCALC_WORDS_STEP_WORDS_H_
#define MATCALC_WORDS_STEP_WORDS_H_

#include <cstddef>
#include <string>
#include <string_view>

#include "words/notation.h"

// The sentences of the row operations of the scaled route: the console's
// words around a step's factor, and the documents' sentence, label and
// notation of a step.

// The words of a step's sentence on either side of its factor, which each
// view writes in its own form: the words after it follow a blank, or " * "
// where the factor multiplies them. The console writes the factor as its
// padded cell, whose own trailing blanks separate it from the words after,
// and ends the line with console_end. Rows count from 0 here and are shown
// counting from 1.
struct StepWords {
  std::string before;
  std::string after;
  bool product = false;          // the factor multiplies `after`: "F * (1. sor)"
  const char* console_end = "";  // what the console's line has after the words
};

// "szorzom a 2. sort: " and "".
StepWords scaling_words(std::size_t row);

// "hozzaadom a 3. sorhoz, " and "szor a 1. sort"; the console's line ends in
// a blank.
StepWords elimination_words(std::size_t changed, std::size_t pivot);

// The whole sentence with the factor in the given form: "szorzom a 2. sort:
// 1/2", "hozzaadom a 3. sorhoz, -1 szor a 1. sort".
std::string sentence(const StepWords& words, std::string_view factor);

// "kiemelem a 2. sorbol: " and "": the row was divided by the factor.
StepWords factor_out_words(std::size_t row);

// "a 3. sorhoz hozzaadom: " and "(1. sor)", joined by a product sign: the
// changed row became itself plus the factor times the pivot row.
StepWords addition_words(std::size_t changed, std::size_t pivot);

// The sentence of an exchange, the smaller row number first: "felcserelem a
// 1. es a 3. sort".
std::string exchange_sentence(std::size_t row, std::size_t other);

// "Sor szorzása", "Elimináció", "Sorcsere", "Kiemelés", "Hozzáadás".
const char* document_label(RowOperation::Kind kind);

// The documents' sentence of an operation in two parts around its factor,
// where the sentence names it: "a 2. sort szorzom " + "(−1/2)" + "-del", or
// "a 3. sort szorzom " + "2" + "-vel, majd hozzáadom az 1. sort"; an
// elimination by 1 is "a 3. sorhoz hozzáadom az 1. sort", without it. The
// factor stands in parentheses where it is negative or has two terms.
struct DocumentStepWords {
  std::string before;
  bool factor = false;  // the factor goes between the parts
  bool parenthesized = false;
  std::string after;
};
DocumentStepWords document_step_words(const RowOperation& op);

// "Minden lépés egy elemi sorművelet: ...", said before a document's first
// step.
extern const char kDocumentElementaryOperations[];

// The sentence whole, its factor in Unicode: "a 2. sort szorzom (−1/2)-del".
std::string document_step_sentence(const RowOperation& op);

// The operation in the usual notation, UTF-8, a negative number with the
// minus sign U+2212: "S₂ ← −1·S₂ + S₁", "S₂ ← 1/2·S₂", "S₁ ↔ S₃", "S₂ ← S₂ :
// 3" (a row divided by its factor), "S₃ ← S₃ − 2·S₁".
// REQUIRES: op.factor is set unless op is an exchange.
std::string operation_notation(const RowOperation& op);

// The mark of a step that the console shows only with --all-steps, "†",
// and the note that explains it once.
extern const char kSilentStepMark[];
extern const char kSilentStepNote[];

#endif  // MATCALC_WORDS_STEP_WORDS_H_
