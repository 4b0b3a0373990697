/*
 * Writes numbers, row operations, polynomials, roots, vectors and ranks as plain text, Unicode or
 * TeX. The same append_ functions serve all the forms: a Notation supplies the signs, and its form
 * field decides where the structure itself differs, as in fractions, indices and powers. Each
 * function adds to the end of out, so larger expressions are built by chaining smaller ones, with
 * rational numbers ending in append_number. Those that return a size give the width of the number
 * written, without the signs, letters and brackets that the caller puts around it.
 */
#include "words/notation.h"

#include <algorithm>
#include <cassert>

#include "rational/rational_text.h"

// fraction stays unused in this form, since append_number takes the stacked layout only for kTex.
// group_fractions is set because a fraction on one line, such as 1/2, needs parentheses after an
// operator.
const Notation kPlainText = {
    .form = Notation::Form::kPlain,
    .minus = "-",
    .plus_between = " + ",
    .minus_between = " - ",
    .times = "*",
    .row_times = "*",
    .product = " * ",
    .factor_join = "*",
    .open = "(",
    .close = ")",
    .group_fractions = true,
    .assign = " <- ",
    .exchange = " <-> ",
    .divide = " : ",
    .det = "det",
    .dim = "dim ",
    .separator = ", ",
    .augmented = "A|b",
    .plus_minus = " +- ",
    .fraction = "",
};

// The minus here is the mathematical sign, three bytes in UTF-8, so a width counted in bytes is
// larger than the number of characters seen. factor_join is empty: bracketed factors simply stand
// side by side.
const Notation kUnicodeText = {
    .form = Notation::Form::kUnicode,
    .minus = "−",
    .plus_between = " + ",
    .minus_between = " − ",
    .times = "·",
    .row_times = "·",
    .product = "·",
    .factor_join = "",
    .open = "(",
    .close = ")",
    .group_fractions = true,
    .assign = " ← ",
    .exchange = " ↔ ",
    .divide = " : ",
    .det = "det",
    .dim = "dim ",
    .separator = ", ",
    .augmented = "A|b",
    .plus_minus = " ± ",
    .fraction = "",
};

// times is empty because TeX sets 2t without a sign, so code that needs a visible product between
// two numbers must write its own. The blank that ends row_times and factor_join closes the control
// word; without it "\cdot" would run into the letter S after it. Fractions need no grouping, as
// the bar already holds them together.
const Notation kTexMath = {
    .form = Notation::Form::kTex,
    .minus = "-",
    .plus_between = " + ",
    .minus_between = " - ",
    .times = "",
    .row_times = "\\cdot ",
    .product = "\\cdot",
    .factor_join = "\\allowbreak ",
    .open = "\\left(",
    .close = "\\right)",
    .group_fractions = false,
    .assign = " \\leftarrow ",
    .exchange = " \\leftrightarrow ",
    .divide = " : ",
    .det = "\\det",
    .dim = "\\dim",
    .separator = ",\\ \\allowbreak ",
    .augmented = "A\\,|\\,b",
    .plus_minus = " \\pm ",
    .fraction = "\\frac",
};

// A copy of kTexMath with only the fraction command changed, so later edits to that table carry
// over. It has to stay below kTexMath, whose value it reads while being initialised.
const Notation kTexTextMath = [] {
  Notation n = kTexMath;
  n.fraction = "\\tfrac";
  return n;
}();

