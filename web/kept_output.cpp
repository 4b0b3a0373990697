/*
 * Cuts output by size at two levels. KeptOutput filters written bytes: text by a running count,
 * JSON Lines by a state machine that gathers a line's head, then keeps or drops the rest up to its
 * newline. KeptReport asks the same KeptOutput whether it is full before an event reaches the
 * view, and both write the cut's line through write_cut.
 */
#include "web/kept_output.h"

#include <algorithm>
#include <cassert>

KeptOutput::int_type KeptOutput::overflow(int_type c) {
  if (c == traits_type::eof()) return traits_type::not_eof(c);
  const char byte = traits_type::to_char_type(c);
  xsputn(&byte, 1);
  return c;
}

std::streamsize KeptOutput::xsputn(const char* s, std::streamsize n) {
  const std::string_view text(s, static_cast<std::size_t>(n));
  if (lines_) {
    take_lines(text);
    return n;
  }
  const std::size_t room = kept_ < limit_ ? limit_ - kept_ : 0;
  const std::size_t passed = std::min(room, text.size());
  to_.sputn(text.data(), static_cast<std::streamsize>(passed));
  kept_ += passed;
  dropped_bytes_ += text.size() - passed;
  return n;
}

void KeptOutput::mark_cut() {
  assert(lines_ && state_ == State::kStart && head_.empty());
  write_cut();
}

void KeptOutput::write_cut() {
  if (cut_marked_) return;
  cut_marked_ = true;
  static constexpr std::string_view kCut = "{\"event\":\"cut\"}\n";
  to_.sputn(kCut.data(), static_cast<std::streamsize>(kCut.size()));
}

void KeptOutput::take_lines(std::string_view text) {
  while (!text.empty()) {
    if (state_ == State::kStart) {
      // Gather the line's head: enough bytes to tell a step, or the whole
      // line where it is shorter.
      const std::size_t end = text.find('\n');
      const std::size_t line = end == std::string_view::npos ? text.size() : end + 1;
      // The head may be spread over several calls: with 5 bytes already in head_, at most 10 more
      // are taken, and never past the newline.
      const std::size_t taken = std::min(kStepLineStart.size() - head_.size(), line);
      head_.append(text.substr(0, taken));
      text.remove_prefix(taken);
      const bool ended = head_.back() == '\n';
      if (head_.size() < kStepLineStart.size() && !ended) continue;
      step_line_ = head_ == kStepLineStart;
      // The limit is tested only where a line starts, so a step begun at 99 of 100 bytes still
      // passes whole and leaves kept_ above the limit.
      if (step_line_ && kept_ >= limit_) {
        write_cut();
        ++dropped_lines_;
        state_ = State::kDrop;
      } else {
        state_ = State::kKeep;
        if (step_line_) kept_ += head_.size();
        to_.sputn(head_.data(), static_cast<std::streamsize>(head_.size()));
      }
      head_.clear();
      // The newline was taken with the head, so the next byte starts a new line.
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

void KeptReport::take(const Event& event) {
  // With JSON Lines every event but a step is kept whole; with text nothing
  // is once the text is full.
  const bool dropped = is_step(event) ? kept_.full() : !kept_.keeps_lines() && kept_.full();
  if (!dropped) {
    to_.take(event);
    return;
  }
  // Text events left out are not counted, only noted in skipped_.
  if (is_step(event) && kept_.keeps_lines()) {
    kept_.mark_cut();
    ++dropped_steps_;
  }
  skipped_ = true;
}
