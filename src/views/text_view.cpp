/*
 * Writes a run to an output stream as plain console text, one handler per kind of event, with the
 * sentences coming from the word functions. Handlers of the dialogue write in each mode, while
 * those of steps and results first ask part_ whether to write. CommandChosen stores the command
 * and the route that InputComplete and the row steps read later, so it has to arrive before them.
 * Matrices go through the two show functions, whose leading and trailing line ends give the output
 * its spacing, so a handler that calls one adds no blank lines around it.
 */
#include "views/text_view.h"

#include "commands/catalogue.h"
#include "elimination/linear_system.h"
#include "rational/rational_text.h"
#include "views/console_text.h"
#include "words/check_words.h"
#include "words/eigen_words.h"
#include "words/event_words.h"
#include "words/polynomial_words.h"
#include "words/refusal_words.h"
#include "words/result_words.h"
#include "words/step_words.h"

namespace {

// The menu's line: every command's text in single quotes, in order,
// separated by one space.
std::string menu_line() {
  std::string line;
  for (const CommandEntry& entry : catalogue()) {
    // The blank goes before each entry but the first, so the line does not end in one.
    if (!line.empty()) line += ' ';
    line.append(1, '\'').append(entry.text).append(1, '\'');
  }
  return line;
}

// The introduction of a run, line by line ("" for an empty line): the
// banner, how matrices are typed, the question and the menu line.
std::vector<std::string> intro_lines() {
  return {kBanner,
          "",
          "a matrixok bevitele (egesz szam, tort vagy tizedes tort)",
          "",
          "1 2 3      2/2 4/2 6/2",
          "4 5 6      4/1 5/1 6/1",
          "7 8 9      7/1 8/1 9/1",
          "end        end",
          "",
          kMenuQuestion,
          menu_line(),
          ""};
}

}  // namespace

void TextView::on(const Intro&) {
  // Not gated by part_: the introduction belongs to the dialogue, which is written in each mode.
  for (const std::string& line : intro_lines()) out_ << line << std::endl;
}

void TextView::on(const UnknownCommand&) {
  out_ << std::endl << kUnknownCommand << std::endl << std::endl;
}

void TextView::on(const PromptShown& e) {
  const auto& [prompt, step] = e;
  // A step's prompt follows the blank line that ends the step before.
  if (prompt != Prompt::kStepMatrix) out_ << std::endl;
  out_ << prompt_text(prompt, step) << std::endl;
}

void TextView::on(const RowRefused& e) {
  out_ << row_problem_text(e.read) << std::endl << kTypeRowAgain << std::endl;
}

// Writes nothing, but must come before InputComplete and the first RowStep. Until then the members
// hold their defaults, kGauss and kScaled, and the spacing and the step sentences would follow
// those.
void TextView::on(const CommandChosen& e) {
  command_ = e.command;
  route_ = e.route;
}

// The console text leaves a matrix alone when it is read; a display comes with the events that
// show one.
void TextView::on(const MatrixRead&) {}

void TextView::on(const InputComplete&) {
  // Without steps there is nothing to set apart from the input, so the blank lines are left out
  // too.
  if (!steps_shown()) return;
  out_ << std::endl;
  // Gauss, and the commands that start as it does, leave one more empty
  // line before their first step.
  switch (command_) {
    case Command::kGauss:
    case Command::kDeterminant:
    case Command::kRank:
    case Command::kKernel:
    case Command::kEigen:
    case Command::kCheck:
      out_ << std::endl;
      break;
    default:
      break;
  }
}

void TextView::on(const HeadingShown& e) {
  const auto& [heading, m] = e;
  if (!steps_shown()) return;
  if (heading == Heading::kTimesA || heading == Heading::kTimesS) {
    // These stand on the line that the matrix display starts by ending.
    out_ << std::endl << text_of(heading);
  } else {
    out_ << text_of(heading) << std::endl;
  }
  // A heading may come without a matrix, and then only its words are written.
  if (m) {
    show(*m);
  }
}

template <typename M>
void TextView::on(const RowStep<M>& e) {
  // Asks step_shown rather than steps_shown: a step whose console flag is false appears only under
  // kAllSteps.
  if (!step_shown(e.console)) return;
  // Refills the member instead of making a new line for each step, so its storage is reused. The
  // wording depends on the route stored by CommandChosen.
  fill_console_step_line(route_, e.op, step_line_);
  write_step_line(step_line_);
  write_notation(e.op);
  show(e.m);
}

// The template's body stands in this source file, so both matrix types are instantiated here for
// callers in other files to link against.
template void TextView::on(const RowStep<Matrix>& e);
template void TextView::on(const RowStep<QuadraticMatrix>& e);