namespace {

std::size_t append_tex_fraction(std::string& out, const Rational& r, const Notation& n) {
  // The minus moves before the fraction only if the denominator is positive; with a negative
  // denominator both parts are written as they stand, as in \frac{-3}{-4}.
  const bool sign_in_front = sign(r.numerator) < 0 && sign(r.denominator) > 0;
  if (sign_in_front) out += '-';
  out += n.fraction;
  out += '{';
  // Measured after the opening brace, so that the command and braces don't count towards the
  // width.
  std::size_t start = out.size();
  append_integer(out, sign_in_front ? -r.numerator : r.numerator);
  const std::size_t numerator = out.size() - start;
  out += "}{";
  start = out.size();
  append_integer(out, r.denominator);
  const std::size_t denominator = out.size() - start;
  out += '}';
  // The parts are stacked, so the longer one sets the width, plus one for a minus in front:
  // -12/345 gives 3 + 1 = 4.
  return std::max(numerator, denominator) + (sign_in_front ? 1 : 0);
}

// The digits of n in the small figures of Unicode: subscripts for an index,
// superscripts for a power.
void append_small_digits(std::string& out, std::size_t n, const char* const (&figures)[10]) {
  // Goes through the decimal digits from the left, so 12 becomes "₁₂". The parameter's type
  // accepts only a table of exactly ten figures, which keeps digit - '0' in range.
  for (const char digit : std::to_string(n)) out += figures[digit - '0'];
}

// Tables of strings, since each figure takes several bytes and the superscripts ¹, ² and ³ don't
// lie next to the others in Unicode, so they can't be computed from the digit.
const char* const kSubscripts[] = {"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"};
const char* const kSuperscripts[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};

// "x1", "x₁", "x_{1}": a letter with a number from 1.
void append_indexed(std::string& out, char letter, std::size_t number, const Notation& n) {
  out += letter;
  switch (n.form) {
    case Notation::Form::kPlain:
      out += std::to_string(number);
      break;
    case Notation::Form::kUnicode:
      append_small_digits(out, number, kSubscripts);
      break;
    case Notation::Form::kTex:
      // The braces keep a longer number together: x_12 would lower only the 1.
      out += "_{" + std::to_string(number) + '}';
      break;
  }
}

// "^2", "²", "^{2}".
void append_power(std::string& out, std::size_t power, const Notation& n) {
  switch (n.form) {
    case Notation::Form::kPlain:
      out += '^' + std::to_string(power);
      break;
    case Notation::Form::kUnicode:
      append_small_digits(out, power, kSuperscripts);
      break;
    case Notation::Form::kTex:
      // Braced for the same reason as an index: t^12 would raise only the 1.
      out += "^{" + std::to_string(power) + '}';
      break;
  }
}

// "rang", "\operatorname{rang}": the name of an operator without a symbol
// of its own.
void append_operator(std::string& out, std::string_view name, const Notation& n) {
  if (n.form != Notation::Form::kTex) {
    out += name;
    return;
  }
  // \operatorname sets the name upright with an operator's spacing; bare letters in math mode
  // would look like a product of variables.
  out += "\\operatorname{";
  out += name;
  out += '}';
}

// The number after an operator: in parentheses where negative, and where
// a fraction that the form writes on one line.
std::size_t append_operand(std::string& out, const Rational& r, const Notation& n) {
  // With group_fractions set, 1/2 becomes "(1/2)", while TeX leaves its fraction bare; -3 is
  // bracketed in all forms. The returned width leaves the brackets out.
  const bool grouped = sign(r.numerator) < 0 || (n.group_fractions && r.denominator != 1);
  if (grouped) out += n.open;
  const std::size_t width = append_number(out, r, n);
  if (grouped) out += n.close;
  return width;
}

// The coefficient before a row or a letter, with the sign that joins it to
// what is before: " - 2*x2" or "-2*x2" first; nothing of the number where
// it is 1. Returns its width, 0 where it is left out.
std::size_t append_signed_coefficient(std::string& out, const Rational& c, bool first,
                                      const char* times, const Notation& n) {
  // The sign is split off here and the magnitude written alone, so -2 reads " - 2*" after another
  // term and "-2*" at the start. A zero is not skipped but written as 0, so a caller that wants no
  // zero terms must drop them itself.
  const bool negative = sign(c.numerator) < 0;
  if (first) {
    if (negative) out += n.minus;
  } else {
    out += negative ? n.minus_between : n.plus_between;
  }
  const Rational magnitude = negative ? rational_negate(c) : c;
  // The times sign goes along with the 1, so the letter follows directly: -1 in front of x2 gives
  // "-x2".
  if (is_exactly_one(magnitude)) return 0;
  const std::size_t width = append_number(out, magnitude, n);
  out += times;
  return width;
}

void append_row(std::string& out, std::size_t row, const Notation& n) {
  // Rows are counted from 0 in the code and from 1 on paper: row 0 is S1.
  append_indexed(out, 'S', row + 1, n);
}

// "t - 2", "t + 1/2", "t": the linear factor of a root.
void append_root_factor(std::string& out, const Rational& root, const Notation& n) {
  // The root's sign is turned round: 2 gives "(t - 2)" and -1/2 gives "(t + 1/2)". The parentheses
  // are part of the factor, since a power or another factor may follow; a root 0 is a bare t and
  // needs none.
  if (is_zero(root)) {
    out += 't';
    return;
  }
  const bool positive = sign(root.numerator) > 0;
  out += "(t";
  out += positive ? n.minus_between : n.plus_between;
  append_number(out, positive ? root : rational_negate(root), n);
  out += ')';
}

}  // namespace

