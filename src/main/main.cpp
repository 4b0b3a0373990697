#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string_view>
#include <vector>

#include "main/command_line.h"
#include "main/console.h"

namespace {

// The dialogue from the named file, or from standard input. The file is read
// in text mode like standard input, so both give the same bytes.
int run_dialogue(const std::string& file) {
  if (file.empty()) {
    run_session(std::cin, std::cout);
    return 0;
  }
  // A directory opens as a stream here, and then reads nothing.
  std::error_code ignored;
  std::ifstream in;
  if (!std::filesystem::is_directory(file, ignored)) in.open(file);
  if (!in.is_open()) {
    std::cerr << unreadable_file_message(file) << std::endl;
    return 1;
  }
  run_session(in, std::cout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const Invocation invocation =
      parse_arguments(std::vector<std::string_view>(argv + 1, argv + argc));
  switch (invocation.action) {
    case Invocation::Action::kHelp:
      print_usage(std::cout);
      return 0;
    case Invocation::Action::kVersion:
      print_version(std::cout);
      return 0;
    case Invocation::Action::kMisuse:
      std::cerr << invocation.error << std::endl;
      return 2;
    case Invocation::Action::kDialogue:
      break;
  }
  const int status = run_dialogue(invocation.file);
#ifdef _WIN32
  // Keeps the console window open until a key is pressed, also when the
  // dialogue came from a file dropped onto the program; the result does not
  // matter to the run.
  if (status == 0) {
    [[maybe_unused]] const int ignored = std::system("pause");
  }
#endif
  return status;
}
