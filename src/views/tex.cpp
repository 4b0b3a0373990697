#include "views/tex.h"

#include <algorithm>

#include "rational/rational_text.h"

std::size_t append_tex_number(std::string& text, const Rational& r) {
  std::size_t start = text.size();
  if (r.denominator == 1) {
    append_integer(text, r.numerator);
    return text.size() - start;
  }
  const bool sign_in_front = sign(r.numerator) < 0 && sign(r.denominator) > 0;
  text += sign_in_front ? "-\\dfrac{" : "\\dfrac{";
  start = text.size();
  append_integer(text, sign_in_front ? -r.numerator : r.numerator);
  const std::size_t numerator = text.size() - start;
  text += "}{";
  start = text.size();
  append_integer(text, r.denominator);
  const std::size_t denominator = text.size() - start;
  text += '}';
  return std::max(numerator, denominator) + (sign_in_front ? 1 : 0);
}

std::size_t append_tex_row(std::string& text, const Row& row) {
  std::size_t width = 0;
  for (std::size_t j = 0; j < row.size(); ++j) {
    if (j > 0) text += " & ";
    width += append_tex_number(text, row[j]) + 2;
  }
  return width;
}

bool has_tex_fraction(std::string_view row_text) {
  return row_text.find("\\dfrac") != std::string_view::npos;
}

const char kFractionRowBreak[] = " \\\\[3ex]";

std::size_t append_tex_multiplier(std::string& text, const Rational& multiplier) {
  text += "\\det(A) = ";
  const std::size_t width = append_tex_number(text, multiplier);
  text += "\\cdot\\det(\\text{";
  text += kDocumentAboveMatrix;
  text += "})";
  return width;
}

std::size_t append_tex_determinant(std::string& text, const Rational& value) {
  text += "\\det(A) = ";
  return append_tex_number(text, value);
}

void append_tex_rank(std::string& text, const RankLine& rank) {
  text += "\\operatorname{rang}(";
  if (rank.shift) {
    append_tex_shifted_matrix(text, *rank.shift);
  } else {
    text += 'A';
  }
  text += ") = ";
  text += std::to_string(rank.rank);
}

void append_tex_polynomial(std::string& text, const Polynomial& p) {
  bool first = true;
  for (const PolynomialTerm& term : written_terms(p)) {
    if (first) {
      if (term.negative) text += '-';
    } else {
      text += term.negative ? " - " : " + ";
    }
    first = false;
    if (term.show_coefficient) append_tex_number(text, term.magnitude);
    if (term.power > 0) text += 't';
    if (term.power > 1) text += "^{" + std::to_string(term.power) + '}';
  }
  if (first) text += '0';
}

void append_tex_characteristic(std::string& text, const Polynomial& p) {
  text += "p(t) = \\det(tI - A) = ";
  append_tex_polynomial(text, p);
}

void append_tex_factors(std::string& text, const RootSplit& split) {
  text += "p(t) = ";
  bool first = true;
  const auto join = [&] {
    if (!first) text += "\\allowbreak ";
    first = false;
  };
  for (const RationalRoot& root : split.roots) {
    join();
    if (is_zero(root.value)) {
      text += 't';
    } else {
      const bool positive = sign(root.value.numerator) > 0;
      text += positive ? "(t - " : "(t + ";
      append_tex_number(text, positive ? root.value : rational_negate(root.value));
      text += ')';
    }
    if (root.multiplicity > 1) text += "^{" + std::to_string(root.multiplicity) + '}';
  }
  if (split.rest.coefficients.size() > 1) {
    join();
    text += '(';
    append_tex_polynomial(text, split.rest);
    text += ')';
  }
}

void append_tex_shifted_matrix(std::string& text, const Rational& value) {
  text += 'A';
  if (is_zero(value)) return;
  const bool positive = sign(value.numerator) > 0;
  text += positive ? " - " : " + ";
  append_tex_number(text, positive ? value : rational_negate(value));
  text += 'I';
}

void append_tex_vector(std::string& text, Basis::Of of, std::size_t index, const Row& vector) {
  text += vector_letter(of);
  text += "_{" + std::to_string(index + 1) + "} = (";
  for (std::size_t j = 0; j < vector.size(); ++j) {
    if (j > 0) text += ",\\ \\allowbreak ";
    append_tex_number(text, vector[j]);
  }
  text += ')';
}

void append_tex_dimension(std::string& text, Basis::Of of, std::size_t dimension) {
  text +=
      of == Basis::Of::kKernel ? "\\dim\\operatorname{Ker}(A) = " : "\\dim\\operatorname{Im}(A) = ";
  text += std::to_string(dimension);
}

