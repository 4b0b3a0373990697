#ifndef MATCALC_DIALOGUE_STANDARD_STREAMS_H_
#define MATCALC_DIALOGUE_STANDARD_STREAMS_H_

#include <array>
#include <cstdio>
#include <ostream>
#include <stdexcept>
#include <streambuf>
#include <string>

// The program's standard streams as a dialogue needs them: output is written
// before each read of input, at the end, and at each line only where it goes
// to a terminal; a read that fails is told apart from the end of the input.

// Thrown by an InputFromDescriptor whose read fails; what() is the whole
// line that says so on standard error.
struct InputUnreadableError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// True where descriptor is a terminal (a console on Windows).
bool is_terminal(int descriptor);

// Output gathered in large pieces and handed to a C stream. A flush of the
// stream above writes them out where lines must show as they come (a
// terminal: flush_each_line); elsewhere it waits for write_out.
class DeferredOutput : public std::streambuf {
 public:
  // REQUIRES: to is open for writing.
  DeferredOutput(std::FILE* to, bool flush_each_line);

  // Hands every byte taken so far to the system. False where it refuses
  // them, errno telling why.
  bool write_out();

 protected:
  // The buffer is full: writes it out and takes c.
  int_type overflow(int_type c) override;
  // Takes count bytes, writing out each piece as it fills; a run of a whole
  // buffer or more goes straight to the C stream.
  std::streamsize xsputn(const char* bytes, std::streamsize count) override;
  // The stream's flush: writes out only with flush_each_line.
  int sync() override;

 private:
  std::FILE* to_;
  bool flush_each_line_;
  std::array<char, std::size_t{1} << 16> pieces_;
};

// Writes out what out has taken through output, also what a flush left
// waiting: true when the system has taken every byte. Where it refuses,
// sets badbit on out (which throws if out's exceptions ask for it) and
// returns false.
// REQUIRES: out.rdbuf() == &output.
bool write_out(std::ostream& out, DeferredOutput& output);

// Input read from a file descriptor, as much at a time as is there (a line
// from a terminal). Before each read the output is written out, so that a
// prompt shows before the program waits for its answer. A read that fails
// throws InputUnreadableError(unreadable), unreadable being the line that
// names the input.
class InputFromDescriptor : public std::streambuf {
 public:
  // REQUIRES: out.rdbuf() == &output; output outlives this buffer.
  InputFromDescriptor(int descriptor, std::string unreadable, std::ostream& out,
                      DeferredOutput& output);

 protected:
  // Writes the output out, then reads what the descriptor has, up to 64 KiB.
  int_type underflow() override;

 private:
  int descriptor_;
  std::string unreadable_;
  std::ostream& out_;
  DeferredOutput& output_;
  std::array<char, std::size_t{1} << 16> pieces_;
};

#endif  // MATCALC_DIALOGUE_STANDARD_STREAMS_H_
