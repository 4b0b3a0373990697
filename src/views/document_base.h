#ifndef MATCALC_VIEWS_DOCUMENT_BASE_H_
#define MATCALC_VIEWS_DOCUMENT_BASE_H_

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

#include "commands/catalogue.h"
#include "views/matrix_view.h"
#include "words/event_words.h"
#include "words/notation.h"

// A document being written a line at a time: the line being built, and the
// stream it goes to.
struct DocumentLines {
  explicit DocumentLines(std::ostream& to) : out(to) {}

  // Writes line and a line end, and empties line.
  void flush() {
    out.write(line.data(), static_cast<std::streamsize>(line.size())) << std::endl;
    line.clear();
  }
  // Writes out what line holds once it is long, the line going on, so that
  // a line of hundreds of megabytes is never held whole.
  void write_if_long() {
    if (line.size() < (std::size_t{1} << 16)) return;
    out.write(line.data(), static_cast<std::streamsize>(line.size()));
    line.clear();
  }
  // Writes text and a line end.
  void write(std::string_view text) {
    out.write(text.data(), static_cast<std::streamsize>(text.size())) << std::endl;
  }

  std::ostream& out;
  std::string line;  // reused, so that rows cost no allocation
};

// The common ground of the views that write a document for a reader or a
// program (the LaTeX and Markdown document, JSON): the dialogue is not
// theirs, and the prompt names the matrix that is read after it. Only
// numbers that passed the row reader and the program's own texts reach the
// document.
template <typename View>
class DocumentBase : public MatrixView<View> {
 public:
  void on(const PromptShown& e) {
    prompt_ = e.prompt;
    step_ = e.step;
  }
  // The dialogue's own kinds.
  template <typename E>
  requires one_of<E, UnknownCommand, RowRefused, InputComplete>
  void on(const E&) {}

  // Every step, over the rationals or a quadratic field, for the views
  // that write all steps alike in View::show_step(op, console, m).
  template <typename M>
  void on(const RowStep<M>& e) {
    static_cast<View&>(*this).show_step(e.op, e.console, e.m);
  }

 protected:
  explicit DocumentBase(std::ostream& out) : lines_(out) {}

  void flush_line() { lines_.flush(); }
  void write_if_long() { lines_.write_if_long(); }
  void write_line(std::string_view text) { lines_.write(text); }

  // What a document needs to know of the run so far (the command, whether
  // the matrix is widened, the phase whose title is due), for rule_after
  // and take_phase_title: a view that uses them calls these from its on()
  // for CommandChosen, HeadingShown and FieldHeadingShown, and ResultShown.
  void follow_command(Command command) {
    command_ = command;
    widened_ = false;
    phase_title_ = nullptr;
  }
  void follow_heading(Heading heading) {
    if (heading == Heading::kWidened) widened_ = true;
    if (heading == Heading::kTInverse) widened_ = false;
    phase_title_ = document_phase_title(heading);
  }
  void follow_result() {
    widened_ = false;
    phase_title_ = nullptr;
  }
  // The title of the phase whose first step comes next, once: null after it
  // has been taken and where the headings name the phase themselves.
  const char* take_phase_title() { return std::exchange(phase_title_, nullptr); }
  // The number of columns left of a vertical rule in m: the A of [A | b]
  // throughout a system, of [A | I] and [T | I] from the widening on; 0 for
  // no rule.
  std::size_t rule_after(const Matrix& m) const {
    const std::size_t columns = column_count(m);
    if (widened_ && columns == 2 * m.rows.size()) return m.rows.size();
    if (entry_of(command_).augmented && columns >= 2) return columns - 1;
    return 0;
  }

  DocumentLines lines_;
  std::string& line_ = lines_.line;  // the line being built
  Prompt prompt_ = Prompt::kMatrix;
  std::size_t step_ = 0;  // the step whose matrix the prompt asks for

 private:
  Command command_ = Command::kGauss;
  bool widened_ = false;
  const char* phase_title_ = nullptr;
};

#endif  // MATCALC_VIEWS_DOCUMENT_BASE_H_
