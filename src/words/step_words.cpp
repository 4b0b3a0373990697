#include "words/step_words.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "words/number_words.h"

namespace {

using Kind = RowOperation::Kind;

// A route says its steps as their notation reads, but an elimination, which
// only the scaled route makes, and the determinant's division of a row; a
// combination is the integer route's own and has no other words.
bool said_by_route(Route route, Kind kind) {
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

SentencePiece words(std::string text) { return {std::move(text), {}, false}; }

// Every kind but an exchange has its factor; a combination its one term.
[[maybe_unused]] bool has_its_factors(const RowOperation& op) {
  if (op.kind == Kind::kExchange) return true;
  if (op.kind == Kind::kCombination) return op.factor && op.terms && op.terms->size() == 1;
  return op.factor || op.field_factor;
}

// The operation's factor as a piece: a number of a quadratic field where it
// is one, a rational number otherwise.
SentencePiece factor_piece(const RowOperation& op, bool parenthesized, bool cell) {
  if (op.field_factor) return {"", *op.field_factor, parenthesized, cell};
  return {"", *op.factor, parenthesized, cell};
}

// The pieces moved in: a braced list would copy each, its numbers too, for
// every step of a long elimination.
template <typename... Pieces>
StepSentence sentence_of(Pieces... pieces) {
  StepSentence sentence;
  sentence.reserve(sizeof...(pieces));
  (sentence.push_back(std::move(pieces)), ...);
  return sentence;
}

bool has_two_terms(const Quadratic& x) { return !is_zero(x.a) && !is_zero(x.b); }

// The scaled route's console sentence. A factor of a field with two terms
// is put in parentheses, as after an operator.
ConsoleStepLine scaled_console_line(const RowOperation& op) {
  const bool two_terms = op.field_factor && has_two_terms(*op.field_factor);
  switch (op.kind) {
    case Kind::kScaling:
      return {sentence_of(words(numbered("szorzom a ", op.row + 1, ". sort: ")),
                          factor_piece(op, two_terms, true))};
    case Kind::kElimination:
      return {sentence_of(words(numbered("hozzaadom a ", op.row + 1, ". sorhoz, ")),
                          factor_piece(op, two_terms, true),
                          words(numbered("szor a ", op.other + 1, ". sort"))),
              " "};
    case Kind::kExchange:
      return {sentence_of(words("felcserelem a " + std::to_string(std::min(op.row, op.other) + 1) +
                                ". es a " + std::to_string(std::max(op.row, op.other) + 1) +
                                ". sort"))};
    case Kind::kFactorOut:
      return {sentence_of(words(numbered("kiemelem a ", op.row + 1, ". sorbol: ")),
                          factor_piece(op, false, false))};
    case Kind::kAddition:
      return {sentence_of(words(numbered("a ", op.row + 1, ". sorhoz hozzaadom: ")),
                          factor_piece(op, false, false),
                          words(numbered(" * (", op.other + 1, ". sor)")))};
    case Kind::kCombination:
      break;
  }
  assert(false);
  return {};
}

// The scaled route's documents' sentence.
StepSentence scaled_document_sentence(const RowOperation& op) {
  const std::string row = with_article(op.row + 1);
  const std::string other = with_article(op.other + 1);
  const auto with_factor = [&](std::string before, const std::string& rest) {
    // A negative factor, or one of two terms, is put in parentheses.
    bool parenthesized = false;
    if (!op.field_factor) {
      parenthesized = sign(op.factor->numerator) * sign(op.factor->denominator) < 0;
    } else {
      const Quadratic& f = *op.field_factor;
      parenthesized = is_zero(f.b)   ? sign(f.a.numerator) < 0
                      : is_zero(f.a) ? sign(f.b.numerator) < 0
                                     : true;
    }
    std::string after = "-";
    after +=
        op.field_factor ? instrumental_suffix(*op.field_factor) : instrumental_suffix(*op.factor);
    after += rest;
    return sentence_of(words(std::move(before)), factor_piece(op, parenthesized, false),
                       words(std::move(after)));
  };
  const bool one =
      op.field_factor
          ? is_rational(*op.field_factor) && is_exactly_one(op.field_factor->a)
          : op.factor && is_exactly_one(normalize(op.factor->numerator, op.factor->denominator));
  switch (op.kind) {
    case Kind::kScaling:
      return with_factor(row + " sort szorzom ", "");
    case Kind::kElimination:
      if (one) return {words(row + " sorhoz hozzáadom " + other + " sort")};
      return with_factor(row + " sort szorzom ", ", majd hozzáadom " + other + " sort");
    case Kind::kExchange:
      return {words("felcserélem " + row + " és " + other + " sort")};
    case Kind::kFactorOut:
      return {words(row + " sorból kiemelek, a tényező a determináns elé kerül")};
    case Kind::kAddition:
      return {words(row + " sorhoz hozzáadom " + other + " sor többszörösét")};
    case Kind::kCombination:
      break;
  }
  assert(false);
  return {};
}

}  // namespace

ConsoleStepLine console_step_line(Route route, const RowOperation& op) {
  assert(has_its_factors(op));
  if (said_by_route(route, op.kind)) return {route_step_sentence(op, false)};
  return scaled_console_line(op);
}

std::string console_step_text(Route route, const RowOperation& op) {
  return joined(console_step_line(route, op).sentence, kPlainText);
}

const char* document_step_label(Route route, const RowOperation& op) {
  assert(has_its_factors(op));
  return said_by_route(route, op.kind) ? route_step_label(op) : document_label(op.kind);
}

StepSentence document_step_sentence(Route route, const RowOperation& op) {
  assert(has_its_factors(op));
  if (said_by_route(route, op.kind)) return route_step_sentence(op, true);
  return scaled_document_sentence(op);
}

std::string document_step_text(Route route, const RowOperation& op) {
  return joined(document_step_sentence(route, op), kUnicodeText);
}

const char* name_of(RowOperation::Kind kind) {
  switch (kind) {
    case Kind::kScaling:
      return "scaling";
    case Kind::kElimination:
      return "elimination";
    case Kind::kExchange:
      return "exchange";
    case Kind::kFactorOut:
      return "factor-out";
    case Kind::kAddition:
      return "addition";
    case Kind::kCombination:
      return "combination";
  }
  return "";
}

const char* document_label(RowOperation::Kind kind) {
  switch (kind) {
    case Kind::kScaling:
      return "Sor szorzása";
    case Kind::kElimination:
      return "Elimináció";
    case Kind::kExchange:
      return "Sorcsere";
    case Kind::kFactorOut:
      return "Kiemelés";
    case Kind::kAddition:
      return "Hozzáadás";
    case Kind::kCombination:
      return "Sorművelet";
  }
  return "";
}

const char kDocumentElementaryOperations[] =
    "Minden lépés egy elemi sorművelet: egy sor szorzása egy 0-tól különböző számmal, két sor "
    "cseréje, vagy egy sor többszörösének hozzáadása egy másik sorhoz; utána a teljes mátrix.";

std::string operation_notation(const RowOperation& op) {
  std::string text;
  append_operation(text, op, kUnicodeText);
  return text;
}

const char kSilentStepMark[] = "†";
const char kSilentStepNote[] =
    "A †-tel jelölt lépéseket a konzol csak a --all-steps kapcsolóval mutatja.";
