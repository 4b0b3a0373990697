// Feeds arbitrary bytes to a whole run as its standard input; the first byte
// picks the view (console text, LaTeX, Markdown, JSON). Beside the
// sanitizers' findings and libFuzzer's time-out, every run must hold:
// - every byte written is printable ASCII or a line feed, except that the
//   documents (LaTeX, Markdown, JSON) may also hold the program's own
//   characters beyond ASCII (accented letters, the notation's symbols) as
//   valid UTF-8; nothing typed reaches them undecoded;
// - a second run on the same input writes the same bytes;
// - where an inversion succeeded, the inverse read back from the console text
//   times the matrix as read is exactly the identity;
// - every kernel vector reported, times the matrix as read, is exactly 0.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "main/console.h"
#include "matrix/matrix_io.h"
#include "matrix/product.h"
#include "views/views.h"

namespace {

[[noreturn]] void fail(const char* why) {
  std::fprintf(stderr, "%s\n", why);
  std::abort();
}

// Keeps the matrix that an inversion started from, when it succeeds.
class InversionRecorder : public ReportTee {
 public:
  explicit InversionRecorder(Report& view) : ReportTee({&view}) {}

  void matrix_read(const Matrix& m) override {
    last_read_ = m;
    ReportTee::matrix_read(m);
  }
  void result(Result result, const Matrix& m) override {
    if (result == Result::kInverse) inverted_ = last_read_;
    ReportTee::result(result, m);
  }
  void basis(const Basis& basis) override {
    if (basis.of == Basis::Of::kKernel) check_kernel(basis);
    ReportTee::basis(basis);
  }

  const std::optional<Matrix>& inverted() const { return inverted_; }

 private:
  void check_kernel(const Basis& basis) const {
    for (const Row& v : basis.vectors) {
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
};

struct Written {
  std::string out;
  std::string dialogue;
  std::optional<Matrix> inverted;
};

Written run(Format format, const std::string& input) {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream dialogue;
  const std::unique_ptr<Report> view = make_report(format, out, dialogue);
  InversionRecorder recorder(*view);
  run_session(in, recorder);
  return {out.str(), dialogue.str(), recorder.inverted()};
}

// The characters beyond ASCII that the documents' own texts use.
bool own_character(char32_t c) {
  static const std::u32string kOwn = U"áéíóöőúüűÁÉÍÓÖŐÚÜŰ–†←↔·−₀₁₂₃₄₅₆₇₈₉";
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
  const std::string input(reinterpret_cast<const char*>(data) + 1, size - 1);
  const Written first = run(format, input);
  if (!printable(first.out, format != Format::kText) || !printable(first.dialogue, false)) {
    fail("a byte outside printable ASCII and the documents' own characters");
  }
  const Written second = run(format, input);
  if (first.out != second.out || first.dialogue != second.dialogue) fail("two runs differ");
  if (format == Format::kText && first.inverted) {
    check_identity(inverse_shown(first.out), *first.inverted);
  }
  return 0;
}
