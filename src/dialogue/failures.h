#ifndef MATCALC_DIALOGUE_FAILURES_H_
#define MATCALC_DIALOGUE_FAILURES_H_

#include <exception>
#include <ostream>

// How a run that cannot go on ends: one line on standard error that says
// why, and exit status 1. The output written so far stays; a document then
// lacks its last line, as a cut run does.

// "matcalc: nincs eleg memoria".
extern const char kOutOfMemoryMessage[];

// Makes a failed allocation of big integers end the run with the memory
// message (where the library cannot throw). Call it first in main.
void end_run_when_big_allocations_fail();

// Writes the line for a failure caught at the top of the run and returns the
// exit status 1: the memory message for std::bad_alloc, "matcalc: nem
// sikerult irni: " and the system's reason (error_number, the errno saved
// when the failure was caught) for a failed write of the output, the line
// an InputUnreadableError carries for a failed read of the input, and
// "matcalc: varatlan hiba: " and its description for anything else.
int report_failure(std::exception_ptr failure, int error_number, std::ostream& err);

#endif  // MATCALC_DIALOGUE_FAILURES_H_
