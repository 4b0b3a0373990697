/*
 * Runs one session over a pair of streams: the introduction, then lines read until one names a
 * command, then that command and the sign-off. A line that names none is answered with a complaint
 * and the next is read. The command reads on from the same stream, just after the line that named
 * it. When the input ends first, no command runs but the sign-off is still written.
 */
#include "main/console.h"

#include <string>

#include "commands/commands.h"
#include "matrix/matrix_io.h"

namespace {

struct Command {
  const char* text;
  void (*run)(std::istream& in, std::ostream& out);
};

// Only the typed line has its blanks joined, so these texts must keep single blanks between words.
// The introduction lists the same names by hand and must change with them.
const Command kCommands[] = {
    {"Gauss", run_gauss},
    {"Gauss-Jordan", run_gauss_jordan},
    {"matrix szorzas", run_product},
    {"matrix invertalas", run_inverse},
    {"linearis lekepezes", run_linear_map},
};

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

// Whole keys are compared, so "gauss" does not find "Gauss-Jordan". A blank line has an empty key
// and gives nullptr.
const Command* find_command(const std::string& line) {
  const std::string key = command_key(line);
  for (const Command& command : kCommands) {
    if (key == lower_ascii(command.text)) return &command;
  }
  return nullptr;
}

// The one place where a stopped command is reported: the run then goes on to
// the sign-off as after any command.
void run_guarded(const Command& command, std::istream& in, std::ostream& out) {
  // Any other exception passes through to the caller, and the sign-off is then not written.
  try {
    command.run(in, out);
  } catch (const InputEndedError& e) {
    out << e.what() << std::endl;
  }
}

}  // namespace

std::ostream& print_intro(std::ostream& out) {
  return out << "=====ZEM PUL=====" << std::endl
             << std::endl
             << "a matrixok bevitele (csak egesz szam, vagy tort alak)" << std::endl
             << std::endl
             << "1 2 3      2/2 4/2 6/2" << std::endl
             << "4 5 6      4/1 5/1 6/1" << std::endl
             << "7 8 9      7/1 8/1 9/1" << std::endl
             << "end        end" << std::endl
             << std::endl
             << "melyik muveletet hajtsam vegre?" << std::endl
             << "'Gauss' 'Gauss-Jordan' 'matrix szorzas' 'matrix invertalas' 'linearis lekepezes'"
             << std::endl
             << std::endl;
}

void command_loop(std::istream& in, std::ostream& out) {
  std::string line;
  while (read_line(in, line)) {
    if (const Command* command = find_command(line)) {
      run_guarded(*command, in, out);
      return;
    }
    out << std::endl << "nem ertelmezheto a parancs" << std::endl << std::endl;
  }
}

void run_session(std::istream& in, std::ostream& out) {
  print_intro(out);
  command_loop(in, out);
  out << std::endl << "R.Ko." << std::endl;
}
