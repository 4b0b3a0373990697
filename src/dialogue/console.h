#ifndef MATCALC_DIALOGUE_CONSOLE_H_
#define MATCALC_DIALOGUE_CONSOLE_H_

#include <istream>
#include <ostream>

#include "events/events.h"

// Reads lines from in until one names a command, runs that command once and
// returns. A line names a command when the words of one of its plain
// readings (accents and typographic dashes as plain letters and "-", in
// UTF-8, code page 852 or 1250), joined by single spaces, equal the command
// text in any ASCII letter case ("  gauss-JORDAN ", "m\xc3\xa1trix szorz\xc3\xa1s").
// A byte-order mark at the start of the input is skipped, and an input of
// nothing else is an empty input. Other
// lines are reported as unknown commands. Returns without running anything
// when in has no further line. An early end of input inside the command
// stops it with its message; nothing is thrown to the caller. A command
// that eliminates to a solution takes its steps by route.
void command_loop(std::istream& in, Report& report, Route route = Route::kScaled);

// One whole run without the final wait: introduction, one command, sign-off.
void run_session(std::istream& in, Report& report, Route route = Route::kScaled);

// The same run as console text on out.
void run_session(std::istream& in, std::ostream& out);

#endif  // MATCALC_DIALOGUE_CONSOLE_H_
