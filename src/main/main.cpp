#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string_view>
#include <vector>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

#include "dialogue/console.h"
#include "dialogue/failures.h"
#include "main/command_line.h"
#include "views/views.h"

namespace {

// The dialogue from the named file, or from standard input, written in the
// chosen format. The file is read in text mode like standard input, so both
// give the same bytes.
int run_dialogue(const Invocation& invocation) {
  const std::unique_ptr<Report> report = make_report(invocation.format, std::cout, std::cerr,
                                                     invocation.all_steps, invocation.notation);
  if (invocation.file.empty()) {
    run_session(std::cin, *report, invocation.route);
    return 0;
  }
  // A directory opens as a stream here, and then reads nothing.
  std::error_code ignored;
  std::ifstream in;
  if (!std::filesystem::is_directory(invocation.file, ignored)) in.open(invocation.file);
  if (!in.is_open()) {
    std::cerr << unreadable_file_message(invocation.file) << std::endl;
    return 1;
  }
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

int run(int argc, char** argv) {
  // A write that fails ends the run at once, whatever the view.
  std::cout.exceptions(std::ios::badbit);
  const Invocation invocation =
      parse_arguments(std::vector<std::string_view>(argv + 1, argv + argc));
  switch (invocation.action) {
    case Invocation::Action::kHelp:
      print_usage(std::cout);
      return output_written(std::cout) ? 0 : 1;
    case Invocation::Action::kVersion:
      print_version(std::cout);
      return output_written(std::cout) ? 0 : 1;
    case Invocation::Action::kMisuse:
      std::cerr << invocation.error << std::endl;
      return 2;
    case Invocation::Action::kDialogue:
      break;
  }
  const int status = run_dialogue(invocation);
  if (!output_written(std::cout)) return 1;
#ifdef _WIN32
  if (status == 0) wait_for_a_key_in_a_console();
#endif
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  end_run_when_big_allocations_fail();
  int status = 1;
  try {
    status = run(argc, argv);
  } catch (...) {
    const int error_number = errno;
    // Standard error flushes the output before it writes, and the output's
    // last flush at exit comes too: neither may throw again.
    std::cout.exceptions(std::ios::goodbit);
    status = report_failure(std::current_exception(), error_number, std::cerr);
  }
  std::cout.exceptions(std::ios::goodbit);
  return status;
}
