#ifndef MATCALC_VIEWS_TEXT_VIEW_H_
#define MATCALC_VIEWS_TEXT_VIEW_H_

#include <ostream>
#include <string>
#include <vector>

#include "views/matrix_view.h"
#include "words/step_words.h"

// The console text: the dialogue and every step, each line ended with a
// newline and a flush, matrices in padded columns.
class TextView : public MatrixView<TextView> {
 public:
  enum class Part {
    kAll,           // the whole run
    kAllSteps,      // the whole run and also the steps that it does silently
    kDialogueOnly,  // introduction, prompts, refused lines and unknown commands
  };

  // With notation, each step's sentence is followed by its notation in
  // ASCII, two blanks in: "  S2 <- S2 - 3*S1".
  explicit TextView(std::ostream& out, Part part = Part::kAll, bool notation = false)
      : out_(out), part_(part), notation_(notation) {}

  void on(const Intro& e);
  void on(const UnknownCommand& e);
  void on(const PromptShown& e);
  void on(const RowRefused& e);
  void on(const CommandChosen& e);
  void on(const MatrixRead& e);
  void on(const InputComplete& e);
  void on(const HeadingShown& e);
  // M is a Matrix or a QuadraticMatrix.
  template <typename M>
  void on(const RowStep<M>& e);
  void on(const DeterminantMultiplier& e);
  void on(const ZeroColumn& e);
  void on(const DeterminantValue& e);
  void on(const RankFound& e);
  void on(const BasisFound& e);
  void on(const CharacteristicMatrix& e);
  void on(const DeterminantWorked& e);
  void on(const PolynomialFound& e);
  void on(const RootSearchBegun& e);
  void on(const RootDivided& e);
  void on(const RootsSplit& e);
  void on(const RestFactored& e);
  void on(const LeftoverLooked& e);
  void on(const FreeUnknowns& e);
  void on(const EigenvalueFound& e);
  void on(const FieldEigenvalueFound& e);
  void on(const FieldHeadingShown& e);
  void on(const FieldResultShown& e);
  void on(const FieldBasisFound& e);
  void on(const Diagonalization& e);
  void on(const MessageShown& e);
  void on(const ResultShown& e);
  void on(const RanksFound& e);
  void on(const SolutionFound& e);
  void on(const StepChecked& e);
  void on(const ChainChecked& e);
  void on(const SignOff& e);

  // Only the console text with every step shows the steps done silently.
  bool shows_hidden_steps() const override { return part_ == Part::kAllSteps; }

 private:
  bool steps_shown() const { return part_ != Part::kDialogueOnly; }
  bool step_shown(bool console) const {
    return part_ == Part::kAllSteps || (console && part_ == Part::kAll);
  }
  // The step's notation line, where asked for.
  void write_notation(const RowOperation& op);
  // The step's sentence, each number marked as a cell written as the
  // matrix's entries are, and the line's end.
  void write_step_line(const ConsoleStepLine& line);
  // Each line and a line end; the handlers make the lines only where steps
  // are shown, as making them may cost more than the computation.
  void write_lines(const std::vector<std::string>& lines);
  // The matrix display: a line end, a line of cells per row, two line ends.
  void show(const Matrix& m);
  // A matrix over a quadratic field, as the same display with its entries
  // in columns, right-aligned, three blanks apart ("1 + sqrt(2)   1").
  void show(const QuadraticMatrix& m);

  std::ostream& out_;
  Part part_;
  bool notation_;
  Command command_ = Command::kGauss;
  Route route_ = Route::kScaled;
  ConsoleStepLine step_line_;  // the last step's, its storage kept for the next
};

#endif  // MATCALC_VIEWS_TEXT_VIEW_H_
