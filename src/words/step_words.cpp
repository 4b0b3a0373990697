/*
 * Chooses the words for each elimination step, for the console and for the documents. Every
 * request first asks whether the route says the step as its notation reads; if so
 * route_step_sentence makes it, otherwise the scaled wording here fills in the pieces. The fill
 * functions write over a line or sentence the caller keeps, so each piece must be reset in full
 * before it is used again. Factors are stored in the scaled pieces as pointers into the operation,
 * which must therefore outlive the sentence. Labels and program names come from one table indexed
 * by kind.
 */
#include "words/step_words.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <utility>

#include "words/number_words.h"
#include "words/word_table.h"

namespace {

using Kind = RowOperation::Kind;

// Each kind's name for programs and the documents' label, in the order of
// RowOperation::Kind; the console says each step in its own words.
const Words kKindWords[] = {
    {nullptr, "scaling", "Sor szorzása"}, {nullptr, "elimination", "Elimináció"},
    {nullptr, "exchange", "Sorcsere"},    {nullptr, "factor-out", "Kiemelés"},
    {nullptr, "addition", "Hozzáadás"},   {nullptr, "combination", "Sorművelet"},
};

// A route says its steps as their notation reads, but an elimination, which
// only the scaled route makes, and the determinant's division of a row; a
// combination is the integer route's own and has no other words.
bool said_by_route(Route route, Kind kind) {
  // Under kScaled a scaling, an exchange or an addition gets the scaled wording; under another
  // route the same kinds go to route_step_sentence. There is no default label, so a compiler can
  // point out a kind added later.
  switch (kind) {
    case Kind::kCombination:
      return true;
    case Kind::kElimination:
    case Kind::kFactorOut:
      return false;
    case Kind::kScaling:
    case Kind::kExchange:
    case Kind::kAddition:
      return route != Route::kScaled;
  }
  return false;
}

// Every kind but an exchange has its factor; a combination its one term.
[[maybe_unused]] bool has_its_factors(Route route, const RowOperation& op) {
  // The sentences of the other routes read op.factor alone, so a factor from a quadratic field is
  // accepted only on the scaled route.
  if (op.field_factor && route != Route::kScaled) return false;
  if (op.kind == Kind::kExchange) return true;
  if (op.kind == Kind::kCombination) return op.factor && op.terms && op.terms->size() == 1;
  return op.factor || op.field_factor;
}

// Counts the nonzero parts, the rational one and the one at the root: 1 + √2 has two terms, while
// 3 or 2√2 has one and needs no parentheses after an operator.
bool has_two_terms(const Quadratic& x) { return !is_zero(x.a) && !is_zero(x.b); }

// The pieces of a console line are written over those of the line before,
// their storage kept: a console writes a line for every step.
void set_words(SentencePiece& piece, std::string_view before, std::size_t n,
               std::string_view after) {
  piece.text.assign(before);
  // The largest 64-bit number has 20 digits, so 24 characters suffice and the error code of
  // to_chars need not be looked at. No terminator is needed, as append takes the range up to ptr.
  char digits[24];
  piece.text.append(digits, std::to_chars(digits, digits + sizeof digits, n).ptr);
  piece.text.append(after);
  // The piece may still hold the factor of an earlier step. While it held a number, is_number
  // would be true and append_piece would write that number instead of the words.
  piece.number = std::monostate{};
  piece.parenthesized = piece.cell = false;
}

void set_factor(SentencePiece& piece, const RowOperation& op, bool parenthesized, bool cell) {
  piece.text.clear();
  // One of the two factors must be set, as has_its_factors asserts; the field's factor is taken
  // first. Only the pointer is stored, so a factor of many digits is not copied.
  if (op.field_factor) {
    piece.number = op.field_factor;
  } else {
    piece.number = op.factor;
  }
  piece.parenthesized = parenthesized;
  piece.cell = cell;
}

// The scaled route's console sentence. A factor of a field with two terms
// is put in parentheses, as after an operator.
void fill_scaled_console_line(const RowOperation& op, ConsoleStepLine& line) {
  const bool two_terms = op.field_factor && has_two_terms(*op.field_factor);
  StepSentence& s = line.sentence;
  // Reset for every step, because the line is reused and only an elimination sets it to a blank.
  line.end = "";
  switch (op.kind) {
    case Kind::kScaling:
      // The piece count differs by kind, so each case sizes the sentence first; pieces that remain
      // keep their strings' storage.
      s.resize(2);
      set_words(s[0], "szorzom a ", op.row + 1, ". sort: ");
      return set_factor(s[1], op, two_terms, true);
    case Kind::kElimination:
      s.resize(3);
      set_words(s[0], "hozzaadom a ", op.row + 1, ". sorhoz, ");
      set_factor(s[1], op, two_terms, true);
      set_words(s[2], "szor a ", op.other + 1, ". sort");
      line.end = " ";
      return;
    case Kind::kExchange:
      s.resize(1);
      // The smaller row is named first, whichever way the operation holds them: rows 2 and 0 are
      // shown as 1 and 3.
      set_words(s[0], "felcserelem a ", std::min(op.row, op.other) + 1, ". es a ");
      s[0].text += std::to_string(std::max(op.row, op.other) + 1);
      s[0].text += ". sort";
      return;
    case Kind::kFactorOut:
      s.resize(2);
      set_words(s[0], "kiemelem a ", op.row + 1, ". sorbol: ");
      // Neither padded nor in parentheses: the factor ends the line after a colon, so nothing has
      // to be parted from it.
      return set_factor(s[1], op, false, false);
    case Kind::kAddition:
      s.resize(3);
      set_words(s[0], "a ", op.row + 1, ". sorhoz hozzaadom: ");
      set_factor(s[1], op, false, false);
      set_words(s[2], " * (", op.other + 1, ". sor)");
      return;
    case Kind::kCombination:
      break;
  }
  // A combination does not come this way, since said_by_route claims it for every route.
  assert(false);
}

void set_text(SentencePiece& piece, std::string_view text) {
  piece.text.assign(text);
  piece.number = std::monostate{};
  piece.parenthesized = piece.cell = false;
}

// The scaled route's documents' sentence, written over `s` as the console's
// line is.
void fill_scaled_document_sentence(const RowOperation& op, StepSentence& s) {
  const std::string row = with_article(op.row + 1);
  const std::string other = with_article(op.other + 1);
  // Builds the three pieces shared by the sentences that show a factor: the row with the words
  // before, the number, and its hyphenated suffix with the rest. A caller may add to s[2]
  // afterwards.
  const auto with_factor = [&](std::string_view before, std::string_view rest) {
    // A negative factor, or one of two terms, is put in parentheses.
    bool parenthesized = false;
    if (!op.field_factor) {
      // The denominator's sign is multiplied in, so the fraction need not be normalized.
      parenthesized = sign(op.factor->numerator) * sign(op.factor->denominator) < 0;
    } else {
      const Quadratic& f = *op.field_factor;
      // With one part zero, the sign of the other decides: -√2 has a = 0 and a negative b, so it
      // gets parentheses. Only numerators are looked at, which relies on positive denominators in
      // a Quadratic.
      parenthesized = is_zero(f.b)   ? sign(f.a.numerator) < 0
                      : is_zero(f.a) ? sign(f.b.numerator) < 0
                                     : true;
    }
    s.resize(3);
    set_text(s[0], row);
    s[0].text += before;
    set_factor(s[1], op, parenthesized, false);
    set_text(s[2], {});
    s[2].text += '-';
    // The suffix depends on how the number is read aloud, so it is asked of the same factor that
    // the piece before it shows.
    s[2].text +=
        op.field_factor ? instrumental_suffix(*op.field_factor) : instrumental_suffix(*op.factor);
    s[2].text += rest;
  };
  const auto only_words = [&](std::string_view first, const std::string& middle,
                              std::string_view last) {
    s.resize(1);
    set_text(s[0], first);
    s[0].text += middle;
    s[0].text += last;
  };
  // An exchange has no factor, so the pointer is tested before it is followed.
  const bool one =
      op.field_factor ? is_exactly_one(*op.field_factor) : op.factor && is_one(*op.factor);
  switch (op.kind) {
    case Kind::kScaling:
      return with_factor(" sort szorzom ", "");
    case Kind::kElimination:
      // Multiplying by 1 is not worth saying, so the sentence shrinks to a single piece: rows 2
      // and 0 give "a 3. sorhoz hozzáadom az 1. sort".
      if (one) {
        only_words("", row, " sorhoz hozzáadom ");
        s[0].text += other;
        s[0].text += " sort";
        return;
      }
      with_factor(" sort szorzom ", ", majd hozzáadom ");
      s[2].text += other;
      s[2].text += " sort";
      return;
    case Kind::kExchange:
      only_words("felcserélem ", row, " és ");
      s[0].text += other;
      s[0].text += " sort";
      return;
    case Kind::kFactorOut:
      // The factor itself is not in this sentence, nor in the addition's below, which says only
      // that a multiple is added; a view that wants the number has to write it separately.
      return only_words("", row, " sorból kiemelek, a tényező a determináns elé kerül");
    case Kind::kAddition:
      only_words("", row, " sorhoz hozzáadom ");
      s[0].text += other;
      s[0].text += " sor többszörösét";
      return;
    case Kind::kCombination:
      break;
  }
  assert(false);
}

}  // namespace

