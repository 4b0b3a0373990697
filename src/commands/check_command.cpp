// The command that checks a student's own row operations.

#include <utility>
#include <vector>

#include "check/step_check.h"
#include "commands/commands.h"
#include "commands/read_matrix.h"

void run_check(std::istream& in, Report& report, Route) {
  const Matrix start = ask_for_matrix(in, report, Prompt::kStartMatrix);
  report.take(InputComplete{});
  if (start.rows.empty()) {
    report.take(MessageShown{Message::kNoRows});
    return;
  }
  // Each step is compared with the last matrix that was not refused for
  // its shape, so that one slip leaves the rest of the work checked; the
  // final form is the last matrix typed, the one the student ended with.
  Matrix current = start;
  Matrix last = start;
  CheckSummary summary;
  std::size_t step = 1;
  for (;; ++step) {
    report.take(PromptShown{Prompt::kStepMatrix, step});
    Matrix typed;
    std::vector<TypedOperation> operations;
    read_step(in, report, current.rows.size(), typed, operations);
    if (typed.rows.empty()) {
      // The chain ended where a step had begun: its operations have no
      // matrix to be checked against, and the student should know.
      if (!operations.empty()) report.take(MessageShown{Message::kUnusedOperations});
      break;
    }
    const StepCheck check = operations.empty() ? check_step(current, typed)
                                               : check_typed_step(current, operations, typed);
    report.take(StepChecked{step, check, typed});
    if (check.verdict == StepCheck::Verdict::kWrong) summary.wrong_steps.push_back(step);
    if (check.verdict == StepCheck::Verdict::kLikelyWrong)
      summary.likely_wrong_steps.push_back(step);
    last = typed;
    if (check.reason != StepCheck::Reason::kShape) current = std::move(typed);
  }
  if (step == 1) {
    report.take(MessageShown{Message::kNoSteps});
    return;
  }
  summary.steps = step - 1;
  summary.final_form = form_of(last);
  report.take(ChainChecked{summary});
  if (summary.wrong_steps.empty() && summary.likely_wrong_steps.empty()) return;
  const Matrix reduced = reduced_row_echelon(start);
  report.take(ResultShown{Result::kCheck, reduced});
}
