/*
 * Checks how a failure ends the program: report_failure turns an exception and an error number
 * into one line of text and the status 1, compared case by case. A separate death test lets a GMP
 * allocation fail inside a real computation and expects the same line and status from the ended
 * process.
 */
#include "dialogue/failures.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <ios>
#include <new>
#include <sstream>
#include <stdexcept>
#include <string>

#include "rational/integer.h"

namespace {

TEST(FailuresTest, EachFailureHasItsLineAndStatusOne) {
  struct Case {
    std::exception_ptr failure;
    // Tells the two std::ios_base::failure cases apart: ENOSPC puts the system's text in the line,
    // 0 the general wording. The other cases pass 0.
    int error_number;
    const char* line;
  };
  const Case cases[] = {
      {std::make_exception_ptr(std::bad_alloc()), 0, "matcalc: nincs eleg memoria\n"},
      {std::make_exception_ptr(std::ios_base::failure("cout")), ENOSPC,
       "matcalc: nem sikerult irni: No space left on device\n"},
      {std::make_exception_ptr(std::ios_base::failure("cout")), 0,
       "matcalc: nem sikerult irni: a kimenet nem irhato\n"},
      {std::make_exception_ptr(std::length_error("cell")), 0, "matcalc: varatlan hiba: cell\n"},
      {std::make_exception_ptr(42), 0, "matcalc: varatlan hiba\n"},
  };
  for (const Case& c : cases) {
    std::ostringstream err;
    EXPECT_EQ(report_failure(c.failure, c.error_number, err), 1) << c.line;
    EXPECT_EQ(err.str(), c.line);
  }
}

// GMP cannot report a failed allocation to its caller; the program's own
// allocation functions end the run with the message instead.
TEST(FailuresDeathTest, AFailedBigAllocationEndsTheRunWithTheMessage) {
  // The portable integers throw std::bad_alloc instead, which main catches.
  if (!kBigAllocationFailureCanBeForced) GTEST_SKIP() << "big integers throw std::bad_alloc";
  // The statement runs in a child process. Should the multiplication survive, the exit status is 2
  // or 3, never the expected 1.
  EXPECT_EXIT(
      {
        end_run_when_big_allocations_fail();
        fail_big_allocation_after(0);
        const Integer big = Integer::from_decimal("123456789012345678901234567890");
        const Integer product = big * big;
        std::exit(is_zero(product) ? 2 : 3);
      },
      testing::ExitedWithCode(1), "^matcalc: nincs eleg memoria\n$");
}

}  // namespace