void fill_console_step_line(Route route, const RowOperation& op, ConsoleStepLine& line) {
  assert(has_its_factors(route, op));
  if (said_by_route(route, op.kind)) {
    // The whole line is replaced, so nothing an earlier step left in it survives, its end
    // included. The scaled branch instead writes over the old pieces and resets them one by one.
    line = {route_step_sentence(op, false)};
  } else {
    fill_scaled_console_line(op, line);
  }
}

// For a caller without a line to reuse. The result can point into op, so it must be read while
// op's factors live.
ConsoleStepLine console_step_line(Route route, const RowOperation& op) {
  ConsoleStepLine line;
  fill_console_step_line(route, op, line);
  return line;
}

std::string console_step_text(Route route, const RowOperation& op, WrittenNumber written) {
  // The line's end is not part of the text. The ready-written number takes effect in scaled
  // sentences, whose pieces point to the factor; those of route_step_sentence hold copies and are
  // formatted again.
  return joined(console_step_line(route, op).sentence, kPlainText, written);
}

const char* document_step_label(Route route, const RowOperation& op) {
  assert(has_its_factors(route, op));
  // The scaled route keeps the table's general label, so a scaling by 1/2 is "Sor szorzása" there
  // but "Sor osztása" on a route that words it as a division.
  return said_by_route(route, op.kind) ? route_step_label(op) : document_label(op.kind);
}

