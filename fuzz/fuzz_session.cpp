// Feeds arbitrary bytes to a whole run as its standard input; the first byte
// picks the view (console text, LaTeX, Markdown, JSON) and the route of
// elimination (scaled, leading ones, whole numbers). Beside the
// sanitizers' findings and libFuzzer's time-out, every run must hold:
// - every byte written is printable ASCII or a line feed, except that the
//   documents (LaTeX, Markdown, JSON) may also hold the program's own
//   characters beyond ASCII (accented letters, the notation's symbols) as
//   valid UTF-8; nothing typed reaches them undecoded;
// - a second run on the same input writes the same bytes;
// - where an inversion succeeded, the inverse read back from the console text
//   times the matrix as read is exactly the identity;
// - every kernel vector reported, times the matrix as read, is exactly 0;
// - every eigenvalue named makes A - l*I singular for the matrix A as read,
//   and, where the polynomial's integer form has a constant and a leading
//   coefficient small enough to try every fraction that could be a root, no
//   rational root is left unnamed.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "dialogue/console.h"
#include "matrix/matrix_io.h"
#include "matrix/product.h"
#include "polynomial/polynomial.h"
#include "views/views.h"

namespace {

[[noreturn]] void fail(const char* why) {
  std::fprintf(stderr, "%s\n", why);
  std::abort();
}

// Whether m, square, is singular: its own elimination, sharing nothing with
// the program's.
bool singular(Matrix m) {
  const std::size_t n = m.rows.size();
  for (std::size_t c = 0; c < n; ++c) {
    std::size_t p = c;
    while (p < n && is_zero(m.rows[p][c])) ++p;
    if (p == n) return true;
    std::swap(m.rows[p], m.rows[c]);
    for (std::size_t r = c + 1; r < n; ++r) {
      const Rational f = rational_div(m.rows[r][c], m.rows[c][c]);
      for (std::size_t j = c; j < n; ++j)
        m.rows[r][j] = rational_sub(m.rows[r][j], rational_mul(f, m.rows[c][j]));
    }
  }
  return false;
}

// The positive divisors of x, for 0 < x <= kSmallEnough.
constexpr std::int64_t kSmallEnough = 5000;
std::vector<std::int64_t> divisors(std::int64_t x) {
  std::vector<std::int64_t> found;
  for (std::int64_t d = 1; d <= x; ++d) {
    if (x % d == 0) found.push_back(d);
  }
  return found;
}

// Fails when p has a rational root a/b that is not named, trying every
// a | p(0) and b | lead of p's integer form while both are small enough.
void check_no_root_missed(const Polynomial& p, const std::vector<Rational>& named) {
  std::size_t low = 0;  // 0 as a root is divided out first
  while (low < p.coefficients.size() && is_zero(p.coefficients[low])) ++low;
  if (low == p.coefficients.size()) return;
  if (low > 0 &&
      std::none_of(named.begin(), named.end(), [](const Rational& r) { return is_zero(r); })) {
    fail("0 is an eigenvalue that was not named");
  }
  Integer d = 1;
  for (const Rational& c : p.coefficients)
    d = d * divide_exact(c.denominator, gcd(d, c.denominator));
  Integer content = 0;
  for (const Rational& c : p.coefficients)
    content = gcd(content, c.numerator * divide_exact(d, c.denominator));
  const auto integer_form = [&](const Rational& c) {
    return absolute(divide_exact(c.numerator * divide_exact(d, c.denominator), content));
  };
  const std::optional<std::int64_t> constant = to_word(integer_form(p.coefficients[low]));
  const std::optional<std::int64_t> lead = to_word(integer_form(p.coefficients.back()));
  if (!constant || !lead || *constant > kSmallEnough || *lead > kSmallEnough) return;
  for (const std::int64_t a : divisors(*constant)) {
    for (const std::int64_t b : divisors(*lead)) {
      for (const std::int64_t s : {a, -a}) {
        const Rational x = normalize(s, b);
        if (!is_zero(evaluate(p, x))) continue;
        const bool is_named = std::any_of(named.begin(), named.end(), [&](const Rational& r) {
          return is_zero(rational_sub(r, x));
        });
        if (!is_named) fail("a rational eigenvalue was not named");
      }
    }
  }
}

// Keeps the matrix that an inversion started from, when it succeeds, and
// checks the kernels and eigenvalues as they are reported.
class InversionRecorder : public ReportTee {
 public:
  explicit InversionRecorder(Report& view) : ReportTee({&view}) {}

  // The checks that wait for the end of the run.
  void finish() { check_polynomial_roots(); }

  void take(const Event& event) override {
    std::visit(overloaded{
                   [this](const MatrixRead& e) { last_read_ = e.m; },
                   [this](const ResultShown& e) {
                     if (e.result == Result::kInverse) inverted_ = last_read_;
                   },
                   [this](const BasisFound& e) {
                     if (e.basis.of == Basis::Of::kKernel) check_kernel(e.basis);
                   },
                   [this](const PolynomialFound& e) {
                     check_polynomial_roots();
                     polynomial_ = e.p;
                     named_.clear();
                   },
                   [this](const EigenvalueFound& e) { check_eigenvalue(e.root.value); },
                   [this](const FieldBasisFound& e) { check_eigenvectors(e.value, e.vectors); },
                   [](const auto&) {},
               },
               event);
    ReportTee::take(event);
  }

