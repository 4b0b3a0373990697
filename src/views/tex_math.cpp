/*
 * Turns polynomials, numbers and matrices of polynomials into TeX math, and measures such math
 * without setting it. The builders append through the shared notation with kTexMath and wrap the
 * result. The measuring goes two ways: visible_width counts characters over a whole formula, while
 * number_end scans one number from a given position, first its digits or fraction and then a root
 * after it.
 */
#include "views/tex_math.h"

#include <algorithm>
#include <cassert>
#include <cctype>

#include "rational/rational_text.h"
#include "words/notation.h"

std::size_t visible_width(std::string_view tex) {
  std::size_t width = 0;
  for (std::size_t k = 0; k < tex.size(); ++k) {
    if (tex[k] == '\\') {
      while (k + 1 < tex.size() && std::isalpha(static_cast<unsigned char>(tex[k + 1]))) ++k;
      continue;
    }
    // A caret counts as a character: "t^{2} - 4t + 3" weighs 8.
    if (tex[k] != '{' && tex[k] != '}' && tex[k] != '&' && tex[k] != ' ') ++width;
  }
  return width;
}

std::string tex_polynomial(const Polynomial& p) {
  std::string out;
  append_polynomial(out, p, kTexMath);
  return out;
}

std::string tex_number(const Rational& r) {
  std::string out;
  append_number(out, r, kTexMath);
  return out;
}

std::string tex_factor(const Polynomial& p) { return "\\left(" + tex_polynomial(p) + "\\right)"; }

std::string tex_matrix(const PolynomialMatrix& m, const std::string& environment) {
  assert(!environment.empty());
  std::string out = "\\begin{" + environment + "}";
  for (std::size_t i = 0; i < m.size(); ++i) {
    // The separator goes before each row but the first, so no row break trails that would add an
    // empty row.
    if (i > 0) out += " \\\\ ";
    for (std::size_t j = 0; j < m[i].size(); ++j) {
      if (j > 0) out += " & ";
      out += tex_polynomial(m[i][j]);
    }
  }
  return out + "\\end{" + environment + "}";
}

std::string tex_determinant(const PolynomialMatrix& m) { return tex_matrix(m, "vmatrix"); }

std::size_t determinant_width(const PolynomialMatrix& m) {
  std::size_t widest = 0;
  for (const auto& row : m) {
    std::size_t width = 0;
    // Each entry gets two digits of column space, the last one included.
    for (const Polynomial& e : row) width += visible_width(tex_polynomial(e)) + 2;
    widest = std::max(widest, width);
  }
  return widest;
}

namespace {

// As number_end, without a root.
std::size_t plain_number_end(std::string_view math, std::size_t at, std::size_t& width) {
  constexpr std::string_view kFraction = "\\frac{";
  width = 0;
  if (math.substr(at, kFraction.size()) == kFraction) {
    // end starts on the opening brace of the numerator, and after the first pass it stands on that
    // of the denominator. For "\frac{12}{5}" the passes measure 2 and 1, so width is 2 and the end
    // lies 12 characters after at.
    std::size_t end = at + kFraction.size() - 1;
    for (int part = 0; part < 2; ++part) {
      const std::size_t close = math.find('}', end);
      assert(math[end] == '{' && close != std::string_view::npos);
      width = std::max(width, close - end - 1);
      end = close + 1;
    }
    return end;
  }
  std::size_t end = at;
  while (end < math.size() && is_ascii_digit(math[end])) ++end;
  width = end - at;
  return end;
}

// Where the square root of digits that starts at `at` ends, and the
// radicand's width; `at` itself where none starts there.
std::size_t root_end(std::string_view math, std::size_t at, std::size_t& width) {
  constexpr std::string_view kRoot = "\\sqrt{";
  width = 0;
  if (math.substr(at, kRoot.size()) != kRoot) return at;
  const std::size_t first = at + kRoot.size();
  std::size_t close = first;
  while (close < math.size() && is_ascii_digit(math[close])) ++close;
  // A root over anything but digits, or one that is empty or unclosed, is not taken, and width
  // stays 0.
  if (close == first || close == math.size() || math[close] != '}') return at;
  width = close - first;
  return close + 1;
}

}  // namespace

// A number of a quadratic field's term holds its root too: its factors
// stand side by side and cannot part.
std::size_t number_end(std::string_view math, std::size_t at, std::size_t& width) {
  assert(at <= math.size());
  std::size_t end = plain_number_end(math, at, width);
  std::size_t root = end;
  // The i is stepped over only after a number, and only for trying the root: if none follows, the
  // function returns end and leaves the i outside the number.
  if (end > at && math.substr(end, 1) == "i") ++root;
  std::size_t root_width = 0;
  const std::size_t after = root_end(math, root, root_width);
  if (after == root) return end;
  // The term root - end is 1 when an i stands between, else 0. So "\frac{1}{2}i\sqrt{3}" weighs 1
  // + 1 + 1 = 3, and "\sqrt{5}" alone weighs 1.
  width += root - end + root_width;
  return after;
}
