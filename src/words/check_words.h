#ifndef MATCALC_WORDS_CHECK_WORDS_H_
#define MATCALC_WORDS_CHECK_WORDS_H_

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "events/values.h"
#include "words/notation.h"

// The words of a checked chain (the "ellenorzes" command): each step's
// verdict and lines, and the summary after the chain, in the console's
// words and the documents'.

// The phrases of a checked step's lines, each in the console's words
// (text_of) and the documents' (document_text_of).
enum class CheckPhrase {
  kLikely,            // "valoszinuleg"
  kRight,             // "helyesen"
  kNoOperation,       // "nem talalok sormuveletet, amely ezt adna"
  kNotInvertible,     // "a lepes nem visszafordithato"
  kDropped,           // "elhagyva (nullsor)"
  kAllCorrect,        // "minden lepes helyes"
  kWrongStep,         // "hibas lepes"
  kWrongSteps,        // "hibas lepesek"
  kLikelyWrongStep,   // "valoszinuleg hibas lepes"
  kLikelyWrongSteps,  // "valoszinuleg hibas lepesek"
  kOnlySo,            // "csak igy jon ki"
  kUnchanged,         // "valtozatlan"
  kTypedMatrixGives,  // "a beirt matrix ezzel jon ki"
  kStep,              // "lepes"
  kRow,               // "sor"
  kEntry,             // "elem"
};

const char* text_of(StepCheck::Verdict verdict);  // "helyes"
const char* name_of(StepCheck::Verdict verdict);  // "correct"
const char* text_of(MatrixForm form);             // "a vegso matrix redukalt lepcsos alaku"
const char* name_of(MatrixForm form);             // "reduced"
const char* text_of(CheckPhrase phrase);
const char* document_text_of(StepCheck::Verdict verdict);  // "Helyes"
const char* document_text_of(MatrixForm form);
const char* document_text_of(CheckPhrase phrase);

// "1. lepes: helyes".
std::string step_verdict_line(std::size_t step, StepCheck::Verdict verdict);

// A changed row's operation, "S2 <- S2 - 3*S1" in plain text, and an
// exchange, "S1 <-> S3".
std::string row_operation_text(const RowForm& form, const Notation& n);
std::string exchange_text(const std::pair<std::size_t, std::size_t>& rows, const Notation& n);

// "a matrix merete 2 x 3, az elozo matrixe 3 x 3".
std::string shape_sentence(const StepCheck& check);

// The lines under a checked step's verdict as the console prints them,
// indented: the left-out zero rows, the exchanges, each changed row's
// reading or what is wrong with it ("a 2. sor csak igy jon ki: ...", "a 2.
// sor: valoszinuleg ...", the wrong entries), and that the step cannot be
// undone.
std::vector<std::string> check_lines(const StepCheck& check);

// "hibas lepes: 2" or "hibas lepesek: 2, 5", with the given words before.
std::string wrong_steps_text(const std::vector<std::size_t>& steps, const char* one,
                             const char* more);

// The lines after the chain: the wrong steps and the probably wrong ones,
// or "minden lepes helyes"; then the last matrix's form.
std::vector<std::string> summary_lines(const CheckSummary& summary);

// A stretch of a line in the documents' words: text, or mathematics
// written in the notation asked for.
struct WordsPart {
  bool math = false;
  std::string text;
};
using WordsLine = std::vector<WordsPart>;

// "1. lépés: Helyes".
std::string document_step_verdict_line(std::size_t step, StepCheck::Verdict verdict);

// The lines under a checked step's heading in the documents' words, as
// check_lines says them at the console: a size that changed, the left-out
// zero rows, the exchanges, each changed row's operation or what is wrong
// with it, and why the step cannot be undone; the operations and numbers
// are math in n.
std::vector<WordsLine> document_check_lines(const StepCheck& check, const Notation& n);

// The chain in a few words, as a status line says it: "2 lépés helyes, 1
// hibás: a 2.", the probably wrong steps after the wrong ones.
std::string document_summary_status(const CheckSummary& summary);

// The lines after the chain in the documents' words: "Minden lépés helyes"
// or the wrong steps, then the last matrix's form.
std::vector<std::string> document_summary_lines(const CheckSummary& summary);

#endif  // MATCALC_WORDS_CHECK_WORDS_H_