void fill_document_step_sentence(Route route, const RowOperation& op, StepSentence& sentence) {
  assert(has_its_factors(route, op));
  if (said_by_route(route, op.kind)) {
    sentence = route_step_sentence(op, true);
  } else {
    fill_scaled_document_sentence(op, sentence);
  }
}

StepSentence document_step_sentence(Route route, const RowOperation& op) {
  StepSentence sentence;
  fill_document_step_sentence(route, op, sentence);
  return sentence;
}

std::string document_step_text(Route route, const RowOperation& op) {
  return joined(document_step_sentence(route, op), kUnicodeText);
}

const char* name_of(RowOperation::Kind kind) { return words(kKindWords, kind).name; }

// Also serves route_step_label for the kinds it has no special name for, such as an exchange.
const char* document_label(RowOperation::Kind kind) { return words(kKindWords, kind).document; }

const char kDocumentElementaryOperations[] =
    "Minden lépés egy elemi sorművelet: egy sor szorzása egy 0-tól különböző számmal, két sor "
    "cseréje, vagy egy sor többszörösének hozzáadása egy másik sorhoz; utána a teljes mátrix.";

std::string operation_notation(const RowOperation& op) {
  std::string text;
  append_operation(text, op, kUnicodeText);
  return text;
}

// The note below spells the same sign out in its own text, so changing the mark means changing
// both.
const char kSilentStepMark[] = "†";
const char kSilentStepNote[] =
    "A †-tel jelölt lépéseket a konzol csak a --all-steps kapcsolóval mutatja.";
