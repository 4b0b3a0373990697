#ifndef MATCALC_WORDS_ROUTE_WORDS_H_
#define MATCALC_WORDS_ROUTE_WORDS_H_

#include <string>
#include <string_view>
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
// the words after it; written any other way, a blank parts them. A number
// that the operation holds is pointed to, not copied: a sentence is made for
// every step and written at once, while the operation lives.
struct SentencePiece {
  std::string text;
  std::variant<std::monostate, Rational, const Rational*, const Quadratic*> number;
  bool parenthesized = false;
  bool cell = false;
};
using StepSentence = std::vector<SentencePiece>;

// True for a piece that is a number.
inline bool is_number(const SentencePiece& piece) {
  return !std::holds_alternative<std::monostate>(piece.number);
}

// The piece's number where it is rational or of a quadratic field; null
// otherwise.
inline const Rational* rational_in(const SentencePiece& piece) {
  if (const auto* r = std::get_if<Rational>(&piece.number)) return r;
  if (const auto* r = std::get_if<const Rational*>(&piece.number)) return *r;
  return nullptr;
}
inline const Quadratic* quadratic_in(const SentencePiece& piece) {
  if (const auto* x = std::get_if<const Quadratic*>(&piece.number)) return *x;
  return nullptr;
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

// A number that the caller has already written in the notation at hand: a
// piece that points to it takes the text instead of writing it again (a
// step's factor of many digits, which a view also writes on its own).
struct WrittenNumber {
  const Rational* number = nullptr;
  std::string_view text;
};

// Appends the piece: its words, or its number in the notation's form with
// its parentheses, never as a cell.
void append_piece(std::string& out, const SentencePiece& piece, const Notation& n,
                  WrittenNumber written = {});

// The sentence as one line, its numbers as typed ("-3/4") or, with
// Notation::Form::kUnicode, with U+2212; a blank after a cell where more
// follows.
std::string joined(const StepSentence& sentence, const Notation& n, WrittenNumber written = {});

// The suffix of "n-szeres", accusative, by the word that n is read with
// last: "szereset" for 2 (ketto), "szorosat" for 3 (harom), "szoroset" for
// 5 (ot); with `accents` "szeresét", "szorosát", "szörösét".
const char* multiple_suffix(const Rational& n, bool accents);

#endif  // MATCALC_WORDS_ROUTE_WORDS_H_
