#include "words/step_words.h"

#include <algorithm>
#include <utility>

#include "rational/rational_text.h"
#include "words/number_words.h"

StepWords scaling_words(std::size_t row) {
  return {numbered("szorzom a ", row + 1, ". sort: "), ""};
}

StepWords elimination_words(std::size_t changed, std::size_t pivot) {
  return {numbered("hozzaadom a ", changed + 1, ". sorhoz, "),
          numbered("szor a ", pivot + 1, ". sort"), false, " "};
}

StepWords factor_out_words(std::size_t row) {
  return {numbered("kiemelem a ", row + 1, ". sorbol: "), ""};
}

StepWords addition_words(std::size_t changed, std::size_t pivot) {
  return {numbered("a ", changed + 1, ". sorhoz hozzaadom: "), numbered("(", pivot + 1, ". sor)"),
          true};
}

std::string sentence(const StepWords& words, std::string_view factor) {
  std::string text = words.before;
  text.append(factor);
  if (words.after.empty()) return text;
  text += words.product ? " * " : " ";
  return text.append(words.after);
}

std::string exchange_sentence(std::size_t row, std::size_t other) {
  return "felcserelem a " + std::to_string(std::min(row, other) + 1) + ". es a " +
         std::to_string(std::max(row, other) + 1) + ". sort";
}

const char* document_label(RowOperation::Kind kind) {
  switch (kind) {
    case RowOperation::Kind::kScaling:
      return "Sor szorzása";
    case RowOperation::Kind::kElimination:
      return "Elimináció";
    case RowOperation::Kind::kExchange:
      return "Sorcsere";
    case RowOperation::Kind::kFactorOut:
      return "Kiemelés";
    case RowOperation::Kind::kAddition:
      return "Hozzáadás";
    case RowOperation::Kind::kCombination:
      return "Sorművelet";
  }
  return "";
}

namespace {

// The factor as the sentence writes it, in Unicode: "−1/2", "2 + √2".
std::string factor_text(const RowOperation& op) {
  std::string text;
  if (op.field_factor) {
    append_quadratic(text, *op.field_factor, kUnicodeText);
  } else {
    append_number(text, *op.factor, kUnicodeText);
  }
  return text;
}

}  // namespace

DocumentStepWords document_step_words(const RowOperation& op) {
  const std::string row = with_article(op.row + 1);
  const std::string other = with_article(op.other + 1);
  const auto with_factor = [&](std::string before, const std::string& rest) {
    DocumentStepWords words{std::move(before), true, false, "-"};
    // A negative factor, or one of two terms, is put in parentheses.
    if (!op.field_factor) {
      words.parenthesized = sign(op.factor->numerator) * sign(op.factor->denominator) < 0;
    } else {
      const Quadratic& f = *op.field_factor;
      words.parenthesized = is_zero(f.b)   ? sign(f.a.numerator) < 0
                            : is_zero(f.a) ? sign(f.b.numerator) < 0
                                           : true;
    }
    words.after +=
        op.field_factor ? instrumental_suffix(*op.field_factor) : instrumental_suffix(*op.factor);
    words.after += rest;
    return words;
  };
  const bool one =
      op.field_factor
          ? is_rational(*op.field_factor) && is_exactly_one(op.field_factor->a)
          : op.factor && is_exactly_one(normalize(op.factor->numerator, op.factor->denominator));
  switch (op.kind) {
    case RowOperation::Kind::kScaling:
      return with_factor(row + " sort szorzom ", "");
    case RowOperation::Kind::kElimination:
      if (one) return {row + " sorhoz hozzáadom " + other + " sort", false, false, ""};
      return with_factor(row + " sort szorzom ", ", majd hozzáadom " + other + " sort");
    case RowOperation::Kind::kExchange:
      return {"felcserélem " + row + " és " + other + " sort", false, false, ""};
    case RowOperation::Kind::kFactorOut:
      return {row + " sorból kiemelek, a tényező a determináns elé kerül", false, false, ""};
    case RowOperation::Kind::kAddition:
      return {row + " sorhoz hozzáadom " + other + " sor többszörösét", false, false, ""};
    case RowOperation::Kind::kCombination:
      return {row + " sor helyére a régi sorokból kapott sor kerül", false, false, ""};
  }
  return {};
}

const char kDocumentElementaryOperations[] =
    "Minden lépés egy elemi sorművelet: egy sor szorzása egy 0-tól különböző számmal, két sor "
    "cseréje, vagy egy sor többszörösének hozzáadása egy másik sorhoz; utána a teljes mátrix.";

std::string document_step_sentence(const RowOperation& op) {
  const DocumentStepWords words = document_step_words(op);
  if (!words.factor) return words.before + words.after;
  const std::string factor = factor_text(op);
  return words.before + (words.parenthesized ? "(" + factor + ")" : factor) + words.after;
}

std::string operation_notation(const RowOperation& op) {
  std::string text;
  append_operation(text, op, kUnicodeText);
  return text;
}

const char kSilentStepMark[] = "†";
const char kSilentStepNote[] =
    "A †-tel jelölt lépéseket a konzol csak a --all-steps kapcsolóval mutatja.";
