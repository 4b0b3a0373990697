// Feeds arbitrary bytes to a whole run as its standard input. Beside the
// sanitizers' findings, a run must end (libFuzzer's -timeout catches one that
// does not) and its output must end with the sign-off line.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "main/console.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::ostringstream out;
  run_session(in, out);
  const std::string text = out.str();
  static const std::string kSignOff = "\nR.Ko.\n";
  if (text.size() < kSignOff.size() ||
      text.compare(text.size() - kSignOff.size(), kSignOff.size(), kSignOff) != 0) {
    std::fprintf(stderr, "output does not end with the sign-off line\n");
    std::abort();
  }
  return 0;
}
