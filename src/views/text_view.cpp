#include "views/text_view.h"

#include "rational/rational_text.h"
#include "views/console_text.h"

void TextView::intro() {
  for (const std::string& line : intro_lines()) out_ << line << std::endl;
}

void TextView::unknown_command() { out_ << std::endl << kUnknownCommand << std::endl << std::endl; }

void TextView::prompt(Prompt prompt) { out_ << std::endl << text_of(prompt) << std::endl; }

void TextView::row_refused(const std::string& message) {
  out_ << message << std::endl << kTypeRowAgain << std::endl;
}

void TextView::command(Command command) { command_ = command; }

void TextView::show_matrix_read(const Matrix&) {}

void TextView::input_complete() {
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
      out_ << std::endl;
      break;
    default:
      break;
  }
}

void TextView::show_heading(Heading heading, const Matrix* m) {
  if (!steps_shown()) return;
  if (heading == Heading::kTimesA || heading == Heading::kTimesS) {
    // These stand on the line that the matrix display starts by ending.
    out_ << std::endl << text_of(heading);
  } else {
    out_ << text_of(heading) << std::endl;
  }
  if (m) {
    show(*m);
  }
}

void TextView::show_scaling(std::size_t row, const Rational& factor, const Matrix& m,
                            bool console) {
  if (!step_shown(console)) return;
  write_step_line(scaling_words(row), factor);
  show(m);
}

void TextView::show_elimination(std::size_t changed, const Rational& factor, std::size_t pivot,
                                const Matrix& m, bool console) {
  if (!step_shown(console)) return;
  write_step_line(elimination_words(changed, pivot), factor);
  show(m);
}

void TextView::show_exchange(std::size_t row, std::size_t other, const Matrix& m, bool console) {
  if (!step_shown(console)) return;
  out_ << exchange_sentence(row, other) << std::endl;
  show(m);
}

void TextView::show_factor_out(std::size_t row, const Rational& factor, const Matrix& m) {
  if (!steps_shown()) return;
  out_ << sentence(factor_out_words(row), plain_text(factor)) << std::endl;
  show(m);
}

void TextView::show_addition(std::size_t changed, const Rational& factor, std::size_t pivot,
                             const Matrix& m) {
  if (!steps_shown()) return;
  out_ << sentence(addition_words(changed, pivot), plain_text(factor)) << std::endl;
  show(m);
}

void TextView::determinant_multiplier(const Rational& multiplier) {
  if (!steps_shown()) return;
  out_ << multiplier_sentence(multiplier) << std::endl;
}

void TextView::zero_column(std::size_t column) {
  if (!steps_shown()) return;
  out_ << zero_column_sentence(column) << std::endl;
}

void TextView::determinant(const Rational& value) {
  if (!steps_shown()) return;
  out_ << determinant_sentence(value) << std::endl;
}

void TextView::rank(const RankLine& rank) {
  if (!steps_shown()) return;
  out_ << rank_sentence(rank) << std::endl;
}

void TextView::basis(const Basis& basis) {
  if (!steps_shown()) return;
  out_ << basis_heading(basis.of) << std::endl;
  for_each_basis_line(basis, [this](const std::string& line) { out_ << line << std::endl; });
}

void TextView::characteristic_polynomial(const Polynomial& p) {
  if (!steps_shown()) return;
  out_ << kCharacteristicHeading << std::endl << characteristic_sentence(p) << std::endl;
}

void TextView::root_split(const RootSplit& split) {
  if (!steps_shown()) return;
  out_ << factors_sentence(split) << std::endl;
}

void TextView::eigenvalue(const RationalRoot& root) {
  if (!steps_shown()) return;
  out_ << eigenvalue_sentence(root) << std::endl
       << shifted_matrix_name(root.value) << ':' << std::endl;
}

void TextView::show_diagonalization(const Matrix* p, const Matrix* d) {
  if (!steps_shown()) return;
  if (!p || !d) {
    out_ << kNotDiagonalizable << std::endl;
    return;
  }
  out_ << kDiagonalizable << std::endl << kMatrixPLabel << std::endl;
  show(*p);
  out_ << kMatrixDLabel << std::endl;
  show(*d);
}

void TextView::ranks(const Ranks& ranks) {
  if (!steps_shown()) return;
  out_ << ranks_sentence(ranks) << std::endl << text_of(ranks.verdict) << std::endl;
}

void TextView::solution(const Solution& solution) {
  if (!steps_shown()) return;
  out_ << kSolutionHeading << std::endl;
  for (std::size_t j = 0; j < solution.size(); ++j) {
    out_ << unknown_sentence(j, solution[j]) << std::endl;
  }
}

void TextView::message(Message message) {
  if (!steps_shown()) return;
  out_ << text_of(message) << std::endl;
}

void TextView::show_result(Result result, const Matrix& m) {
  if (!steps_shown()) return;
  out_ << text_of(result) << std::endl;
  // The inverse is the right half of the matrix shown just before.
  if (result == Result::kInverse) return;
  show(m);
}

void TextView::write_step_line(const StepWords& words, const Rational& factor) {
  out_ << words.before;
  write_cell(out_, factor) << words.after << words.console_end << std::endl;
}

void TextView::show(const Matrix& m) {
  out_ << std::endl;
  const std::size_t columns = column_count(m);
  for (const Row& row : m.rows) {
    const std::string& line = row_text(row, [columns](std::string& text, const Row& r) {
                                append_row_display(text, r, columns);
                                return std::size_t{0};
                              }).text;
    out_.write(line.data(), static_cast<std::streamsize>(line.size())) << std::endl;
  }
  out_ << std::endl << std::endl;
}

void TextView::sign_off() {
  if (!steps_shown()) return;
  out_ << std::endl << "R.Ko." << std::endl;
}
