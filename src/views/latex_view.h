#ifndef MATCALC_VIEWS_LATEX_VIEW_H_
#define MATCALC_VIEWS_LATEX_VIEW_H_

#include "views/document_view.h"

// A complete LaTeX document of the run, for pdflatex with the base and the
// recommended packages only: the command as a section, its stages as
// subsections, each step's sentence and the matrix after it in display math,
// the result framed. A matrix wider than the text is scaled down to fit.
class LatexView : public DocumentView<LatexView> {
 public:
  explicit LatexView(std::ostream& out) : DocumentView(out) {}

  using DocumentView::on;

  void on(const Intro& e);
  void on(const CommandChosen& e);
  void on(const MatrixRead& e);
  void on(const HeadingShown& e);
  void on(const DeterminantMultiplier& e);
  void on(const ZeroColumn& e);
  void on(const DeterminantValue& e);
  void on(const RankFound& e);
  void on(const BasisFound& e);
  void on(const PolynomialFound& e);
  void on(const RootsSplit& e);
  void on(const EigenvalueFound& e);
  void on(const Diagonalization& e);
  void on(const MessageShown& e);
  void on(const ResultShown& e);
  void on(const RanksFound& e);
  void on(const SolutionFound& e);
  void on(const SignOff& e);

 private:
  friend class DocumentView<LatexView>;

  // The step's label and sentence, its notation in math, a note where the
  // console does not show it, and the matrix after it.
  void show_step(const RowOperation& op, bool console, const Matrix& m);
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