std::size_t append_number(std::string& out, const Rational& r, const Notation& n) {
  // out may already hold text, so the start is kept to find this number's own sign and to measure
  // only what was added.
  const std::size_t start = out.size();
  if (n.form == Notation::Form::kTex && r.denominator != 1) return append_tex_fraction(out, r, n);
  append_plain(out, r);
  // append_plain writes an ASCII hyphen; only one at the number's very start is exchanged. Since
  // the new sign is three bytes long, -3 returns 4 here and 2 in plain text.
  if (n.form == Notation::Form::kUnicode && out[start] == '-') out.replace(start, 1, n.minus);
  return out.size() - start;
}

std::size_t append_operation(std::string& out, const RowOperation& op, const Notation& n) {
  assert(op.kind == RowOperation::Kind::kExchange || op.factor || op.field_factor);
  // A factor with a radical part is written apart, because it may need brackets of its own; the
  // assertion limits it to scaling and elimination. An elimination reads "S2 <- (1 + sqrt(2))*S2 +
  // S1": the factor belongs to the changed row, and the other row is added as it is.
  if (op.field_factor && !is_rational(*op.field_factor)) {
    assert(op.kind == RowOperation::Kind::kScaling || op.kind == RowOperation::Kind::kElimination);
    append_row(out, op.row, n);
    out += n.assign;
    const Quadratic& f = *op.field_factor;
    const std::size_t start = out.size();
    append_quadratic_operand(out, f, n);
    // TeX sets the parts' digits, a sign and the root; the other forms are
    // as wide as their bytes.
    std::size_t width = out.size() - start;
    if (n.form == Notation::Form::kTex) {
      // The scratch text is thrown away; only the widths matter. Parts that aren't printed count
      // too, so a lone \sqrt{2} has a = 0 and b = 1 and gives 1 + 1 + 1 + 2 = 5.
      std::string scratch;
      width = append_number(scratch, f.a, n) + append_number(scratch, f.b, n) +
              to_string(f.d).size() + 2;
    }
    out += n.row_times;
    append_row(out, op.row, n);
    if (op.kind == RowOperation::Kind::kElimination) {
      out += n.plus_between;
      append_row(out, op.other, n);
    }
    return width;
  }
  if (op.field_factor) {
    // A field factor that is rational after all is written like an ordinary one. The copy points
    // at the a part of the same Quadratic, which outlives the call, and clearing field_factor ends
    // the recursion after one step.
    RowOperation rational = op;
    rational.factor = &op.field_factor->a;
    rational.field_factor = nullptr;
    return append_operation(out, rational, n);
  }
  append_row(out, op.row, n);
  // An exchange has no factor and its own arrow, so it leaves before the assignment sign is
  // written.
  if (op.kind == RowOperation::Kind::kExchange) {
    out += n.exchange;
    append_row(out, op.other, n);
    return 0;
  }
  out += n.assign;
  std::size_t width = 0;
  switch (op.kind) {
    case RowOperation::Kind::kScaling:
    case RowOperation::Kind::kElimination:
      // Only a factor of exactly 1 is left out. A factor -1 is written in full, "S2 <- -1*S2 +
      // S1", unlike in the kinds that use append_signed_coefficient.
      if (!is_exactly_one(*op.factor)) {
        width = append_number(out, *op.factor, n);
        out += n.row_times;
      }
      append_row(out, op.row, n);
      if (op.kind == RowOperation::Kind::kElimination) {
        out += n.plus_between;
        append_row(out, op.other, n);
      }
      break;
    case RowOperation::Kind::kFactorOut:
      append_row(out, op.row, n);
      out += n.divide;
      // Written as a division, so a negative divisor needs brackets: "S1 <- S1 : (-2)".
      width = append_operand(out, *op.factor, n);
      break;
    case RowOperation::Kind::kAddition:
      append_row(out, op.row, n);
      // Here the factor multiplies the other row, not the changed one as in an elimination: a
      // factor -3 gives "S2 <- S2 - 3*S1".
      width = append_signed_coefficient(out, *op.factor, false, n.row_times, n);
      append_row(out, op.other, n);
      break;
    case RowOperation::Kind::kCombination: {
      assert(op.terms);
      // The changed row's own term disappears when its factor is 0, and the first of the terms
      // then opens the expression. With factor 2 on row 1 and terms -3 of row 0 and 1 of row 2,
      // the result is "S2 <- 2*S2 - 3*S1 + S3"; with factor 0 it starts "S2 <- -3*S1".
      const bool own = !is_zero(*op.factor);
      if (own) {
        width = append_signed_coefficient(out, *op.factor, true, n.row_times, n);
        append_row(out, op.row, n);
      }
      bool first = !own;
      for (const RowTerm& term : *op.terms) {
        // The width of a combination is that of its widest coefficient, not their sum.
        width = std::max(width, append_signed_coefficient(out, term.c, first, n.row_times, n));
        append_row(out, term.source, n);
        first = false;
      }
      break;
    }
    // Already returned above, so this case is not reached.
    case RowOperation::Kind::kExchange:
      break;
  }
  return width;
}