void TextView::on(const DeterminantMultiplier& e) {
  const auto& [multiplier] = e;
  if (!steps_shown()) return;
  out_ << multiplier_sentence(multiplier) << std::endl;
}

void TextView::on(const ZeroColumn& e) {
  const auto& [column] = e;
  if (!steps_shown()) return;
  out_ << zero_column_sentence(column) << std::endl;
}

void TextView::on(const DeterminantValue& e) {
  const auto& [value] = e;
  if (!steps_shown()) return;
  out_ << determinant_sentence(value) << std::endl;
}

void TextView::on(const RankFound& e) {
  const auto& [rank] = e;
  if (!steps_shown()) return;
  out_ << rank_sentence(rank) << std::endl;
}

void TextView::on(const BasisFound& e) {
  const auto& [basis] = e;
  if (!steps_shown()) return;
  out_ << basis_heading(basis.of) << std::endl;
  // The lines are written one at a time as they are made, without collecting them in a vector
  // first.
  for_each_basis_line(basis, [this](const std::string& line) { out_ << line << std::endl; });
}

void TextView::write_lines(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) out_ << line << std::endl;
}

void TextView::on(const CharacteristicMatrix& e) {
  if (!steps_shown()) return;
  out_ << kCharacteristicHeading << std::endl;
  write_lines(characteristic_matrix_lines(e.m));
}

void TextView::on(const DeterminantWorked& e) {
  if (steps_shown()) write_lines(determinant_work_lines(e.work));
}

void TextView::on(const PolynomialFound& e) {
  if (steps_shown()) write_lines(polynomial_lines(e.p, e.n, e.minus_trace, e.derived));
}

void TextView::on(const RootSearchBegun& e) {
  if (steps_shown()) write_lines(root_search_lines(e.search));
}

void TextView::on(const RootDivided& e) {
  if (steps_shown()) write_lines(root_division_lines(e.name, e.division));
}

void TextView::on(const LeftoverLooked& e) {
  if (steps_shown()) write_lines(leftover_lines(e.leftover));
}

void TextView::on(const FreeUnknowns& e) {
  if (steps_shown()) write_lines({free_unknowns_sentence(e.columns, e.shift)});
}

void TextView::on(const RootsSplit& e) {
  const auto& [split, console] = e;
  // Unlike a row step, a split whose console flag is false stays silent under kAllSteps too.
  if (!steps_shown() || !console) return;
  out_ << factors_sentence(split) << std::endl;
}

void TextView::on(const RestFactored& e) {
  if (steps_shown()) out_ << factor_step_sentence(e.step.polynomial, e.step.factors) << std::endl;
}

void TextView::on(const EigenvalueFound& e) {
  const auto& [root] = e;
  if (!steps_shown()) return;
  out_ << eigenvalue_sentence(root) << std::endl
       << shifted_matrix_name(root.value) << ':' << std::endl;
}

void TextView::on(const FieldEigenvalueFound& e) {
  const auto& [value, multiplicity, conjugate] = e;
  if (!steps_shown()) return;
  out_ << field_eigenvalue_sentence(value, multiplicity) << std::endl;
  // For a value marked as a conjugate only the sentence is written, without the label that would
  // introduce a shifted matrix.
  if (!conjugate) out_ << shifted_matrix_name(value) << ':' << std::endl;
}

void TextView::on(const FieldHeadingShown& e) {
  if (!steps_shown()) return;
  out_ << text_of(e.heading) << std::endl;
  show(e.m);
}

void TextView::on(const FieldResultShown& e) {
  if (!steps_shown()) return;
  // The event names no result of its own, so the label is fixed to the kernel's.
  out_ << text_of(Result::kKernel) << std::endl;
  show(e.m);
}

void TextView::on(const FieldBasisFound& e) {
  if (steps_shown()) write_lines(field_basis_lines(e.value, e.vectors, e.conjugates));
}

void TextView::on(const Diagonalization& e) {
  const auto& [verdict, p, d, field_p, field_d] = e;
  if (!steps_shown()) return;
  // There are three outcomes, tried in this order: P and D over a quadratic field, no complete
  // pair at all, and P and D with rational entries. Each pair counts only when both of its
  // matrices are present, which also makes the dereferences below valid.
  if (field_p && field_d) {
    write_lines(field_verdict_lines(verdict));
    out_ << kMatrixPLabel << std::endl;
    show(*field_p);
    out_ << kMatrixDLabel << std::endl;
    show(*field_d);
    return;
  }
  // Without both matrices the verdict's own lines are the whole answer.
  if (!p || !d) {
    write_lines(verdict_lines(verdict));
    return;
  }
  out_ << kDiagonalizable << std::endl << kMatrixPLabel << std::endl;
  show(*p);
  out_ << kMatrixDLabel << std::endl;
  show(*d);
}

