/*
 * Limits how much of a run's output gets through, at two places. KeptOutput is a stream buffer
 * that passes bytes on to to_ and counts what it holds back: the bytes past the limit or, where
 * lines_ is set, whole step lines. KeptReport stands in front of another Report and stops
 * forwarding once the buffer is full, so that nothing is rendered just to be dropped. In line mode
 * both hold back steps alone.
 */
#include "views/kept_output.h"

#include <algorithm>

// A single character goes the way of a block of one. An eof argument carries no character; not_eof
// turns it into a value that does not signal failure.
KeptOutput::int_type KeptOutput::overflow(int_type c) {
  if (c == traits_type::eof()) return traits_type::not_eof(c);
  const char byte = traits_type::to_char_type(c);
  xsputn(&byte, 1);
  return c;
}

// Reports all n bytes as written even where some were dropped: a smaller count would put the
// stream into a failed state.
std::streamsize KeptOutput::xsputn(const char* s, std::streamsize n) {
  const std::string_view text(s, static_cast<std::size_t>(n));
  if (lines_) {
    take_lines(text);
    return n;
  }
  // The test keeps the unsigned subtraction from wrapping. With limit_ 100 and kept_ 90, a text of
  // 25 bytes passes 10 and adds 15 to dropped_bytes_.
  const std::size_t room = kept_ < limit_ ? limit_ - kept_ : 0;
  const std::size_t passed = std::min(room, text.size());
  to_.sputn(text.data(), static_cast<std::streamsize>(passed));
  kept_ += passed;
  dropped_bytes_ += text.size() - passed;
  return n;
}

// A line may arrive in pieces, so state_, step_line_ and head_ carry over from one call to the
// next.
void KeptOutput::take_lines(std::string_view text) {
  // The closing quote belongs to the match: a longer event name that starts with step does not
  // count as one.
  static constexpr std::string_view kStep = R"({"event":"step")";
  while (!text.empty()) {
    if (state_ == State::kStart) {
      // Gather the line's head: enough bytes to tell a step, or the whole
      // line where it is shorter.
      const std::size_t end = text.find('\n');
      const std::size_t line = end == std::string_view::npos ? text.size() : end + 1;
      const std::size_t taken = std::min(kStep.size() - head_.size(), line);
      head_.append(text.substr(0, taken));
      text.remove_prefix(taken);
      const bool ended = head_.back() == '\n';
      // The text ran out before the head could be judged; head_ holds it until the next call.
      if (head_.size() < kStep.size() && !ended) continue;
      step_line_ = head_ == kStep;
      // Tested only at a line's head, so that a step is kept or dropped whole. With limit_ 100 and
      // kept_ 90, a step of 50 bytes passes and brings kept_ to 140; the next one is dropped.
      // Other lines pass uncounted.
      if (step_line_ && kept_ >= limit_) {
        ++dropped_lines_;
        state_ = State::kDrop;
      } else {
        state_ = State::kKeep;
        if (step_line_) kept_ += head_.size();
        to_.sputn(head_.data(), static_cast<std::streamsize>(head_.size()));
      }
      head_.clear();
      if (ended) state_ = State::kStart;
      continue;
    }
    const std::size_t end = text.find('\n');
    const std::size_t length = end == std::string_view::npos ? text.size() : end + 1;
    if (state_ == State::kKeep) {
      to_.sputn(text.data(), static_cast<std::streamsize>(length));
      if (step_line_) kept_ += length;
    }
    text.remove_prefix(length);
    if (end != std::string_view::npos) state_ = State::kStart;
  }
}

// Null means skip the event. In line mode it is never null, so what surrounds the dropped steps
// stays complete.
Report* KeptReport::event() {
  if (kept_.keeps_lines() || !kept_.full()) return &to_;
  skipped_ = true;
  return nullptr;
}

// Steps are refused in both modes once the buffer is full. Line mode counts them here, since
// take_lines counts only lines that are written.
Report* KeptReport::step() {
  if (!kept_.full()) return &to_;
  if (kept_.keeps_lines()) ++dropped_steps_;
  skipped_ = true;
  return nullptr;
}

// This and the methods below forward their arguments unchanged, or do nothing on null.
void KeptReport::intro() {
  if (Report* r = event()) r->intro();
}
void KeptReport::unknown_command() {
  if (Report* r = event()) r->unknown_command();
}
void KeptReport::prompt(Prompt prompt) {
  if (Report* r = event()) r->prompt(prompt);
}
void KeptReport::row_refused(const std::string& message) {
  if (Report* r = event()) r->row_refused(message);
}
void KeptReport::command(Command command) {
  if (Report* r = event()) r->command(command);
}
void KeptReport::matrix_read(const Matrix& m) {
  if (Report* r = event()) r->matrix_read(m);
}
void KeptReport::input_complete() {
  if (Report* r = event()) r->input_complete();
}
void KeptReport::heading(Heading heading, const Matrix* m) {
  if (Report* r = event()) r->heading(heading, m);
}
void KeptReport::scaling(std::size_t row, const Rational& factor, const Matrix& m, bool console) {
  if (Report* r = step()) r->scaling(row, factor, m, console);
}
void KeptReport::elimination(std::size_t changed, const Rational& factor, std::size_t pivot,
                             const Matrix& m, bool console) {
  if (Report* r = step()) r->elimination(changed, factor, pivot, m, console);
}
void KeptReport::exchange(std::size_t row, std::size_t other, const Matrix& m, bool console) {
  if (Report* r = step()) r->exchange(row, other, m, console);
}
void KeptReport::factor_out(std::size_t row, const Rational& factor, const Matrix& m) {
  if (Report* r = step()) r->factor_out(row, factor, m);
}
void KeptReport::addition(std::size_t changed, const Rational& factor, std::size_t pivot,
                          const Matrix& m) {
  if (Report* r = step()) r->addition(changed, factor, pivot, m);
}
void KeptReport::determinant_multiplier(const Rational& multiplier) {
  if (Report* r = event()) r->determinant_multiplier(multiplier);
}
void KeptReport::zero_column(std::size_t column) {
  if (Report* r = event()) r->zero_column(column);
}
void KeptReport::determinant(const Rational& value) {
  if (Report* r = event()) r->determinant(value);
}
void KeptReport::rank(const RankLine& rank) {
  if (Report* r = event()) r->rank(rank);
}
void KeptReport::basis(const Basis& basis) {
  if (Report* r = event()) r->basis(basis);
}
void KeptReport::characteristic_polynomial(const Polynomial& p) {
  if (Report* r = event()) r->characteristic_polynomial(p);
}
void KeptReport::root_split(const RootSplit& split) {
  if (Report* r = event()) r->root_split(split);
}
void KeptReport::eigenvalue(const RationalRoot& root) {
  if (Report* r = event()) r->eigenvalue(root);
}
void KeptReport::diagonalization(const Matrix* p, const Matrix* d) {
  if (Report* r = event()) r->diagonalization(p, d);
}
void KeptReport::message(Message message) {
  if (Report* r = event()) r->message(message);
}
void KeptReport::result(Result result, const Matrix& m) {
  if (Report* r = event()) r->result(result, m);
}
void KeptReport::ranks(const Ranks& ranks) {
  if (Report* r = event()) r->ranks(ranks);
}
void KeptReport::solution(const Solution& solution) {
  if (Report* r = event()) r->solution(solution);
}
void KeptReport::sign_off() {
  if (Report* r = event()) r->sign_off();
}
