/*
 * Builds the TeX math strings for numbers, matrix rows, ranks and one heading, and escapes plain
 * words for LaTeX's text mode. The functions append to a string that the caller owns and keep no
 * state between calls. The two row functions also return a weighed width, which lets a caller
 * judge how much of a line a matrix takes without setting it.
 */
#include "views/tex.h"

#include <algorithm>

#include "rational/rational_text.h"
#include "words/notation.h"
#include "words/result_words.h"

std::size_t append_tex_row(std::string& text, const Row& row) {
  std::size_t width = 0;
  for (std::size_t j = 0; j < row.size(); ++j) {
    if (j > 0) text += " & ";
    // The two digits of column space are added for the last entry too, so a row of three entries
    // carries six digits of space.
    width += append_number(text, row[j], kTexMath) + 2;
  }
  return width;
}

std::size_t append_tex_field_row(std::string& text, const QuadraticRow& row) {
  std::size_t width = 0;
  std::string scratch;
  for (std::size_t j = 0; j < row.size(); ++j) {
    if (j > 0) text += " & ";
    const Quadratic& x = row[j];
    append_quadratic(text, x, kTexMath);
    width += append_number(scratch, x.a, kTexMath) + 2;
    // Three more digits stand for the sign and the root. With x.a, x.b and x.d one digit each, the
    // entry weighs 1 + 2 + 1 + 1 + 3 = 8. The scratch string only serves the measuring and is
    // never read.
    if (!is_zero(x.b)) width += append_number(scratch, x.b, kTexMath) + to_string(x.d).size() + 3;
  }
  return width;
}

bool has_tex_fraction(std::string_view row_text) {
  // Leaving out the backslash lets the search also match variants such as \tfrac and \dfrac.
  return row_text.find("frac{") != std::string_view::npos;
}

const char kFractionRowBreak[] = " \\\\[1ex]";

void append_tex_text(std::string& out, std::string_view text) {
  constexpr std::string_view kDagger = "†";
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Text mode would take the dagger from a font that pdflatex has only as
    // Metafont source; math mode has its own.
    if (text.substr(i, kDagger.size()) == kDagger) {
      out += "$\\dagger$";
      // The loop's own increment takes the last byte of the dagger.
      i += kDagger.size() - 1;
      continue;
    }
    const char c = text[i];
    switch (c) {
      case '-':
        // The empty group keeps TeX from joining two hyphens into a dash: "--" becomes "-{}-", and
        // the last hyphen of a run stays bare.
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

bool append_tex_math_title(std::string& text, Heading heading) {
  // On false, text is untouched, so the caller can append the heading's words instead.
  if (heading != Heading::kTInverse) return false;
  text += "$T^{-1}$";
  return true;
}

void append_tex_ranks(std::string& text, const Ranks& ranks) {
  text += '$';
  append_ranks(text, ranks, ",\\quad ", kTexMath);
  // Math mode closes before the words and opens again for the number, so that the words are set as
  // text.
  text += "$, ";
  text += kDocumentUnknowns;
  text += ": $";
  text += std::to_string(ranks.unknowns);
  text += '$';
}
