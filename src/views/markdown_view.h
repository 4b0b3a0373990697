#ifndef MATCALC_VIEWS_MARKDOWN_VIEW_H_
#define MATCALC_VIEWS_MARKDOWN_VIEW_H_

#include "views/document_view.h"

// The run in Markdown for notes apps and repositories: the command and its
// stages as headings, each step's sentence as a paragraph, each matrix as a
// $$ block holding a pmatrix (TeX math as KaTeX reads it), the result after a
// rule.
class MarkdownView : public DocumentView {
 public:
  explicit MarkdownView(std::ostream& out) : DocumentView(out) {}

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
  void write_paragraph(std::string_view before, std::string_view text, std::string_view after);
  // The step's label and sentence, its notation in math, a note where the
  // console does not show it, and the matrix after it.
  void show_step(const RowOperation& op, bool console, const Matrix& m) override;
  // The matrix in parentheses, with the rule of an augmented matrix; in a
  // box where it is a result.
  void write_matrix(const Matrix& m, bool framed);
};

#endif  // MATCALC_VIEWS_MARKDOWN_VIEW_H_
