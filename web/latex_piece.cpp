#include "web/latex_piece.h"

#include <cassert>
#include <sstream>
#include <streambuf>
#include <string_view>
#include <variant>

#include "dialogue/console.h"
#include "views/document_view.h"
#include "views/json_view.h"
#include "views/markup.h"
#include "web/kept_output.h"

namespace {

// Counts the lines that a JsonView writes, steps apart from the rest, and
// keeps nothing else of them.
class LineCounter : public std::streambuf {
 public:
  std::size_t steps() const { return steps_; }
  std::size_t others() const { return others_; }

 protected:
  int_type overflow(int_type c) override {
    if (c != traits_type::eof()) {
      const char byte = traits_type::to_char_type(c);
      xsputn(&byte, 1);
    }
    return traits_type::not_eof(c);
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    for (const char c : std::string_view(s, static_cast<std::size_t>(n))) {
      if (c == '\n') {
        ++(head_ == kStepLineStart ? steps_ : others_);
        head_.clear();
      } else if (head_.size() < kStepLineStart.size()) {
        head_ += c;
      }
    }
    return n;
  }

 private:
  std::string head_;  // the first bytes of the line being written
  std::size_t steps_ = 0;
  std::size_t others_ = 0;
};

// Keeps what is written while `keep` is on.
class KeepWhile : public std::streambuf {
 public:
  explicit KeepWhile(std::string& to) : to_(to) {}
  bool keep = false;

 protected:
  int_type overflow(int_type c) override {
    if (c != traits_type::eof() && keep) to_ += traits_type::to_char_type(c);
    return traits_type::not_eof(c);
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    if (keep) to_.append(s, static_cast<std::size_t>(n));
    return n;
  }

 private:
  std::string& to_;
};

// Thrown by the report once the piece is whole, to end the run there.
struct PieceWhole {};

// Numbers each event by the JSON lines that it writes, and lets the LaTeX
// piece view's output through for the one whose line is the key's, and for
// the determinant's lines that follow a step, as the document keeps them
// with it.
class PieceReport : public Report {
 public:
  PieceReport(PieceKey key, std::string& latex)
      : key_(key),
        kept_(latex),
        json_out_(&counter_),
        latex_out_(&kept_),
        json_(json_out_),
        latex_(latex_out_, kLatexPieceMarkup) {}

  void take(const Event& event) override {
    const bool follows_step = std::holds_alternative<DeterminantMultiplier>(event);
    if (kept_.keep && !follows_step) throw PieceWhole{};
    json_.take(event);
    json_out_.flush();
    const std::size_t count = key_.step ? counter_.steps() : counter_.others();
    // Once kept, the piece ends at the next event but a determinant's line.
    if (count >= key_.ordinal) kept_.keep = true;
    latex_.take(event);
    latex_out_.flush();
  }

 private:
  PieceKey key_;
  LineCounter counter_;
  KeepWhile kept_;
  std::ostream json_out_;
  std::ostream latex_out_;
  JsonView json_;
  DocumentView latex_;
};

}  // namespace

std::string latex_piece(const std::string& input, PieceKey key, Route route) {
  assert(key.ordinal >= 1);
  std::string latex;
  PieceReport report(key, latex);
  try {
    std::istringstream in(input);
    run_session(in, report, route);
  } catch (const PieceWhole&) {
  }
  return latex;
}
