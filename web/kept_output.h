#ifndef MATCALC_WEB_KEPT_OUTPUT_H_
#define MATCALC_WEB_KEPT_OUTPUT_H_

#include <cstddef>
#include <streambuf>
#include <string>
#include <string_view>

#include "events/events.h"

// The first bytes of a step's line in the JSON Lines, by which the page's
// filters tell the steps from the other lines.
inline constexpr std::string_view kStepLineStart = R"({"event":"step")";

// Passes on to another buffer what a reader with limited room keeps of a
// run, and counts the rest, which is never copied:
// - JSON Lines (`lines`): the lines of steps (those that start with
//   {"event":"step") while fewer than `limit` bytes of them have passed,
//   so that the kept steps are the first ones, without gaps; every other
//   line always passes, whole. Where the first step is left out, the line
//   {"event":"cut"} stands in its place, so that the reader can mark the
//   cut where it is;
// - plain text: the first `limit` bytes.
// The page keeps a run this way: the views are made whole, as for a file,
// and only what the page can hold reaches it.
class KeptOutput : public std::streambuf {
 public:
  KeptOutput(std::streambuf& to, std::size_t limit, bool lines)
      : to_(to), limit_(limit), lines_(lines) {}

  // The step lines dropped (JSON Lines) and the bytes dropped (text).
  std::size_t dropped_lines() const { return dropped_lines_; }
  std::size_t dropped_bytes() const { return dropped_bytes_; }
  // Whether no more steps (JSON Lines) or text would be kept.
  bool full() const { return kept_ >= limit_; }
  bool keeps_lines() const { return lines_; }
  // Writes the cut's line, once, where the first step is left out.
  // REQUIRES: keeps_lines(), and no line is half written.
  void mark_cut();

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* s, std::streamsize n) override;
  int sync() override { return to_.pubsync(); }

 private:
  enum class State { kStart, kKeep, kDrop };
  // A line is judged by its first bytes, which may come in pieces.
  void take_lines(std::string_view text);
  void write_cut();

  std::streambuf& to_;
  std::size_t limit_;
  bool lines_;
  State state_ = State::kStart;
  std::string head_;
  bool step_line_ = false;
  bool cut_marked_ = false;
  std::size_t kept_ = 0;
  std::size_t dropped_lines_ = 0;
  std::size_t dropped_bytes_ = 0;
};

// Hands a view only the events of which its KeptOutput would keep
// something, so that the view never formats what would be dropped (a big
// run writes hundreds of megabytes that the page cannot hold): with JSON
// Lines, no step once the steps are full, every other event always; with
// text, no event at all once the text is full. What the view writes is then
// what it would write for the whole run, cut as the KeptOutput cuts it,
// with the cut's line in the same place.
// REQUIRES: the view writes each event's output through `kept` before the
// next event comes, as the views do, and one line per step with JSON Lines.
class KeptReport : public Report {
 public:
  KeptReport(Report& to, KeptOutput& kept) : to_(to), kept_(kept) {}

  // The steps left out (JSON Lines), counted as the lines they would be.
  std::size_t dropped_steps() const { return dropped_steps_ + kept_.dropped_lines(); }
  // Whether any of the view's output was left out.
  bool cut() const { return skipped_ || kept_.dropped_lines() > 0 || kept_.dropped_bytes() > 0; }

  void take(const Event& event) override;

 private:
  Report& to_;
  KeptOutput& kept_;
  std::size_t dropped_steps_ = 0;
  bool skipped_ = false;
};

#endif  // MATCALC_WEB_KEPT_OUTPUT_H_
