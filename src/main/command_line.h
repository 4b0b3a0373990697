#ifndef MATCALC_MAIN_COMMAND_LINE_H_
#define MATCALC_MAIN_COMMAND_LINE_H_

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "views/views.h"

// What the program's own arguments ask for.
struct Invocation {
  enum class Action {
    kDialogue,  // the dialogue, on standard input or from file
    kHelp,      // -h, --help
    kVersion,   // --version
    kMisuse,    // anything else: error holds the one-line complaint
  };
  Action action = Action::kDialogue;
  std::string file;               // the dialogue's input; empty for standard input
  Format format = Format::kText;  // how the run is written
  bool all_steps = false;         // --all-steps: the console shows every step
  bool notation = false;          // --notation: the console writes each step's notation
  Route route = Route::kScaled;   // --elimination=ROUTE: how the eliminations go
  std::string error;              // for kMisuse, without a line end
};

// Reads the arguments that follow the program's name: -h, --help or
// --version alone; or at most one --format=FORMAT (also --format FORMAT), at
// most one --elimination=ROUTE (also --elimination ROUTE), at most one
// --all-steps, at most one --notation and at most one FILE that does not
// start with "-", in any order. An option given twice is refused as such
// ("ketszer megadott kapcsolo: --notation"), and a refused argument is shown
// as the dialogue shows a refused token (words/refusal_words.h: quote_token).
Invocation parse_arguments(const std::vector<std::string_view>& arguments);

// Writes the usage text of --help: how to run the program, its formats, its
// commands and how a matrix is typed.
std::ostream& print_usage(std::ostream& out);

// Writes "matcalc " and the version, then a line end.
std::ostream& print_version(std::ostream& out);

// The one line that tells why file cannot be read; control bytes in the name
// are written as \xhh so that they cannot reach the terminal.
std::string unreadable_file_message(std::string_view file);

#endif  // MATCALC_MAIN_COMMAND_LINE_H_
