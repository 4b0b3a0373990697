#include <cstdlib>
#include <iostream>

#include "main/console.h"

int main() {
  run_session(std::cin, std::cout);
#ifdef _WIN32
  // Keeps the console window open until a key is pressed; the result does
  // not matter to the run.
  [[maybe_unused]] const int ignored = std::system("pause");
#endif
  return 0;
}
