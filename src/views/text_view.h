#ifndef MATCALC_VIEWS_TEXT_VIEW_H_
#define MATCALC_VIEWS_TEXT_VIEW_H_

#include <ostream>

#include "report/report.h"
#include "views/matrix_view.h"

// The console text: the dialogue and every step, each line ended with a
// newline and a flush, matrices in padded columns.
class TextView : public MatrixView {
 public:
  enum class Part {
    kAll,           // the whole run
    kAllSteps,      // the whole run and also the steps that it does silently
    kDialogueOnly,  // introduction, prompts, refused lines and unknown commands
  };

  explicit TextView(std::ostream& out, Part part = Part::kAll) : out_(out), part_(part) {}

  void intro() override;
  void unknown_command() override;
  void prompt(Prompt prompt) override;
  void row_refused(const std::string& message) override;
  void command(Command command) override;
  void show_matrix_read(const Matrix& m) override;
  void input_complete() override;
  void show_heading(Heading heading, const Matrix* m) override;
  void show_scaling(std::size_t row, const Rational& factor, const Matrix& m,
                    bool console) override;
  void show_elimination(std::size_t changed, const Rational& factor, std::size_t pivot,
                        const Matrix& m, bool console) override;
  void show_exchange(std::size_t row, std::size_t other, const Matrix& m, bool console) override;
  void show_factor_out(std::size_t row, const Rational& factor, const Matrix& m) override;
  void show_addition(std::size_t changed, const Rational& factor, std::size_t pivot,
                     const Matrix& m) override;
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
  bool steps_shown() const { return part_ != Part::kDialogueOnly; }
  bool step_shown(bool console) const {
    return part_ == Part::kAllSteps || (console && part_ == Part::kAll);
  }
  // The step's words with the factor as its cell, and a line end.
  void write_step_line(const StepWords& words, const Rational& factor);
  // The matrix display: a line end, a line of cells per row, two line ends.
  void show(const Matrix& m);

  std::ostream& out_;
  Part part_;
  Command command_ = Command::kGauss;
};

#endif  // MATCALC_VIEWS_TEXT_VIEW_H_
