#ifndef MATCALC_WORDS_STEP_WORDS_H_
#define MATCALC_WORDS_STEP_WORDS_H_

#include <string>

#include "events/events.h"
#include "words/notation.h"
#include "words/route_words.h"

// The words of a step, chosen here once from the route and the operation:
// the scaled route's own words ("hozzaadom a 3. sorhoz, -1 szor a 1. sort"),
// or a route's sentence of the step as its notation reads
// ("a 3. sorbol kivonom az 1. sor 2-szereset"). Each view asks for the form
// it writes, and writes the pieces in its own way. Rows count from 0 here
// and are shown counting from 1.

// The console's line of a step: the sentence, where the numbers that the
// console writes as a padded cell are marked so, and what the line has after
// the sentence.
struct ConsoleStepLine {
  StepSentence sentence;
  const char* end = "";
};
// "szorzom a 2. sort: " and the factor as a cell; "hozzaadom a 3. sorhoz, ",
// the factor as a cell, "szor a 1. sort" and a blank at the end; "a 3.
// sorhoz hozzaadom: 2 * (1. sor)"; "kiemelem a 2. sorbol: 3"; "felcserelem
// a 1. es a 3. sort"; a route's sentence without accents.
// REQUIRES: op's factors are set as RowOperation says for its kind; a
// combination has one term; a factor of a quadratic field only by the
// default route, the one that eliminates over such a field.
ConsoleStepLine console_step_line(Route route, const RowOperation& op);

// The same written into `line`, over what it held, its storage kept.
void fill_console_step_line(Route route, const RowOperation& op, ConsoleStepLine& line);

// The console's sentence as one line, its numbers as stored and unpadded:
// "hozzaadom a 3. sorhoz, -1 szor a 1. sort". `written` is the factor's
// plain text where the caller has it.
// REQUIRES: as for console_step_line.
std::string console_step_text(Route route, const RowOperation& op, WrittenNumber written = {});

// The documents' name of the step: "Sor szorzása", "Elimináció",
// "Sorcsere", "Kiemelés", "Hozzáadás"; a route's by what its sentence
// says, "Sor osztása", "Kivonás".
// REQUIRES: as for console_step_line.
const char* document_step_label(Route route, const RowOperation& op);

// The documents' sentence, with accents, its numbers for the view to set:
// "a 2. sort szorzom " + "(−1/2)" + "-del", "a 3. sort szorzom " + "2" +
// "-vel, majd hozzáadom az 1. sort"; an elimination by 1 is "a 3. sorhoz
// hozzáadom az 1. sort", without it. The factor stands in parentheses where
// it is negative or has two terms.
// REQUIRES: as for console_step_line.
StepSentence document_step_sentence(Route route, const RowOperation& op);

// The same written into `sentence`, over what it held, its storage kept.
void fill_document_step_sentence(Route route, const RowOperation& op, StepSentence& sentence);

// The documents' sentence whole, its numbers in Unicode: "a 2. sort szorzom
// (−1/2)-del".
// REQUIRES: as for console_step_line.
std::string document_step_text(Route route, const RowOperation& op);

// The name of the operation's kind for programs: "scaling", "elimination",
// "exchange", "factor-out", "addition", "combination".
const char* name_of(RowOperation::Kind kind);

// "Sor szorzása", "Elimináció", "Sorcsere", "Kiemelés", "Hozzáadás",
// "Sorművelet": the scaled route's name of each kind.
const char* document_label(RowOperation::Kind kind);

// "Minden lépés egy elemi sorművelet: ...", said before a document's first
// step.
extern const char kDocumentElementaryOperations[];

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
