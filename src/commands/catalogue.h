#ifndef MATCALC_COMMANDS_CATALOGUE_H_
#define MATCALC_COMMANDS_CATALOGUE_H_

#include <istream>
#include <vector>

#include "events/events.h"

// The one table of the commands: the menu, --help, the dispatch, the
// documents' titles and the page's buttons and examples are all made from
// it, so that a command is added here and nowhere else.
struct CommandEntry {
  Command command;
  const char* text;                  // the menu's words, as typed: "Gauss-Jordan"
  const char* name;                  // the stable name for programs: "gauss-jordan"
  const char* description;           // its line in --help
  const char* document;              // the documents' title, in Hungarian with accents
  const char* about;                 // the page's line under its button, with accents
  const char* test_id;               // the data-testid of its button on the page
  std::vector<Prompt> prompts;       // the matrices it asks for, in order
  std::vector<const char*> example;  // an exercise: a matrix per prompt
  void (*run)(std::istream& in, Report& report);
  // Its matrix is an augmented [A | b]: the last column stands right of a
  // rule wherever the matrix is shown.
  bool augmented = false;
};

// Every command, in the menu's order.
const std::vector<CommandEntry>& catalogue();

// The entry of a command.
const CommandEntry& entry_of(Command command);

#endif  // MATCALC_COMMANDS_CATALOGUE_H_
