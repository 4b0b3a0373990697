#include "dialogue/failures.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ios>
#include <new>
#include <sstream>
#include <stdexcept>
#include <string>

#include "dialogue/standard_streams.h"
#include "matrix/matrix_io.h"
#include "rational/integer.h"

namespace {

TEST(FailuresTest, EachFailureHasItsLineAndStatusOne) {
  struct Case {
    std::exception_ptr failure;
    int error_number;
    const char* line;
  };
  const Case cases[] = {
      {std::make_exception_ptr(std::bad_alloc()), 0, "matcalc: nincs eleg memoria\n"},
      {std::make_exception_ptr(std::ios_base::failure("cout")), ENOSPC,
       "matcalc: nem sikerult irni: No space left on device\n"},
      {std::make_exception_ptr(std::ios_base::failure("cout")), 0,
       "matcalc: nem sikerult irni: a kimenet nem irhato\n"},
      {std::make_exception_ptr(InputUnreadableError("matcalc: a szabvanyos bemenet nem olvashato")),
       EIO, "matcalc: a szabvanyos bemenet nem olvashato\n"},
      {std::make_exception_ptr(std::length_error("cell")), 0, "matcalc: varatlan hiba: cell\n"},
      {std::make_exception_ptr(42), 0, "matcalc: varatlan hiba\n"},
  };
  for (const Case& c : cases) {
    std::ostringstream err;
    EXPECT_EQ(report_failure(c.failure, c.error_number, err), 1) << c.line;
    EXPECT_EQ(err.str(), c.line);
  }
}

// What a C stream has been handed so far, read back from its start.
std::string handed(std::FILE* file) {
  std::string text;
  std::rewind(file);
  for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) text += static_cast<char>(c);
  std::fseek(file, 0, SEEK_END);
  return text;
}

// Into a file or a pipe, a line's flush waits for write_out; on a terminal
// each line goes out as it ends.
TEST(StandardStreamsTest, ALineGoesOutAtOnceOnlyWhereAskedFor) {
  for (const bool each_line : {false, true}) {
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    DeferredOutput output(file, each_line);
    std::ostream out(&output);
    out << "add meg a matrixot" << std::endl;
    EXPECT_EQ(handed(file), each_line ? "add meg a matrixot\n" : "") << each_line;
    out << "R.Ko.\n";
    EXPECT_EQ(handed(file), each_line ? "add meg a matrixot\n" : "") << each_line;
    EXPECT_TRUE(write_out(out, output));
    EXPECT_EQ(handed(file), "add meg a matrixot\nR.Ko.\n") << each_line;
    std::fclose(file);
  }
}

// Lines longer than the buffer and many short ones arrive whole and in order.
TEST(StandardStreamsTest, EveryByteArrivesInOrder) {
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  DeferredOutput output(file, false);
  std::ostream out(&output);
  std::string expected;
  for (const std::size_t length : {std::size_t{10}, std::size_t{70000}, std::size_t{65535},
                                   std::size_t{1}, std::size_t{200000}, std::size_t{3}}) {
    for (int i = 0; i < 50; ++i) {
      const std::string line(length, static_cast<char>('a' + i % 26));
      out << line << std::endl;
      expected += line + '\n';
    }
  }
  out.put('z');
  expected += 'z';
  EXPECT_TRUE(write_out(out, output));
  EXPECT_EQ(handed(file), expected);
  std::fclose(file);
}

// A prompt is out before the program waits for its answer, into a file too.
TEST(StandardStreamsTest, OutputGoesOutBeforeEachRead) {
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  DeferredOutput output(file, false);
  std::ostream out(&output);
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  InputFromDescriptor buffer(ends[0], "unread", out, output);
  std::istream in(&buffer);
  out << "melyik muveletet hajtsam vegre?" << std::endl;
  ASSERT_EQ(write(ends[1], "Gauss\n1 2\n", 10), 10);
  std::string line;
  ASSERT_TRUE(read_line(in, line));
  EXPECT_EQ(line, "Gauss");
  EXPECT_EQ(handed(file), "melyik muveletet hajtsam vegre?\n");
  // The second line was read with the first: no read, and nothing waits.
  out << "add meg a matrixot" << std::endl;
  ASSERT_TRUE(read_line(in, line));
  EXPECT_EQ(line, "1 2");
  EXPECT_EQ(handed(file), "melyik muveletet hajtsam vegre?\n");
  close(ends[1]);
  EXPECT_FALSE(read_line(in, line));
  EXPECT_EQ(handed(file), "melyik muveletet hajtsam vegre?\nadd meg a matrixot\n");
  close(ends[0]);
  std::fclose(file);
}

TEST(StandardStreamsTest, AReadThatFailsThrowsItsLine) {
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  DeferredOutput output(file, false);
  std::ostream out(&output);
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  // The write end cannot be read.
  InputFromDescriptor buffer(ends[1], "matcalc: a fajl nem olvashato: 'x'", out, output);
  std::istream in(&buffer);
  std::string line;
  try {
    read_line(in, line);
    ADD_FAILURE() << "no failure";
  } catch (const InputUnreadableError& e) {
    EXPECT_STREQ(e.what(), "matcalc: a fajl nem olvashato: 'x'");
  }
  close(ends[0]);
  close(ends[1]);
  std::fclose(file);
}

TEST(StandardStreamsTest, AWriteThatFailsMarksTheStreamBad) {
  std::FILE* full = std::fopen("/dev/full", "w");
  if (full == nullptr) GTEST_SKIP() << "no /dev/full";
  DeferredOutput output(full, false);
  std::ostream out(&output);
  out << "R.Ko." << std::endl;
  EXPECT_TRUE(out.good());
  errno = 0;
  EXPECT_FALSE(write_out(out, output));
  EXPECT_EQ(errno, ENOSPC);
  EXPECT_TRUE(out.bad());
  out.clear();
  out.exceptions(std::ios::badbit);
  out << "R.Ko." << std::endl;
  EXPECT_THROW(write_out(out, output), std::ios_base::failure);
  std::fclose(full);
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
