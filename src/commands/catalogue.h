#ifndef MATCALC_COMMANDS_CATALOGUE_H_
#define MATCALC_COMMANDS_CATALOGUE_H_

#include <istream>
#include <string_view>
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
  void (*run)(std::istream& in, Report& report, Route route);
  // Its matrix is an augmented [A | b]: the last column stands right of a
  // rule wherever the matrix is shown.
  bool augmented = false;
  // It eliminates by the chosen route; the other commands have their own
  // steps and are given Route::kScaled.
  bool routed = false;
};

// The routes of elimination, for --elimination=NAME, --help and the page.
struct RouteEntry {
  Route route;
  const char* name;         // the option's value: "leading-one"
  const char* description;  // its words in --help, without accents
  const char* words;        // the page's words, with accents: "vezéregyes"
};

// Every route, the default first.
const std::vector<RouteEntry>& routes();

// The entry of a route.
const RouteEntry& entry_of(Route route);

// The route called name, exactly as its entry spells it.
const RouteEntry* find_route(std::string_view name);

// Every command, in the menu's order.
const std::vector<CommandEntry>& catalogue();

// The entry of a command.
const CommandEntry& entry_of(Command command);

#endif  // MATCALC_COMMANDS_CATALOGUE_H_
