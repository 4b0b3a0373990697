#ifndef MATCALC_VIEWS_DOCUMENT_VIEW_H_
#define MATCALC_VIEWS_DOCUMENT_VIEW_H_

#include <ostream>
#include <string>

#include "report/report.h"
#include "views/matrix_view.h"

// The common ground of the views that write a document for a reader or a
// program (LaTeX, Markdown, JSON): the dialogue is not theirs, and the
// prompt names the matrix that is read after it. Only numbers that passed
// the row reader and the program's own texts reach the document.
class DocumentView : public MatrixView {
 public:
  void unknown_command() override {}
  void prompt(Prompt prompt) override { prompt_ = prompt; }
  void row_refused(const std::string&) override {}
  void input_complete() override {}

 protected:
  explicit DocumentView(std::ostream& out) : out_(out) {}

  // Writes line_ and a line end, and empties line_.
  void flush_line() {
    out_.write(line_.data(), static_cast<std::streamsize>(line_.size())) << std::endl;
    line_.clear();
  }
  // Writes text and a line end.
  void write_line(std::string_view text) {
    out_.write(text.data(), static_cast<std::streamsize>(text.size())) << std::endl;
  }

  std::ostream& out_;
  std::string line_;  // the line being built; reused, so rows cost no allocation
  Prompt prompt_ = Prompt::kMatrix;
};

#endif  // MATCALC_VIEWS_DOCUMENT_VIEW_H_
