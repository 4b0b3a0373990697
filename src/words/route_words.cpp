/*
 * Words a row operation as a Hungarian sentence made of pieces, and writes such pieces out as
 * text. The sentence is chosen from the operation's kind and the sign and size of its factor: a
 * negative multiple is subtracted by its magnitude, and a factor such as 1/2 becomes a division by
 * 2. Suffixes follow vowel harmony, taken from the decimal digits of the number shown. Numbers
 * stay separate from the words until append_piece writes them in the caller's notation, so one
 * sentence serves several views. The label function repeats the sentence's choice of wording, and
 * the two must be changed together.
 */
#include "words/route_words.h"

#include <cassert>
#include <utility>

#include "words/number_words.h"
#include "words/step_words.h"

namespace {

// The three forms of the "-szeres" suffix: back vowels take "szorosat", front ones "szereset", and
// front rounded ones "szoroset", which differs from the first only once accented.
enum class Harmony { kBack, kFront, kRounded };

// The vowels of the word that a whole number is read with last (its last
// digit that is not 0, the tens, szaz, ezer, millio), which are also those
// of its fraction word (ketted, harmad, otod, tized, szazad, ezred).
Harmony harmony_of(const std::string& digits) {
  using enum Harmony;
  // Indexed by the digit itself. Entry 0 is there to keep the positions right, since the digit
  // looked up is the last one that is not 0.
  static const Harmony kUnits[] = {kBack,    kFront, kFront, kBack, kFront,
                                   kRounded, kBack,  kFront, kBack, kFront};
  // The tens need their own table because their words can differ in harmony from the units': 5
  // (ot) is rounded, but 50 (otven) is front.
  static const Harmony kTens[] = {kBack,  kFront, kBack,  kBack, kFront,
                                  kFront, kBack,  kFront, kBack, kFront};
  const std::size_t last = digits.find_last_not_of('0');
  if (last == std::string::npos) return kBack;  // nulla
  // The trailing zeros tell which word is said last: "1500" has last = 1 and two zeros, so it ends
  // in szaz and is back.
  const std::size_t zeros = digits.size() - 1 - last;
  const int digit = digits[last] - '0';
  if (zeros == 0) return kUnits[digit];
  if (zeros == 1) return kTens[digit];
  if (zeros == 2) return kBack;            // szaz
  // Three to five zeros end in ezer: 10000 has four, and 4 / 3 == 1 gives kFront. From six zeros
  // on the words are back.
  return zeros / 3 == 1 ? kFront : kBack;  // ezer; millio, milliard
}

SentencePiece words(std::string text) { return {std::move(text), {}, false}; }

// The number is copied into the piece, so a value computed locally, such as a magnitude or a
// reciprocal, may be passed although it is gone when the sentence is read.
SentencePiece number(const Rational& r, bool parenthesized = false) {
  return {"", r, parenthesized};
}

// Both signs count, so the answer is right for a fraction that is not normalized: -1/-2 is not
// negative.
bool is_negative(const Rational& r) { return sign(r.numerator) * sign(r.denominator) < 0; }

Rational magnitude(const Rational& r) {
  const Rational v = normalize(r.numerator, r.denominator);
  return is_negative(v) ? rational_negate(v) : v;
}

std::string row_words(std::size_t row, const char* ending) {
  return with_article(row + 1) + ending;
}

// "kivonom az 1. sor 2-szereset", "hozzaadom az 1. sort": the pivot row's
// multiple that is added, named by its size.
void append_multiple(StepSentence& s, const Rational& factor, std::size_t pivot, bool accents,
                     const char* added, const char* subtracted) {
  // The verb already says the sign, so the number is shown without it: -2 is "kivonom ...
  // 2-szereset".
  const Rational size = magnitude(factor);
  std::string verb = is_negative(factor) ? subtracted : added;
  verb += with_article(pivot + 1);
  // A multiple of 1 or -1 names the row alone, with no number piece and no suffix. The text goes
  // into the last piece, so s must not be empty here.
  if (is_exactly_one(size)) {
    s.back().text += verb + " sort";
    return;
  }
  s.back().text += verb + " sor ";
  s.push_back(number(size));
  s.push_back(words(std::string("-") + multiple_suffix(size, accents)));
}

}  // namespace

const char* multiple_suffix(const Rational& n, bool accents) {
  const Rational v = magnitude(n);
  // A fraction is read with its denominator last, so that decides the suffix: 3/4 looks at 4
  // (negyed) and gets "szereset", while 3 gets "szorosat".
  const Integer& read = v.denominator == 1 ? v.numerator : v.denominator;
  switch (harmony_of(to_string(read))) {
    case Harmony::kBack:
      return accents ? "szorosát" : "szorosat";
    case Harmony::kFront:
      return accents ? "szeresét" : "szereset";
    case Harmony::kRounded:
      return accents ? "szörösét" : "szoroset";
  }
  return "";
}

