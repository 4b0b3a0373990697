// Runs matcalc as a separate process on pipes and talks to it like a person:
// it types each line only after the text it answers has arrived. Output that
// sits in a buffer while the program waits for input never arrives, and the
// wait for it fails.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

// Each case is a script of steps played against a fresh process: await collects output until it
// ends with the expected text, then the step's line is written or the input is closed. The
// collected text grows over the whole case, so a failure can show everything the program has
// printed. After the last step the test requires the end of the output and exit status 0. The
// limit here, in milliseconds, applies to each wait and not to a whole case.
constexpr int kPatienceMs = 20000;

// An empty awaited text matches at once, so the line is typed without waiting; the scripts use
// this between the rows of a matrix.
struct Step {
  std::string awaited;  // the output must end with this before typing
  std::string typed;    // then this is typed; empty: the input is closed
};

struct Child {
  pid_t pid = -1;
  int to_child = -1;
  int from_child = -1;
};

// A failed pipe or fork leaves pid at -1, which the caller checks. Standard error is not
// redirected, so it stays that of the test process.
Child start(const char* path) {
  int input[2], output[2];
  if (pipe(input) != 0 || pipe(output) != 0) return {};
  Child child;
  child.pid = fork();
  if (child.pid == 0) {
    dup2(input[0], STDIN_FILENO);
    dup2(output[1], STDOUT_FILENO);
    // The child must not keep input[1]: while it held the writing end of its own input, it would
    // never see that input end.
    close(input[0]), close(input[1]), close(output[0]), close(output[1]);
    execl(path, path, static_cast<char*>(nullptr));
    _exit(127);
  }
  // The parent drops the ends it does not use. If it kept output[1], reading from output[0] would
  // never report the end of the output.
  close(input[0]);
  close(output[1]);
  child.to_child = input[1];
  child.from_child = output[0];
  return child;
}

// Closes the program's standard input once; later calls do nothing.
void close_input(Child& child) {
  if (child.to_child < 0) return;
  close(child.to_child);
  child.to_child = -1;
}

bool ends_with(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() &&
         text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Reads until seen ends with awaited; false on timeout or end of output.
bool await(int fd, std::string& seen, const std::string& awaited) {
  // The deadline is fixed once, so output that trickles in cannot prolong the wait.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kPatienceMs);
  while (!ends_with(seen, awaited)) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    pollfd p{fd, POLLIN, 0};
    if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
    char buffer[4096];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) return false;
    // One read may bring part of a prompt or several texts together, so the match is tried on
    // everything collected. Text that follows the awaited one breaks the match, which makes
    // unexpected extra output fail as well.
    seen.append(buffer, static_cast<std::size_t>(n));
  }
  return true;
}

// Only the end of the menu is needed, because await compares endings.
const char kMenuEnd[] =
    "'Gauss' 'Gauss-Jordan' 'matrix szorzas' 'matrix invertalas' 'linearis lekepezes' "
    "'egyenletrendszer' 'determinans' 'rang' 'magter' 'sajatertekek' 'ellenorzes'\n\n";

TEST(DialogueTest, EveryPromptArrivesBeforeTheProgramWaits) {
  // Writing to a program that has already exited then returns an error that the assertion reports,
  // instead of killing the test process.
  signal(SIGPIPE, SIG_IGN);
  struct Case {
    const char* name;
    std::vector<Step> steps;
  };
  // The expected results can be worked out by hand: the product of row 1 2 and column 3 4 is 1*3 +
  // 2*4 = 11, and S2 - 3*S1 turns 3 4 into 0 -2. In the linear map case the step with two empty
  // texts closes the input right after a row, before any end line.
  const Case cases[] = {
      {"retyped command and row",
       {{kMenuEnd, "Gaus\n"},
        {"\nnem ertelmezheto a parancs\n\n", " gauss \n"},
        {"\nadd meg a matrixot\n", "1 2\n"},
        {"", "1 x\n"},
        {"add meg ujra ezt a sort\n", "3 4\n"},
        {"", "end\n"},
        {"\n\nR.Ko.\n", ""}}},
      {"Gauss-Jordan",
       {{kMenuEnd, "Gauss-Jordan\n"},
        {"\nAdd meg a matrixot\n", "2\n"},
        {"", "end\n"},
        {"Az eredmeny:\n\n 1  \n\n\n\nR.Ko.\n", ""}}},
      {"product",
       {{kMenuEnd, "matrix szorzas\n"},
        {"\nadd meg a baloldali matrixot:\n", "1 2\n"},
        {"", "end\n"},
        {"\nadd meg a jobboldali matrixot:\n", "3\n"},
        {"", "4\n"},
        {"", "END\n"},
        {"az eredemeny matrix: \n\n 11  \n\n\n\nR.Ko.\n", ""}}},
      {"inverse",
       {{kMenuEnd, "matrix invertalas\r\n"},
        {"\nadd meg a matrixot\n", "4\r\n"},
        {"", "end\r\n"},
        {"a matrix jobb oldala az inverz\n\nR.Ko.\n", ""}}},
      {"linear map, input closed early",
       {{kMenuEnd, "linearis lekepezes\n"},
        {"\nadd meg a kiindulasi ter bazisait (S matrix): \n", "1\n"},
        {"", "end\n"},
        {"\nadd meg a lekepezes matrixat\n", "1\n"},
        {"", "end\n"},
        {"\nadd meg a kepter bazisait (T matrix): \n", "2\n"},
        {"", ""},
        {"a bemenet veget ert az end sor elott\n\nR.Ko.\n", ""}}},
      {"check, each verdict before the next prompt",
       {{kMenuEnd, "ellenorzes\n"},
        {"\nadd meg a kiindulo matrixot\n", "1 2\n"},
        {"", "3 4\n"},
        {"", "end\n"},
        {"\n\nadd meg az 1. lepes utani matrixot, vagy csak egy end sort, ha nincs tobb lepes\n",
         "1 2\n"},
        {"", "0 -2\n"},
        {"", "end\n"},
        {"1. lepes: helyes\n  S2 <- S2 - 3*S1\n\nadd meg a 2. lepes utani matrixot, vagy csak "
         "egy end sort, ha nincs tobb lepes\n",
         "end\n"},
        {"minden lepes helyes\na vegso matrix lepcsos alaku, de nem minden vezeto eleme "
         "1\n\nR.Ko.\n",
         ""}}},
  };
  for (const Case& c : cases) {
    Child child = start(MATCALC_BINARY);
    ASSERT_GT(child.pid, 0) << c.name;
    std::string seen;
    for (const Step& step : c.steps) {
      ASSERT_TRUE(await(child.from_child, seen, step.awaited))
          << c.name << ": waited for\n"
          << step.awaited << "\nbut the program has shown\n"
          << seen;
      if (step.typed.empty()) {
        close_input(child);
      } else {
        ASSERT_EQ(write(child.to_child, step.typed.data(), step.typed.size()),
                  static_cast<ssize_t>(step.typed.size()))
            << c.name;
      }
    }
    // Does nothing if a step has closed the input already. It comes before the read so that a
    // program still waiting for a line gets the end of input rather than blocking both sides.
    close_input(child);
    char extra;
    // A result of 0 means the end of the output, so the read also waits until the program has
    // closed its side.
    EXPECT_EQ(read(child.from_child, &extra, 1), 0) << c.name << ": output after the sign-off";
    close(child.from_child);
    int status = 0;
    ASSERT_EQ(waitpid(child.pid, &status, 0), child.pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.name;
  }
}

}  // namespace