void append_polynomial(std::string& out, const Polynomial& p, const Notation& n) {
  bool first = true;
  // coefficients[k] belongs to t^k, so the walk goes from the highest power down. Testing before
  // the decrement lets the unsigned k stop after 0 and makes an empty vector do nothing. The
  // coefficients 1, -3, 0, 2 give "2*t^3 - 3*t + 1".
  for (std::size_t k = p.coefficients.size(); k-- > 0;) {
    const Rational& c = p.coefficients[k];
    if (is_zero(c)) continue;
    if (k == 0) {
      // The constant term keeps its 1.
      const bool negative = sign(c.numerator) < 0;
      if (first) {
        if (negative) out += n.minus;
      } else {
        out += negative ? n.minus_between : n.plus_between;
      }
      append_number(out, negative ? rational_negate(c) : c, n);
    } else {
      append_signed_coefficient(out, c, first, n.times, n);
      out += 't';
      if (k > 1) append_power(out, k, n);
    }
    first = false;
  }
  // Nothing was written, so the polynomial is empty or has only zero coefficients.
  if (first) out += '0';
}

void append_characteristic(std::string& out, const Polynomial& p, const Notation& n) {
  out += "p(t) = ";
  out += n.det;
  out += "(t";
  out += n.times;
  out += 'I';
  out += n.minus_between;
  out += "A) = ";
  append_polynomial(out, p, n);
}

namespace {

void append_factor_powers(std::string& out, const std::vector<FactorPower>& factors,
                          const Notation& n) {
  // Each factor is bracketed whatever its length, so that the power covers all of it: "(t^2 -
  // 2)^2*(t^2 + 1)".
  for (std::size_t k = 0; k < factors.size(); ++k) {
    if (k > 0) out += n.factor_join;
    out += '(';
    append_polynomial(out, factors[k].factor, n);
    out += ')';
    if (factors[k].multiplicity > 1) append_power(out, factors[k].multiplicity, n);
  }
}

}  // namespace

void append_factor_step(std::string& out, const Polynomial& whole,
                        const std::vector<FactorPower>& factors, const Notation& n) {
  // The two sides are written as given and not compared; the caller must pass factors whose
  // product is whole, as in "t^4 - 4*t^2 + 4 = (t^2 - 2)^2".
  append_polynomial(out, whole, n);
  out += " = ";
  append_factor_powers(out, factors, n);
}

