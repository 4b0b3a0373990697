#include "commands/read_operations.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "rational/rational_text.h"

namespace {

using Problem = RowRead::OperationProblem;

// The Unicode characters that a student copies from the page or types on a
// phone, and the TeX that the documents write (S_{2} \leftarrow
// -\frac{5}{8}\cdot S_{2} + S_{1}, S_{1} : \left(-9\right), between $),
// with the ASCII they stand for. A longer spelling comes before one that
// starts it.
struct Spelling {
  std::string_view written;
  std::string_view ascii;
};
constexpr Spelling kSpellings[] = {
    {"\u2190", "<-"},   // ←
    {"\u2194", "<->"},  // ↔
    {"\u2212", "-"},    // −
    {"\u2013", "-"},    // –
    {"\u00b7", "*"},    // ·
    {"\u22c5", "*"},    // ⋅
    {"\u00d7", "*"},    // ×
    {"\\leftrightarrow", "<->"},
    {"\\leftarrow", "<-"},
    {"\\cdot", "*"},
    {"\\left(", "("},
    {"\\right)", ")"},
    {"\\tfrac", ""},
    {"\\dfrac", ""},
    {"\\frac", ""},
    {"}{", "/"},  // between a fraction's numerator and denominator
    {"{", ""},
    {"}", ""},
    {"_", ""},  // S_{2}, S_2
    {"$", ""},
};

// The digit of the subscript digit (U+2080 to U+2089) at the start of
// text, as in S₂; -1 where there is none.
int subscript_digit(std::string_view text) {
  if (text.size() < 3 || text[0] != '\xe2' || text[1] != '\x82') return -1;
  const auto last = static_cast<unsigned char>(text[2]);
  return last >= 0x80 && last <= 0x89 ? last - 0x80 : -1;
}

// The operation with its Unicode and TeX spelt in ASCII; the subscript
// digits of S₂ as digits.
std::string in_ascii(std::string_view text) {
  std::string out;
  for (std::size_t k = 0; k < text.size();) {
    const std::string_view rest = text.substr(k);
    const auto spelling =
        std::find_if(std::begin(kSpellings), std::end(kSpellings),
                     [&](const Spelling& s) { return rest.starts_with(s.written); });
    if (spelling != std::end(kSpellings)) {
      out += spelling->ascii;
      k += spelling->written.size();
    } else if (const int digit = subscript_digit(rest); digit >= 0) {
      out += static_cast<char>('0' + digit);
      k += 3;
    } else {
      out += text[k++];
    }
  }
  return out;
}

std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// A reader of one side of an operation, left to right.
struct Cursor {
  std::string_view text;
  std::size_t at = 0;
  Problem problem = Problem::kNone;  // a number read with the denominator 0

