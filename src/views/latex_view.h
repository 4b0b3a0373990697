#ifndef MATCALC_VIEWS_LATEX_VIEW_H_
#define MATCALC_VIEWS_LATEX_VIEW_H_

#include "views/document_view.h"

// A complete LaTeX document of the run, for pdflatex with the base and the
// recommended packages only: the command as a section, its stages as
// subsections, each step's sentence and the matrix after it in display math,
// the result framed. A matrix wider than the text is scaled down to fit.
class LatexView : public DocumentView {
 public:
  explicit LatexView(std::ostream& out) : DocumentView(out) {}

  void intro() override;
  void command(Command command) override;
  void show_matrix_read(const Matrix& m) override;
  void show_heading(Heading heading, const Matrix* m) override;
  void determinant_multiplier(const Rational& multiplier) override;
  void zero_column(std::size_t column) override;
  void determinant(const Rational& value) override;
  void rank(const RankLine& rank) override;
  void basis(const Basis& basis) override;
  void characteristic_polynomial(const Polynomial& p) override;
  void root_split(const RootSplit& split) override;
  void eigenvalue(const RationalRoot& root) override;
  void show_diagonalization(const Matrix* p, const Matrix* d) override;
  void message(Message message) override;
  void show_result(Result result, const Matrix& m) override;
  void ranks(const Ranks& ranks) override;
  void solution(const Solution& solution) override;
  void sign_off() override;

 private:
  // The step's label and sentence, its notation in math, a note where the
  // console does not show it, and the matrix after it.
  void show_step(const RowOperation& op, bool console, const Matrix& m) override;
  void write_text_line(std::string_view before, std::string_view text, std::string_view after);
  // Ends line_ with body_ as math, then space and after, and writes it.
  // width is the widest number's in body_.
  void write_inline_math(std::string_view space, std::size_t width, std::string_view after);
  void write_matrix(const Matrix& m, bool framed);
  // Writes rows of math, each ended by a newline in text.
  void write_math(std::string_view text);

  std::string body_;  // the rows of the matrix being written
};

#endif  // MATCALC_VIEWS_LATEX_VIEW_H_