void append_factors(std::string& out, const RootSplit& split, const Notation& n) {
  out += "p(t) = ";
  bool first = true;
  // Puts the joining sign before each factor but the first, whichever branch writes it.
  const auto join = [&] {
    if (!first) out += n.factor_join;
    first = false;
  };
  for (const RationalRoot& root : split.roots) {
    join();
    append_root_factor(out, root.value, n);
    if (root.multiplicity > 1) append_power(out, root.multiplicity, n);
  }
  // A factored rest takes precedence over the unfactored one. A rest that is only a constant is
  // left out, so the equation holds as written when that constant is 1. Roots 0 and 2, the latter
  // double, with rest t^2 + 1 give "p(t) = t*(t - 2)^2*(t^2 + 1)".
  if (!split.rest_factors.empty()) {
    if (!first) out += n.factor_join;
    append_factor_powers(out, split.rest_factors, n);
  } else if (split.rest.coefficients.size() > 1) {
    join();
    out += '(';
    append_polynomial(out, split.rest, n);
    out += ')';
  }
}

void append_shifted_matrix(std::string& out, const Rational& value, const Notation& n) {
  out += 'A';
  if (is_zero(value)) return;
  const bool positive = sign(value.numerator) > 0;
  out += positive ? n.minus_between : n.plus_between;
  const Rational size = positive ? value : rational_negate(value);
  if (!is_exactly_one(size)) {
    append_number(out, size, n);
    out += n.times;
  }
  out += 'I';
}

void append_shifted_matrix(std::string& out, const Quadratic& value, const Notation& n) {
  if (is_rational(value)) return append_shifted_matrix(out, value.a, n);
  out += 'A';
  if (is_zero(value.a)) {
    // A pure radical takes its sign into the operator: A - i*I, A + 2*i*I.
    const bool positive = sign(value.b.numerator) > 0;
    out += positive ? n.minus_between : n.plus_between;
    append_radical(out, positive ? value.b : rational_negate(value.b), value.d, n);
  } else {
    // With two terms the minus stays outside the brackets whatever the signs within: "A - (-1 +
    // sqrt(2))*I".
    out += n.minus_between;
    out += n.open;
    append_quadratic(out, value, n);
    out += n.close;
  }
  out += n.times;
  out += 'I';
}

void append_quadratic_operand(std::string& out, const Quadratic& x, const Notation& n) {
  // Brackets are needed only for a sum; a single part such as "-2*sqrt(3)" can stand before a
  // times sign without them.
  const bool two_terms = !is_zero(x.a) && !is_zero(x.b);
  if (two_terms) out += n.open;
  append_quadratic(out, x, n);
  if (two_terms) out += n.close;
}

void append_radical(std::string& out, const Rational& b, const Integer& d, const Notation& n) {
  // Writes b times the root of d, with a negative d turned into i and the root of -d: b = -2 and d
  // = -3 give "-2*i*sqrt(3)". A zero b has to be handled by the caller.
  assert(!is_zero(b));
  const bool negative = sign(b.numerator) < 0;
  if (negative) out += n.minus;
  const Rational size = negative ? rational_negate(b) : b;
  const bool one = is_exactly_one(size);
  if (!one) append_number(out, size, n);
  const bool imaginary = sign(d) < 0;
  if (imaginary) {
    if (!one) out += n.times;
    out += 'i';
  }
  const Integer under = imaginary ? -d : d;
  // The root of 1 is not written, so d = -1 leaves just "i" with its coefficient.
  if (under == 1) return;
  // A times sign is due only if a coefficient or i stands before the root; after a bare minus it
  // would be wrong, as in "-sqrt(3)".
  if (!one || imaginary) out += n.times;
  switch (n.form) {
    case Notation::Form::kPlain:
      out += "sqrt(" + to_string(under) + ')';
      break;
    case Notation::Form::kUnicode:
      out += "√" + to_string(under);
      break;
    case Notation::Form::kTex:
      out += "\\sqrt{" + to_string(under) + '}';
      break;
  }
}

