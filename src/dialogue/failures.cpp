/*
 * Turns a failure that ends the run into one line and status 1. A failed big-integer allocation
 * reaches out_of_memory, which exits at once without unwinding the stack. A thrown failure is
 * rethrown inside report_failure, where its type picks the line.
 */
#include "dialogue/failures.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ios>
#include <new>
#include <string>

#include "dialogue/standard_streams.h"
#include "rational/integer.h"

const char kOutOfMemoryMessage[] = "matcalc: nincs eleg memoria";

namespace {

[[noreturn]] void out_of_memory() {
  // Nothing here may allocate: stdio's unbuffered standard error and exit,
  // which flushes what the run has written so far.
  std::fputs(kOutOfMemoryMessage, stderr);
  std::fputc('\n', stderr);
  std::exit(1);
}

std::string reason(int error_number) {
  // strerror(0) would describe a success, so an errno of 0 gets a general reason.
  if (error_number == 0) return "a kimenet nem irhato";
  return std::strerror(error_number);
}

}  // namespace

void end_run_when_big_allocations_fail() { set_big_allocation_failure(out_of_memory); }

int report_failure(std::exception_ptr failure, int error_number, std::ostream& err) {
  // The specific types come first: bad_alloc, InputUnreadableError and failure all derive from
  // std::exception.
  try {
    std::rethrow_exception(failure);
  } catch (const std::bad_alloc&) {
    err << kOutOfMemoryMessage << std::endl;
  } catch (const InputUnreadableError& e) {
    err << e.what() << std::endl;
  } catch (const std::ios_base::failure&) {
    err << "matcalc: nem sikerult irni: " << reason(error_number) << std::endl;
  } catch (const std::exception& e) {
    err << "matcalc: varatlan hiba: " << e.what() << std::endl;
  } catch (...) {
    err << "matcalc: varatlan hiba" << std::endl;
  }
  return 1;
}