  const std::optional<Matrix>& inverted() const { return inverted_; }

 private:
  void check_eigenvalue(const Rational& value) {
    Matrix m = last_read_;
    for (std::size_t i = 0; i < m.rows.size(); ++i)
      m.rows[i][i] = rational_sub(m.rows[i][i], value);
    if (!singular(m)) fail("an eigenvalue named does not make A - l*I singular");
    named_.push_back(value);
  }

  // Each eigenvector over a quadratic field is not 0 and A*v = value*v
  // there.
  void check_eigenvectors(const Quadratic& value, const std::vector<QuadraticRow>& vectors) const {
    for (const QuadraticRow& v : vectors) {
      if (v.size() != column_count(last_read_)) fail("an eigenvector has the wrong length");
      bool zero = true;
      for (const Quadratic& x : v) zero = zero && is_zero(x);
      if (zero) fail("an eigenvector is 0");
      const QuadraticRow w = product(last_read_, v);
      for (std::size_t i = 0; i < v.size(); ++i) {
        if (!(w[i] == quadratic_mul(value, v[i]))) fail("A*v is not l*v for an eigenvector");
      }
    }
  }

  void check_polynomial_roots() {
    if (polynomial_) check_no_root_missed(*polynomial_, named_);
    polynomial_.reset();
  }

  void check_kernel(const Basis& basis) const {
    for (std::size_t k = 0; k < basis.dimension; ++k) {
      const Row v = basis.vector(k);
      if (v.size() != column_count(last_read_)) fail("a kernel vector has the wrong length");
      for (const Row& row : last_read_.rows) {
        Rational sum;
        for (std::size_t j = 0; j < v.size(); ++j)
          sum = rational_add(sum, rational_mul(row[j], v[j]));
        if (!is_zero(sum)) fail("a kernel vector times the matrix is not 0");
      }
    }
  }

  Matrix last_read_;
  std::optional<Matrix> inverted_;
  std::optional<Polynomial> polynomial_;
  std::vector<Rational> named_;
};

struct Written {
  std::string out;
  std::string dialogue;
  std::optional<Matrix> inverted;
};

Written run(Format format, Route route, const std::string& input) {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream dialogue;
  const std::unique_ptr<Report> view = make_report(format, out, dialogue);
  InversionRecorder recorder(*view);
  run_session(in, recorder, route);
  recorder.finish();
  return {out.str(), dialogue.str(), recorder.inverted()};
}

// The characters beyond ASCII that the documents' own texts use.
bool own_character(char32_t c) {
  static const std::u32string kOwn = U"áéíóöőúüűÁÉÍÓÖŐÚÜŰ–†←↔·−×√₀₁₂₃₄₅₆₇₈₉";
  return kOwn.find(c) != std::u32string::npos;
}

// Printable ASCII and line feeds; with `document`, also the program's own
// characters as valid UTF-8.
bool printable(const std::string& text, bool document) {
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte == '\n' || (byte >= 0x20 && byte <= 0x7e)) {
      ++i;
      continue;
    }
    if (!document) return false;
    const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 0;
    if (length == 0 || i + length > text.size()) return false;
    char32_t c = byte & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      c = (c << 6) | (next & 0x3F);
    }
    if (!own_character(c)) return false;
    i += length;
  }
  return true;
}

// The right half of the last matrix shown under "Jordanelem": the console
// points at it as the inverse.
Matrix inverse_shown(const std::string& text) {
  const std::size_t heading = text.rfind("Jordanelem\n\n");
  if (heading == std::string::npos) fail("an inversion succeeded without its Jordanelem matrix");
  std::istringstream lines(text.substr(heading + 12));
  Matrix shown;
  for (std::string line; std::getline(lines, line) && !line.empty();) {
    RowRead read = read_row(line, 0);
    if (!read.ok()) fail("a matrix row of the console does not read back");
    const std::size_t n = read.row.size() / 2;
    shown.rows.emplace_back(read.row.begin() + static_cast<std::ptrdiff_t>(n), read.row.end());
  }
  return shown;
}

void check_identity(const Matrix& inverse, const Matrix& typed) {
  const std::optional<Matrix> product = matrix_product(inverse, typed);
  if (!product || product->rows.size() != typed.rows.size()) fail("the inverse has the wrong size");
  for (std::size_t i = 0; i < product->rows.size(); ++i) {
    if (product->rows[i].size() != typed.rows.size()) fail("the inverse has the wrong size");
    for (std::size_t j = 0; j < product->rows[i].size(); ++j) {
      const Rational& e = product->rows[i][j];
      const bool expected = i == j ? e.numerator == e.denominator : is_zero(e);
      if (!expected) fail("the inverse times the matrix is not the identity");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const auto format = static_cast<Format>(data[0] % 4);
  const auto route = static_cast<Route>(data[0] / 4 % 3);
  const std::string input(reinterpret_cast<const char*>(data) + 1, size - 1);
  const Written first = run(format, route, input);
  if (!printable(first.out, format != Format::kText) || !printable(first.dialogue, false)) {
    fail("a byte outside printable ASCII and the documents' own characters");
  }
  const Written second = run(format, route, input);
  if (first.out != second.out || first.dialogue != second.dialogue) fail("two runs differ");
  if (format == Format::kText && first.inverted) {
    check_identity(inverse_shown(first.out), *first.inverted);
  }
  return 0;
}