  void skip_blanks() {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
  }
  bool done() {
    skip_blanks();
    return at == text.size();
  }
  bool take(char c) {
    skip_blanks();
    if (at == text.size() || text[at] != c) return false;
    ++at;
    return true;
  }
};

// What read_row_name gives where there is no row's name.
constexpr std::size_t kNoRow = static_cast<std::size_t>(-1);

// A row's number as typed after S, counted from 1 (S0 gives 0, a row no
// matrix has); kNoRow where there is none. A number past any matrix's rows
// stays past them.
std::size_t read_row_name(Cursor& c) {
  if (!c.take('S') && !c.take('s')) return kNoRow;
  std::size_t n = 0;
  const std::size_t start = c.at;
  // Past 10^8 the number is past every matrix's rows: it stays there, and
  // never wraps where size_t has 32 bits.
  constexpr std::size_t kPastEveryMatrix = 100000000;
  while (c.at < c.text.size() && is_ascii_digit(c.text[c.at])) {
    const auto digit = static_cast<std::size_t>(c.text[c.at] - '0');
    n = n < kPastEveryMatrix ? n * 10 + digit : kPastEveryMatrix;
    ++c.at;
  }
  return c.at == start ? kNoRow : n;
}

// True where the character at k belongs to the number begun at start: a
// digit, a slash, a decimal point or comma, or the sign of a denominator
// right after the number's slash, as the matrix lines take 3/-4.
bool in_number(std::string_view text, std::size_t start, std::size_t k) {
  const char x = text[k];
  if (is_ascii_digit(x) || x == '/' || x == '.' || x == ',') return true;
  return (x == '-' || x == '+') && k > start && text[k - 1] == '/';
}

// A number as the matrix lines have it (3, -2, 1/2, 0,5, 3/-4); nothing
// where the text at the cursor is none, and where its denominator is 0 the
// cursor's problem says so.
std::optional<Rational> read_number(Cursor& c) {
  c.skip_blanks();
  const std::size_t start = c.at;
  while (c.at < c.text.size() && in_number(c.text, start, c.at)) ++c.at;
  if (c.at == start) return std::nullopt;
  const TokenRead read = read_rational(c.text.substr(start, c.at - start));
  if (read.problem == TokenProblem::kZeroDenominator) c.problem = Problem::kZeroDenominator;
  if (read.problem != TokenProblem::kNone) return std::nullopt;
  return normalize(read.value.numerator, read.value.denominator);
}

// A number as an operand: bare, or in parentheses with its sign, as the
// notation writes a negative or fractional divisor, "S1 : (-3/2)".
// Nothing where there is none; `opened` says whether a parenthesis was
// taken, so that the caller can tell an operand that is not one.
std::optional<Rational> read_operand(Cursor& c, bool& opened) {
  opened = c.take('(');
  if (!opened) return read_number(c);
  const bool negative = c.take('-');
  if (!negative) c.take('+');
  const std::optional<Rational> number = read_number(c);
  if (!number || !c.take(')')) return std::nullopt;
  return negative ? rational_negate(*number) : *number;
}

using Terms = std::vector<std::pair<std::size_t, Rational>>;

// The terms of a sum of rows, "S2 - 2*S1 + 1/2 S3", each row with its
// factor, in the order typed; the problem where the text is no such sum.
Problem read_sum(std::string_view text, Terms& terms) {
  Cursor c{text};
  const auto refused = [&c] {
    return c.problem == Problem::kNone ? Problem::kUnreadable : c.problem;
  };
  while (!c.done()) {
    bool negative = false;
    if (c.take('-')) {
      negative = true;
    } else if (!c.take('+') && !terms.empty()) {
      return refused();
    }
    Rational factor{1, 1, true};
    bool opened = false;
    if (std::optional<Rational> number = read_operand(c, opened)) {
      factor = *number;
      c.take('*');
    } else if (opened || c.problem != Problem::kNone) {
      return refused();
    }
    const std::size_t row = read_row_name(c);
    if (row == kNoRow) return refused();
    if (c.take(':') || c.take('/')) {
      const bool below_zero = c.take('-');
      const std::optional<Rational> divisor = read_operand(c, opened);
      if (divisor && is_zero(*divisor)) return Problem::kZeroDenominator;
      if (!divisor) return refused();
      factor = rational_div(factor, below_zero ? rational_negate(*divisor) : *divisor);
    }
    terms.emplace_back(row, negative ? rational_negate(factor) : factor);
  }
  return terms.empty() ? Problem::kUnreadable : Problem::kNone;
}

// The row alone on one side of an arrow, from 1; kNoRow where it is not
// that.
std::size_t lone_row(std::string_view text) {
  Cursor c{text};
  const std::size_t row = read_row_name(c);
  return c.done() ? row : kNoRow;
}

// True where the operation's dollars, if any, only open or close its
// formula: a run of them at its start, at its end, or equal runs at both
// ($...$, $$...$$). A dollar anywhere else is no TeX of an operation, and
// would vanish unseen with the others.
bool dollars_enclose(std::string_view typed) {
  const std::size_t opening = std::min(typed.find_first_not_of('$'), typed.size());
  typed.remove_prefix(opening);
  const std::size_t last = typed.find_last_not_of('$');
  const std::size_t closing = last == std::string_view::npos ? 0 : typed.size() - last - 1;
  typed.remove_suffix(closing);
  if (typed.find('$') != std::string_view::npos) return false;
  return opening == 0 || closing == 0 || opening == closing;
}

// One operation, or the problem with it.
std::pair<TypedOperation, Problem> read_operation(std::string_view typed, std::size_t rows) {
  if (!dollars_enclose(typed)) return {TypedOperation{}, Problem::kUnreadable};
  const std::string text = in_ascii(typed);
  const std::string_view view = text;
  const auto within = [rows](std::size_t row) { return row >= 1 && row <= rows; };
  TypedOperation op;
  if (const std::size_t arrow = view.find("<->"); arrow != std::string_view::npos) {
    const std::size_t first = lone_row(view.substr(0, arrow));
    const std::size_t second = lone_row(view.substr(arrow + 3));
    // A row exchanged with itself stays as it is, as S1 <- S1 does.
    if (first == kNoRow || second == kNoRow) return {op, Problem::kUnreadable};
    if (!within(first) || !within(second)) return {op, Problem::kNoSuchRow};
    op.exchange = true;
    op.form.row = first - 1;
    op.other = second - 1;
    return {op, Problem::kNone};
  }
  std::size_t target = kNoRow;
  std::string_view sum = view;
  if (const std::size_t arrow = view.find("<-"); arrow != std::string_view::npos) {
    target = lone_row(view.substr(0, arrow));
    if (target == kNoRow) return {op, Problem::kUnreadable};
    sum = view.substr(arrow + 2);
  }
  Terms terms;
  if (const Problem problem = read_sum(sum, terms); problem != Problem::kNone) return {op, problem};
  // Without an arrow the first row of the sum is the one changed.
  if (target == kNoRow) target = terms.front().first;
  if (!within(target)) return {op, Problem::kNoSuchRow};
  std::map<std::size_t, Rational> factors;
  for (const auto& [row, factor] : terms) {
    if (!within(row)) return {op, Problem::kNoSuchRow};
    const auto [at, added] = factors.emplace(row - 1, factor);
    if (!added) at->second = rational_add(at->second, factor);
  }
  op.form.row = target - 1;
  op.form.a = Rational{0, 1, true};
  for (const auto& [row, factor] : factors) {
    if (row == target - 1) {
      op.form.a = factor;
    } else if (!is_zero(factor)) {
      op.form.terms.push_back({row, factor});
    }
  }
  if (is_zero(op.form.a) && op.form.terms.empty()) return {op, Problem::kTimesZero};
  return {op, Problem::kNone};
}

}  // namespace

