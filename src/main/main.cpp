#include <fcntl.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <istream>
#include <memory>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

#include "dialogue/console.h"
#include "dialogue/failures.h"
#include "dialogue/standard_streams.h"
#include "main/command_line.h"
#include "views/views.h"

namespace {

const char kUnreadableInput[] = "matcalc: a szabvanyos bemenet nem olvashato";

// Standard output through a DeferredOutput for as long as the program runs.
// Held in a static, it outlives main and is destroyed before the standard
// streams are, so that std::exit (a failed allocation of big integers) still
// writes out what the run has written.
struct StandardOutput {
  StandardOutput() : output(stdout, is_terminal(1)), before(std::cout.rdbuf(&output)) {
    // Unbuffered below: output hands the system whole pieces itself.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
#ifdef F_SETPIPE_SZ
    // A pipe of 16 pieces, not one, lets the run go on while the reader is
    // not scheduled: through a busy machine's pipes, gigabytes of steps then
    // take little more than the copying. Where it is refused, the pipe stays.
    if (!is_terminal(1)) fcntl(1, F_SETPIPE_SZ, 1 << 20);
#endif
  }
  ~StandardOutput() {
    output.write_out();
    std::cout.rdbuf(before);
  }
  DeferredOutput output;
  std::streambuf* before;
};

// A file opened for reading, closed when it goes.
struct OpenedFile {
  explicit OpenedFile(const std::string& name) {
#ifdef _WIN32
    // Text mode, as standard input has: both give the dialogue the same bytes.
    descriptor = _open(name.c_str(), _O_RDONLY | _O_TEXT);
#else
    descriptor = open(name.c_str(), O_RDONLY);
#endif
  }
  ~OpenedFile() {
#ifdef _WIN32
    if (descriptor >= 0) _close(descriptor);
#else
    if (descriptor >= 0) close(descriptor);
#endif
  }
  int descriptor = -1;
};

// The dialogue from the named file, or from standard input, written in the
// chosen format.
int run_dialogue(const Invocation& invocation, DeferredOutput& output) {
  const std::unique_ptr<Report> report = make_report(invocation.format, std::cout, std::cerr,
                                                     invocation.all_steps, invocation.notation);
  if (invocation.file.empty()) {
    InputFromDescriptor buffer(0, kUnreadableInput, std::cout, output);
    std::istream in(&buffer);
    run_session(in, *report, invocation.route);
    return 0;
  }
  // A directory opens but cannot be read: it is named before the run begins,
  // as a file that does not open is.
  std::error_code ignored;
  if (std::filesystem::is_directory(invocation.file, ignored)) {
    std::cerr << unreadable_file_message(invocation.file) << std::endl;
    return 1;
  }
  const OpenedFile file(invocation.file);
  if (file.descriptor < 0) {
    std::cerr << unreadable_file_message(invocation.file) << std::endl;
    return 1;
  }
  InputFromDescriptor buffer(file.descriptor, unreadable_file_message(invocation.file), std::cout,
                             output);
  std::istream in(&buffer);
  run_session(in, *report, invocation.route);
  return 0;
}

#ifdef _WIN32
// Keeps a console window open until a key is pressed, also when the dialogue
// came from a file dropped onto the program. Only a real console waits: with
// standard output in a file or a pipe, the command processor's prompt would
// land there after the run, and the run would hang on a key nobody sees.
void wait_for_a_key_in_a_console() {
  DWORD mode = 0;
  if (!GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode)) return;
  [[maybe_unused]] const int ignored = std::system("pause");
}
#endif

int run(int argc, char** argv, DeferredOutput& output) {
  // A write that fails ends the run at once, whatever the view.
  std::cout.exceptions(std::ios::badbit);
  const Invocation invocation =
      parse_arguments(std::vector<std::string_view>(argv + 1, argv + argc));
  switch (invocation.action) {
    case Invocation::Action::kHelp:
      print_usage(std::cout);
      return write_out(std::cout, output) ? 0 : 1;
    case Invocation::Action::kVersion:
      print_version(std::cout);
      return write_out(std::cout, output) ? 0 : 1;
    case Invocation::Action::kMisuse:
      std::cerr << invocation.error << std::endl;
      return 2;
    case Invocation::Action::kDialogue:
      break;
  }
  // So does one of the dialogue that goes with a document to standard error.
  std::cerr.exceptions(std::ios::badbit);
  const int status = run_dialogue(invocation, output);
  if (!write_out(std::cout, output)) return 1;
#ifdef _WIN32
  if (status == 0) wait_for_a_key_in_a_console();
#endif
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  end_run_when_big_allocations_fail();
  static StandardOutput standard;
  int status = 1;
  try {
    status = run(argc, argv, standard.output);
  } catch (...) {
    const int error_number = errno;
    // What the run wrote before stays, ahead of the line that says why it
    // stopped; neither this nor the last flush at exit may throw again.
    std::cout.exceptions(std::ios::goodbit);
    std::cerr.exceptions(std::ios::goodbit);
    standard.output.write_out();
    status = report_failure(std::current_exception(), error_number, std::cerr);
  }
  std::cout.exceptions(std::ios::goodbit);
  std::cerr.exceptions(std::ios::goodbit);
  return status;
}
