#ifndef MATCALC_VIEWS_MARKDOWN_VIEW_H_
#define MATCALC_VIEWS_MARKDOWN_VIEW_H_

#include "views/document_view.h"

// The run in Markdown for notes apps and repositories: the command and its
// stages as headings, each step's sentence as a paragraph, each matrix as a
// $$ block holding a pmatrix (TeX math as KaTeX reads it), the result after a
// rule.
class MarkdownView : public DocumentView<MarkdownView> {
 public:
  explicit MarkdownView(std::ostream& out) : DocumentView(out) {}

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
  friend class DocumentView<MarkdownView>;

  void write_paragraph(std::string_view before, std::string_view text, std::string_view after);
  // The step's label and sentence, its notation in math, a note where the
  // console does not show it, and the matrix after it.
  void show_step(const RowOperation& op, bool console, const Matrix& m);
  // The matrix in parentheses, with the rule of an augmented matrix; in a
  // box where it is a result.
  void write_matrix(const Matrix& m, bool framed);
};

#endif  // MATCALC_VIEWS_MARKDOWN_VIEW_H_