bool is_operation_line(std::string_view line) {
  // No number of a matrix line has an arrow or a row's name; a stray
  // letter in a row, "1 2 s", is a wrong entry of the matrix.
  for (const std::string_view arrow :
       {"<-", "\u2190", "\u2194", "\\leftarrow", "\\leftrightarrow"}) {
    if (line.find(arrow) != std::string_view::npos) return true;
  }
  for (std::size_t k = line.find_first_of("Ss"); k != std::string_view::npos;
       k = line.find_first_of("Ss", k + 1)) {
    const std::string_view after = line.substr(k + 1);
    if (!after.empty() && (is_ascii_digit(after[0]) || after[0] == '_')) return true;
    if (subscript_digit(after) >= 0) return true;
  }
  return false;
}

OperationsRead read_operations(std::string_view line, std::size_t rows) {
  OperationsRead read;
  std::size_t start = 0;
  while (start <= line.size()) {
    const std::size_t end = std::min(line.find(';', start), line.size());
    const std::string_view typed = trimmed(line.substr(start, end - start));
    start = end + 1;
    if (typed.empty()) continue;
    auto [op, problem] = read_operation(typed, rows);
    if (problem != Problem::kNone) {
      read.operations.clear();
      read.refusal.problem = RowRead::Problem::kOperation;
      read.refusal.operation_problem = problem;
      read.refusal.token = std::string(typed);
      read.refusal.required_length = rows;
      return read;
    }
    read.operations.push_back(std::move(op));
  }
  return read;
}