const char* route_step_label(const RowOperation& op) {
  switch (op.kind) {
    case RowOperation::Kind::kScaling: {
      const Rational f = normalize(op.factor->numerator, op.factor->denominator);
      // Must stay the same test as in route_step_sentence. A factor of 1 or -1 has denominator 1
      // and so counts as a multiplication.
      return absolute(f.numerator) == 1 && f.denominator != 1 ? "Sor osztása" : "Sor szorzása";
    }
    case RowOperation::Kind::kAddition:
      return is_negative(*op.factor) ? "Kivonás" : "Hozzáadás";
    case RowOperation::Kind::kCombination:
      // The name follows the sign of the added term; the sign of the row's own factor does not
      // change it.
      return is_negative(op.terms->front().c) ? "Szorzás és kivonás" : "Szorzás és hozzáadás";
    default:
      return document_label(op.kind);
  }
}

StepSentence route_step_sentence(const RowOperation& op, bool accents) {
  assert(op.kind == RowOperation::Kind::kExchange || op.factor);
  StepSentence s;
  switch (op.kind) {
    case RowOperation::Kind::kExchange:
      s.push_back(words((accents ? "felcserélem " : "felcserelem ") + with_article(op.row + 1) +
                        (accents ? " és " : " es ") + with_article(op.other + 1) + " sort"));
      break;
    case RowOperation::Kind::kScaling: {
      const Rational f = normalize(op.factor->numerator, op.factor->denominator);
      // 1/2 and -1/3 divide; the other factors multiply.
      const bool divides = absolute(f.numerator) == 1 && f.denominator != 1;
      // Dividing shows the reciprocal: -1/3 becomes -3, in parentheses, and the instrumental
      // suffix is then chosen for -3, the number the reader sees.
      const Rational shown = divides ? reciprocal(f) : f;
      s.push_back(words(row_words(op.row, divides ? " sort elosztom " : " sort szorzom ")));
      s.push_back(number(shown, is_negative(shown)));
      s.push_back(words(std::string("-") + instrumental_suffix(shown)));
      break;
    }
    case RowOperation::Kind::kAddition:
      s.push_back(words(with_article(op.row + 1)));
      append_multiple(s, *op.factor, op.other, accents,
                      accents ? " sorhoz hozzáadom " : " sorhoz hozzaadom ",
                      accents ? " sorból kivonom " : " sorbol kivonom ");
      break;
    case RowOperation::Kind::kCombination: {
      assert(op.terms && op.terms->size() == 1);
      const RowTerm& term = op.terms->front();
      s.push_back(words(row_words(op.row, " sort szorzom ")));
      s.push_back(number(*op.factor, is_negative(*op.factor)));
      s.push_back(words(std::string("-") + instrumental_suffix(*op.factor) + ", majd "));
      // The multiplication is said before the addition because the term is added to the row
      // already multiplied: 3*S3 - 2*S1, not 3*(S3 - 2*S1).
      append_multiple(s, term.c, term.source, accents, accents ? "hozzáadom " : "hozzaadom ",
                      accents ? "kivonom belőle " : "kivonom belole ");
      break;
    }
    default:
      assert(false);
  }
  return s;
}

void append_piece(std::string& out, const SentencePiece& piece, const Notation& n,
                  WrittenNumber written) {
  if (!is_number(piece)) {
    out += piece.text;
    return;
  }
  if (piece.parenthesized) out += '(';
  const auto* pointed = std::get_if<const Rational*>(&piece.number);
  // Addresses are compared, not values, so the ready text replaces exactly the number it was
  // written from. A number copied into its piece is formatted afresh.
  if (pointed && written.number && *pointed == written.number) {
    out += written.text;
  } else if (const Rational* r = rational_in(piece)) {
    append_number(out, *r, n);
  } else {
    append_quadratic(out, *quadratic_in(piece), n);
  }
  if (piece.parenthesized) out += ')';
}

std::string joined(const StepSentence& sentence, const Notation& n, WrittenNumber written) {
  std::string text;
  for (std::size_t k = 0; k < sentence.size(); ++k) {
    append_piece(text, sentence[k], n, written);
    // Where no cell pads the number, a blank stands in for its padding.
    if (sentence[k].cell && k + 1 < sentence.size()) text += ' ';
  }
  return text;
}
