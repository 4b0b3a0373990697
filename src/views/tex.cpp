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

std::size_t append_tex_multiplier(std::string& text, const Rational& multiplier) {
  text += "\\det(A) = ";
  const std::size_t width = append_tex_number(text, multiplier);
  text += "\\cdot\\det(\\text{a fenti matrix})";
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
  for (const char c : text) {
    switch (c) {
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

bool append_tex_math_title(std::string& text, Heading heading) {
  if (heading != Heading::kTInverse) return false;
  text += "$T^{-1}$";
  return true;
}

std::string_view trimmed(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}