void append_quadratic(std::string& out, const Quadratic& x, const Notation& n) {
  if (is_zero(x.b)) {
    append_number(out, x.a, n);
    return;
  }
  if (is_zero(x.a)) {
    append_radical(out, x.b, x.d, n);
    return;
  }
  append_number(out, x.a, n);
  // Between two parts the radical's sign becomes the operator, and append_radical gets the
  // magnitude; otherwise 2 - sqrt(2) would read "2 + -sqrt(2)".
  const bool negative = sign(x.b.numerator) < 0;
  out += negative ? n.minus_between : n.plus_between;
  append_radical(out, negative ? rational_negate(x.b) : x.b, x.d, n);
}

void append_discriminant(std::string& out, const Rational& discriminant,
                         const QuadraticRoots& roots, const Notation& n) {
  out += "D = ";
  append_number(out, discriminant, n);
  // The second form splits the discriminant into a square times the radicand: 8 gives "D = 8 =
  // 2^2*2" and -12 gives "D = -12 = 2^2*(-3)". With a square root of 1 it would only repeat the
  // first, so it is left out.
  const Rational& k = roots.square_root;
  if (is_exactly_one(k)) return;
  out += " = ";
  const bool whole = k.denominator == 1;
  // A fraction is bracketed in TeX too, since the power has to cover the whole of it and not just
  // a part.
  if (!whole) out += n.open;
  append_number(out, k, n);
  if (!whole) out += n.close;
  append_power(out, 2, n);
  // The empty times of TeX would run the square and the radicand together as one number, so a dot
  // is written there.
  out += n.form == Notation::Form::kTex ? " \\cdot " : n.times;
  const Rational d{roots.radicand, 1, true};
  append_operand(out, d, n);
}

void append_quadratic_formula(std::string& out, const Rational& a, const Rational& b,
                              const QuadraticRoots& roots, const Notation& n) {
  const bool tex = n.form == Notation::Form::kTex;
  out += "t = ";
  // For the coefficients a = 1 and b = -4 with square root 2 and radicand 2 the line reads "t = (4
  // +- 2*sqrt(2))/2 = 2 +- sqrt(2)". The TeX fraction is spelled out here instead of taken from
  // n.fraction, so it stays \frac under kTexTextMath as well.
  out += tex ? "\\frac{" : "(";
  append_number(out, rational_negate(b), n);
  out += n.plus_minus;
  append_radical(out, roots.square_root, roots.radicand, n);
  out += tex ? "}{" : ")/";
  append_number(out, rational_add(a, a), n);
  if (tex) out += '}';
  out += " = ";
  const Quadratic& x = roots.plus;
  if (is_zero(x.a)) {
    // Stepping one byte into the string relies on plus_minus starting with a single blank in each
    // table.
    out += n.plus_minus + 1;  // no space before a sign in front
  } else {
    append_number(out, x.a, n);
    out += n.plus_minus;
  }
  // The plus-minus sign already stands for both roots, so the sign of the radical part is dropped.
  append_radical(out, sign(x.b.numerator) < 0 ? rational_negate(x.b) : x.b, x.d, n);
}

void append_unknown_name(std::string& out, std::size_t index, const Notation& n) {
  append_indexed(out, 'x', index + 1, n);
}

void append_unknown(std::string& out, std::size_t index, const UnknownValue& value,
                    const Notation& n) {
  append_unknown_name(out, index, n);
  // A free unknown has no value to show, so its name alone is the whole entry.
  if (value.free) return;
  out += " = ";
  bool first = true;
  // A zero constant is skipped, and the first term then carries its sign in front: "x1 = -x3"
  // rather than "x1 = 0 - x3". With neither constant nor terms, the last line of the function
  // writes the 0.
  if (!is_zero(value.constant)) {
    append_number(out, value.constant, n);
    first = false;
  }
  for (const auto& [unknown, coefficient] : value.terms) {
    append_signed_coefficient(out, coefficient, first, n.times, n);
    append_unknown_name(out, unknown, n);
    first = false;
  }
  if (first) out += '0';
}

void append_vector(std::string& out, Basis::Of of, std::size_t index, const Row& vector,
                   const Notation& n) {
  // Image vectors are w1, w2, ...; those of the other bases are v1, v2, ...
  append_indexed(out, of == Basis::Of::kImage ? 'w' : 'v', index + 1, n);
  out += " = (";
  for (std::size_t j = 0; j < vector.size(); ++j) {
    if (j > 0) out += n.separator;
    append_number(out, vector[j], n);
  }
  out += ')';
}

