#ifndef MATCALC_WORDS_ROUTE_WORDS_H_
#define MATCALC_WORDS_ROUTE_WORDS_H_

#include <string>
#include <variant>
#include <vector>

#include "rational/quadratic.h"
#include "rational/rational.h"
#include "words/notation.h"

// The sentences of the steps of the routes that a course teaches, read as
// their notation: S1 <- 1/2*S1 is "az 1. sort elosztom 2-vel", S3 <- S3 -
// 2*S1 is "a 3. sorbol kivonom az 1. sor 2-szereset", S3 <- 3*S3 - 2*S1 is
// "a 3. sort szorzom 3-mal, majd kivonom belole az 1. sor 2-szereset".

// A piece of a step's sentence: words, or a number that each view writes in
// its own way (a rational number, or a number of a quadratic field), in
// parentheses where `parenthesized`. The console writes a number marked as a
// `cell` as it writes a matrix's entry, padded, and the padding parts it from
// the words after it; written any other way, a blank parts them.
struct SentencePiece {
  std::string text;
  std::variant<std::monostate, Rational, Quadratic> number;
  bool parenthesized = false;
  bool cell = false;
};
using StepSentence = std::vector<SentencePiece>;

// True for a piece that is a number.
inline bool is_number(const SentencePiece& piece) {
  return !std::holds_alternative<std::monostate>(piece.number);
}

// The sentence of a scaling, an exchange, an addition or a combination of
// one term; `accents` for the documents' Hungarian, without them for the
// console.
// REQUIRES: op is one of those; a combination's term and factors are not 0.
StepSentence route_step_sentence(const RowOperation& op, bool accents);

// The documents' name of such a step, as its sentence reads it: "Sor
// osztása" for a division, "Kivonás" for a multiple subtracted.
// REQUIRES: as for route_step_sentence.
const char* route_step_label(const RowOperation& op);

// Appends the piece: its words, or its number in the notation's form with
// its parentheses, never as a cell.
void append_piece(std::string& out, const SentencePiece& piece, const Notation& n);

// The sentence as one line, its numbers as typed ("-3/4") or, with
// Notation::Form::kUnicode, with U+2212; a blank after a cell where more
// follows.
std::string joined(const StepSentence& sentence, const Notation& n);

// The suffix of "n-szeres", accusative, by the word that n is read with
// last: "szereset" for 2 (ketto), "szorosat" for 3 (harom), "szoroset" for
// 5 (ot); with `accents` "szeresét", "szorosát", "szörösét".
const char* multiple_suffix(const Rational& n, bool accents);

#endif  // MATCALC_WORDS_ROUTE_WORDS_H_
