#include "dialogue/console.h"

#include <iterator>
#include <string>

#include "commands/catalogue.h"
#include "commands/read_matrix.h"
#include "dialogue/command_readings.h"
#include "matrix/matrix_io.h"
#include "views/text_view.h"

namespace {

// The line as it is compared with the command texts: its words joined by
// single spaces, in small letters.
std::string command_key(std::string_view line) {
  std::string key;
  for (const std::string_view word : split_at_blanks(line)) {
    if (!key.empty()) key += ' ';
    key += word;
  }
  return lower_ascii(key);
}

// The command that one of the line's plain readings names, if any.
const CommandEntry* find_command(std::string_view line) {
  for (const std::string& reading : plain_readings(line)) {
    const std::string key = command_key(reading);
    for (const CommandEntry& entry : catalogue()) {
      if (key == lower_ascii(entry.text)) return &entry;
    }
  }
  return nullptr;
}

// The one place where a stopped command is reported: the run then goes on to
// the sign-off as after any command.
void run_guarded(const CommandEntry& entry, std::istream& in, Report& report, Route route) {
  try {
    entry.run(in, report, route);
  } catch (const InputEndedError&) {
    report.take(MessageShown{Message::kInputEnded});
  }
}

}  // namespace

void command_loop(std::istream& in, Report& report, Route route) {
  std::string line;
  bool first = true;
  while (read_line(in, line)) {
    // A file saved with a byte-order mark starts with it; one that holds
    // nothing else, an empty file from a Windows editor, is an empty input.
    const std::string_view text = first ? without_byte_order_mark(line) : std::string_view(line);
    if (first && text.empty() && !line.empty() && in.eof()) return;
    first = false;
    if (const CommandEntry* entry = find_command(text)) {
      const Route taken = entry->routed ? route : Route::kScaled;
      report.take(CommandChosen{entry->command, taken});
      run_guarded(*entry, in, report, taken);
      return;
    }
    report.take(UnknownCommand{});
  }
}

void run_session(std::istream& in, Report& report, Route route) {
  report.take(Intro{});
  command_loop(in, report, route);
  report.take(SignOff{});
}

void run_session(std::istream& in, std::ostream& out) {
  TextView view(out);
  run_session(in, view);
}