void append_vector(std::string& out, std::size_t index, const QuadraticRow& vector,
                   const Notation& n) {
  append_indexed(out, 'v', index + 1, n);
  out += " = (";
  for (std::size_t j = 0; j < vector.size(); ++j) {
    if (j > 0) out += n.separator;
    // No brackets around an entry of two parts: the separator already keeps them apart, as in "v1
    // = (1, 1 + sqrt(2))".
    append_quadratic(out, vector[j], n);
  }
  out += ')';
}

namespace {

// "(3, 0, 1)", or a column vector in TeX.
void append_entries(std::string& out, const Row& v, const Notation& n) {
  const bool tex = n.form == Notation::Form::kTex;
  out += tex ? "\\begin{pmatrix}" : "(";
  for (std::size_t j = 0; j < v.size(); ++j) {
    if (j > 0) out += tex ? " \\\\ " : ", ";
    append_number(out, v[j], n);
  }
  out += tex ? "\\end{pmatrix}" : ")";
}

}  // namespace

void append_vector_form(std::string& out, const VectorForm& form, const Notation& n) {
  // Without directions a zero particular solution would leave nothing after "x = ".
  assert(!form.directions.empty());
  out += "x = ";
  // A zero particular solution is left out, so the first direction then starts the sum without a
  // plus: "x = x2*(-2, 1)" against "x = (3, 0) + x2*(-2, 1)".
  const bool particular = !is_zero_row(form.particular);
  if (particular) append_entries(out, form.particular, n);
  for (std::size_t k = 0; k < form.directions.size(); ++k) {
    if (particular || k > 0) out += n.plus_between;
    append_unknown_name(out, form.directions[k].first, n);
    out += n.row_times;
    append_entries(out, form.directions[k].second, n);
  }
}

void append_dimension(std::string& out, Basis::Of of, std::size_t dimension, const Notation& n) {
  // The choice below knows only the kernel and the image; eigenvectors would be labelled "Im".
  assert(of != Basis::Of::kEigenvectors);
  out += n.dim;
  append_operator(out, of == Basis::Of::kKernel ? "Ker" : "Im", n);
  out += "(A) = ";
  out += std::to_string(dimension);
}

void append_rank(std::string& out, const RankLine& rank, const Notation& n) {
  append_operator(out, "rang", n);
  out += '(';
  // With a shift the line is about the shifted matrix, as in "rang(A - 2*I) = 1".
  if (rank.shift) {
    append_shifted_matrix(out, *rank.shift, n);
  } else {
    out += 'A';
  }
  out += ") = ";
  out += std::to_string(rank.rank);
}

void append_ranks(std::string& out, const Ranks& ranks, std::string_view separator,
                  const Notation& n) {
  append_operator(out, "rang", n);
  out += "(A) = ";
  out += std::to_string(ranks.rank_a);
  // The caller decides what stands between the two ranks; nothing is added around it, so its
  // blanks must be included.
  out += separator;
  append_operator(out, "rang", n);
  out += '(';
  out += n.augmented;
  out += ") = ";
  out += std::to_string(ranks.rank_ab);
}

std::size_t append_determinant(std::string& out, const Rational& value, const Notation& n) {
  out += n.det;
  out += "(A) = ";
  // Only the value's width is returned, without "det(A) = ".
  return append_number(out, value, n);
}

std::size_t append_multiplier(std::string& out, const Rational& multiplier,
                              std::string_view above_matrix, const Notation& n) {
  out += n.det;
  out += "(A) = ";
  // Unlike a coefficient, a multiplier of 1 is written out.
  const std::size_t width = append_number(out, multiplier, n);
  out += n.product;
  out += n.det;
  // The words go into \text so that TeX keeps their blanks and upright letters. They are added
  // unescaped, so for TeX the caller must pass words that are valid there.
  out += n.form == Notation::Form::kTex ? "(\\text{" : "(";
  out += above_matrix;
  out += n.form == Notation::Form::kTex ? "})" : ")";
  return width;
}