void append_tex_text(std::string& out, std::string_view text) {
  constexpr std::string_view kDagger = "†";
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Text mode would take the dagger from a font that pdflatex has only as
    // Metafont source; math mode has its own.
    if (text.substr(i, kDagger.size()) == kDagger) {
      out += "$\\dagger$";
      i += kDagger.size() - 1;
      continue;
    }
    const char c = text[i];
    switch (c) {
      case '-':
        out += i + 1 < text.size() && text[i + 1] == '-' ? "-{}" : "-";
        break;
      case '\\':
        out += "\\textbackslash{}";
        break;
      case '{':
      case '}':
      case '$':
      case '&':
      case '#':
      case '_':
      case '%':
        out += '\\';
        out += c;
        break;
      case '^':
        out += "\\^{}";
        break;
      case '~':
        out += "\\~{}";
        break;
      case '<':
        out += "\\textless{}";
        break;
      case '>':
        out += "\\textgreater{}";
        break;
      case '|':
        out += "\\textbar{}";
        break;
      default:
        out += c;
    }
  }
}

namespace {

void append_row_symbol(std::string& text, std::size_t row) {
  text += "S_{";
  text += std::to_string(row + 1);
  text += '}';
}

void append_unknown_symbol(std::string& text, std::size_t index) {
  text += "x_{";
  text += std::to_string(index + 1);
  text += '}';
}

// The number after an operator: in parentheses where negative.
std::size_t append_tex_operand(std::string& text, const Rational& r) {
  const bool negative = sign(r.numerator) < 0;
  if (negative) text += "\\left(";
  const std::size_t width = append_tex_number(text, r);
  if (negative) text += "\\right)";
  return width;
}

}  // namespace

std::size_t append_tex_operation(std::string& text, const RowOperation& op) {
  append_row_symbol(text, op.row);
  if (op.kind == RowOperation::Kind::kExchange) {
    text += " \\leftrightarrow ";
    append_row_symbol(text, op.other);
    return 0;
  }
  text += " \\leftarrow ";
  std::size_t width = 0;
  switch (op.kind) {
    case RowOperation::Kind::kScaling:
    case RowOperation::Kind::kElimination:
      // A factor of 1 is left out, as one writes S_1 + S_2.
      if (!is_exactly_one(*op.factor)) {
        width = append_tex_number(text, *op.factor);
        text += "\\cdot ";
      }
      append_row_symbol(text, op.row);
      if (op.kind == RowOperation::Kind::kElimination) {
        text += " + ";
        append_row_symbol(text, op.other);
      }
      break;
    case RowOperation::Kind::kFactorOut:
      append_row_symbol(text, op.row);
      text += " : ";
      width = append_tex_operand(text, *op.factor);
      break;
    case RowOperation::Kind::kAddition: {
      const bool negative = sign(op.factor->numerator) < 0;
      append_row_symbol(text, op.row);
      text += negative ? " - " : " + ";
      const Rational magnitude = negative ? rational_negate(*op.factor) : *op.factor;
      if (!is_exactly_one(magnitude)) {
        width = append_tex_number(text, magnitude);
        text += "\\cdot ";
      }
      append_row_symbol(text, op.other);
      break;
    }
    case RowOperation::Kind::kExchange:
      break;
  }
  return width;
}

void append_tex_unknown(std::string& text, std::size_t index, const UnknownValue& value) {
  append_unknown_symbol(text, index);
  if (value.free) return;
  text += " = ";
  bool first = true;
  if (!is_zero(value.constant)) {
    append_tex_number(text, value.constant);
    first = false;
  }
  for (const auto& [unknown, coefficient] : value.terms) {
    const bool negative = sign(coefficient.numerator) < 0;
    if (first) {
      if (negative) text += '-';
    } else {
      text += negative ? " - " : " + ";
    }
    first = false;
    const Rational magnitude = negative ? rational_negate(coefficient) : coefficient;
    if (!is_exactly_one(magnitude)) append_tex_number(text, magnitude);
    append_unknown_symbol(text, unknown);
  }
  if (first) text += '0';
}

void append_tex_ranks(std::string& text, const Ranks& ranks) {
  text += "$\\operatorname{rang}(A) = ";
  text += std::to_string(ranks.rank_a);
  text += ",\\quad \\operatorname{rang}(A\\,|\\,b) = ";
  text += std::to_string(ranks.rank_ab);
  text += "$, ";
  text += kDocumentUnknowns;
  text += ": $";
  text += std::to_string(ranks.unknowns);
  text += '$';
}

bool append_tex_math_title(std::string& text, Heading heading) {
  if (heading != Heading::kTInverse) return false;
  text += "$T^{-1}$";
  return true;
}

std::string_view trimmed(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}