void TextView::on(const RanksFound& e) {
  const auto& [ranks] = e;
  if (!steps_shown()) return;
  out_ << ranks_sentence(ranks) << std::endl << text_of(ranks.verdict) << std::endl;
}

void TextView::on(const SolutionFound& e) {
  const auto& [solution] = e;
  if (!steps_shown()) return;
  out_ << kSolutionHeading << std::endl;
  for (std::size_t j = 0; j < solution.size(); ++j) {
    // The index passed on counts from zero, as the solution's entries do.
    out_ << unknown_sentence(j, solution[j]) << std::endl;
  }
  const VectorForm form = vector_form(solution);
  // The vector form adds something only where the solution has directions; otherwise the lines of
  // the unknowns already say it all.
  if (!form.directions.empty()) out_ << vector_form_sentence(form) << std::endl;
}

void TextView::on(const MessageShown& e) {
  const auto& [message] = e;
  if (!steps_shown()) return;
  out_ << text_of(message) << std::endl;
}

void TextView::on(const ResultShown& e) {
  const auto& [result, m] = e;
  if (!steps_shown()) return;
  out_ << text_of(result) << std::endl;
  // The inverse is the right half of the matrix shown just before.
  if (result == Result::kInverse) return;
  show(m);
}

void TextView::on(const StepChecked& e) {
  const auto& [step, check, m] = e;
  if (!steps_shown()) return;
  // The verdict comes first, then the lines of its check, then a blank line that parts this step
  // from what follows. The matrix in the event is not displayed.
  out_ << step_verdict_line(step, check.verdict) << std::endl;
  for (const std::string& line : check_lines(check)) out_ << line << std::endl;
  out_ << std::endl;
}

void TextView::on(const ChainChecked& e) {
  const auto& [summary] = e;
  if (!steps_shown()) return;
  for (const std::string& line : summary_lines(summary)) out_ << line << std::endl;
}

void TextView::write_notation(const RowOperation& op) {
  // Called for each step shown, between its sentence and its matrix; without the notation flag it
  // leaves no trace, not even an empty line.
  if (!notation_) return;
  std::string line = "  ";
  append_operation(line, op, kPlainText);
  out_ << line << std::endl;
}

// A piece takes one of three ways: words go out as they stand, a rational number marked as a cell
// goes through write_cell, and other numbers are written as plain text without padding.
void TextView::write_step_line(const ConsoleStepLine& line) {
  for (const SentencePiece& piece : line.sentence) {
    if (!is_number(piece)) {
      out_ << piece.text;
      continue;
    }
    // Null when the piece holds a plain rational number, which rational_in then supplies below.
    const Quadratic* field = quadratic_in(piece);
    // A field number without a root part is written as its rational part, so it gets the same cell
    // as an ordinary entry.
    if (piece.cell && (!field || is_rational(*field))) {
      write_cell(out_, field ? field->a : *rational_in(piece));
      continue;
    }
    std::string number;
    append_piece(number, piece, kPlainText);
    // A number with a root has no cell: a blank parts it from the words
    // after, as a cell's padding does.
    if (piece.cell) number += ' ';
    out_ << number;
  }
  out_ << line.end << std::endl;
}

void TextView::show(const Matrix& m) {
  out_ << std::endl;
  const std::size_t columns = column_count(m);
  for (const Row& row : m.rows) {
    // The formatter runs only for a row whose text is not yet known, so between two steps usually
    // just the changed row is formatted. It returns 0 as the width because only the text is used
    // here.
    const std::string& line = row_text(row, [columns](std::string& text, const Row& r) {
                                append_row_display(text, r, columns);
                                return std::size_t{0};
                              }).text;
    // An unformatted write puts the row out as it is, whatever width or fill the stream has been
    // set to.
    out_.write(line.data(), static_cast<std::streamsize>(line.size())) << std::endl;
  }
  out_ << std::endl << std::endl;
}

void TextView::show(const QuadraticMatrix& m) {
  out_ << std::endl;
  // The rows are not taken from the kept texts but made anew for each display: the columns are
  // aligned over the whole matrix, so one changed entry can shift the other rows.
  write_lines(table_lines(field_entry_texts(m), 0));
  out_ << std::endl << std::endl;
}

void TextView::on(const SignOff&) {
  // With the dialogue alone, the run ends without this closing line.
  if (!steps_shown()) return;
  out_ << std::endl << "R.Ko." << std::endl;
}
