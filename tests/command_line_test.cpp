// Runs the built program with arguments of its own and checks its exit
// status and what it writes to each of its two output streams.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Starts the binary at MATCALC_BINARY in a child process for each check and compares the captured
// result with literal text, a stored transcript or another run. Control goes through run, which
// forks, redirects the three standard streams, waits for the child and hands back a ProgramRun;
// slurp reads both the captures and the expected .out files. The tests share no state, as a run
// makes its own pair of temporary files and removes them. A status of -1 means that the child did
// not exit normally, which no real exit status can equal.
struct ProgramRun {
  int status = -1;
  std::string out;
  std::string err;
};

// Binary mode keeps carriage returns and other bytes as they are, since the tests compare byte for
// byte. A path that cannot be opened gives an empty string, not an error.
std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs matcalc with arguments, its standard input read from input_path.
ProgramRun run(const std::vector<std::string>& arguments,
               const std::string& input_path = "/dev/null") {
  // Writable arrays, because mkstemp replaces the six X's in place and the finished names are
  // needed again for slurp and remove. Files rather than pipes let the child write any amount
  // while the parent just waits; a full pipe that nobody reads would block both.
  char out_path[] = "/tmp/matcalc_out_XXXXXX";
  char err_path[] = "/tmp/matcalc_err_XXXXXX";
  const int out_fd = mkstemp(out_path);
  const int err_fd = mkstemp(err_path);
  ProgramRun result;
  const pid_t pid = fork();
  if (pid == 0) {
    const int in_fd = open(input_path.c_str(), O_RDONLY);
    dup2(in_fd, STDIN_FILENO);
    dup2(out_fd, STDOUT_FILENO);
    dup2(err_fd, STDERR_FILENO);
    // By convention argv[0] is the program itself, and execv needs a null pointer after the last
    // argument. The casts only satisfy its signature; the pointers stay valid because the
    // arguments outlive the call.
    std::vector<char*> argv{const_cast<char*>(MATCALC_BINARY)};
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(MATCALC_BINARY, argv.data());
    // Reached only when execv fails; 127 is the status shells use for a command that cannot be
    // run. _exit, unlike exit, does not run the test process's exit handlers or flush its copied
    // buffers a second time in the child.
    _exit(127);
  }
  int status = 0;
  // A child ended by a signal, or a failed fork or wait, leaves result.status at -1, so a crash
  // cannot pass for an expected exit status.
  if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
    result.status = WEXITSTATUS(status);
  }
  close(out_fd);
  close(err_fd);
  // Read only after the wait, when the child's output is complete. Opening the file anew by name
  // starts at byte 0, whereas out_fd shares its offset with the child and stands at the end of
  // what was written.
  result.out = slurp(out_path);
  result.err = slurp(err_path);
  std::remove(out_path);
  std::remove(err_path);
  return result;
}

// Ends the messages of the status 2 cases; the unreadable-file messages, with status 1, go without
// it.
const char kHint[] = " (lasd: matcalc --help)\n";

TEST(CommandLineTest, ExitStatusAndStreamOfEveryAnswer) {
  struct Case {
    std::vector<std::string> arguments;
    // 0 for an answered request, 2 for arguments that are refused, 1 for a file that cannot be
    // read.
    int status;
    std::string out;  // the start of standard output
    std::string err;  // all of standard error
  };
  // The rows also fix which error wins: in "--format latex a --format=bogus" the repetition is
  // reported, not the unknown format. Quoted arguments show control and non-ASCII bytes as \xNN,
  // and a long one is cut: "--" with 50 x's appears as "--" with 38 x's, 40 characters, then
  // "...". Literals such as "\x9b" "2J" are split because a hex escape would otherwise take in the
  // following digit.
  const Case cases[] = {
      {{"--help"},
       0,
       "hasznalat: matcalc [--format=FORMATUM] [--elimination=MODSZER] [--all-steps]\n"
       "                   [--notation] [FAJL]\n\n",
       ""},
      {{"-h"},
       0,
       "hasznalat: matcalc [--format=FORMATUM] [--elimination=MODSZER] [--all-steps]\n"
       "                   [--notation] [FAJL]\n\n",
       ""},
      {{"--version"}, 0, "matcalc " MATCALC_VERSION_TEXT "\n", ""},
      {{"-x"}, 2, "", std::string("matcalc: ismeretlen kapcsolo: '-x'") + kHint},
      {{"--helpme"}, 2, "", std::string("matcalc: ismeretlen kapcsolo: '--helpme'") + kHint},
      {{"-"}, 2, "", std::string("matcalc: ismeretlen kapcsolo: '-'") + kHint},
      {{"-\x1b[2J"}, 2, "", std::string("matcalc: ismeretlen kapcsolo: '-\\x1b[2J'") + kHint},
      {{"a", "b"}, 2, "", std::string("matcalc: tul sok argumentum") + kHint},
      {{"--help", "--version"}, 2, "", std::string("matcalc: tul sok argumentum") + kHint},
      {{"--all-steps", "--all-steps"},
       2,
       "",
       std::string("matcalc: ketszer megadott kapcsolo: --all-steps") + kHint},
      {{"--all-steps", "--help"}, 2, "", std::string("matcalc: tul sok argumentum") + kHint},
      {{"--all-steps=yes"},
       2,
       "",
       std::string("matcalc: ismeretlen kapcsolo: '--all-steps=yes'") + kHint},
      {{"--notation", "--notation"},
       2,
       "",
       std::string("matcalc: ketszer megadott kapcsolo: --notation") + kHint},
      {{"--notation", "a", "--all-steps", "--notation"},
       2,
       "",
       std::string("matcalc: ketszer megadott kapcsolo: --notation") + kHint},
      {{"--format=json", "--format", "json"},
       2,
       "",
       std::string("matcalc: ketszer megadott kapcsolo: --format") + kHint},
      {{"--format", "latex", "a", "--format=bogus"},
       2,
       "",
       std::string("matcalc: ketszer megadott kapcsolo: --format") + kHint},
      {{"--notation", "--version"}, 2, "", std::string("matcalc: tul sok argumentum") + kHint},
      {{"--elimination=gauss"},
       2,
       "",
       std::string("matcalc: ismeretlen eliminacio: 'gauss', lehet: scaled, leading-one, integer") +
           kHint},
      {{"--elimination="},
       2,
       "",
       std::string("matcalc: ismeretlen eliminacio: '', lehet: scaled, leading-one, integer") +
           kHint},
      {{"--elimination"},
       2,
       "",
       std::string("matcalc: az --elimination utan hianyzik a modszer") + kHint},
      {{"--elimination=integer", "--elimination", "integer"},
       2,
       "",
       std::string("matcalc: ketszer megadott kapcsolo: --elimination") + kHint},
      {{"--elimination=integer", "--elimination=scaled"},
       2,
       "",
       std::string("matcalc: ketszer megadott kapcsolo: --elimination") + kHint},
      {{"a", "--all-steps", "b"}, 2, "", std::string("matcalc: tul sok argumentum") + kHint},
      {{"-\xc3\xa9\x9b"
        "2J"},
       2,
       "",
       std::string("matcalc: ismeretlen kapcsolo: '-\\xc3\\xa9\\x9b2J'") + kHint},
      {{"--format=j son\x7f"},
       2,
       "",
       std::string("matcalc: ismeretlen formatum: 'j\\x20son\\x7f'") + kHint},
      {{"--format", "\xe2\x80\x93json"},
       2,
       "",
       std::string("matcalc: ismeretlen formatum: '\\xe2\\x80\\x93json'") + kHint},
      {{"--elimination=\x1b]0;x\x07"},
       2,
       "",
       std::string("matcalc: ismeretlen eliminacio: '\\x1b]0;x\\x07', lehet: scaled, leading-one, "
                   "integer") +
           kHint},
      {{"--" + std::string(50, 'x')},
       2,
       "",
       std::string("matcalc: ismeretlen kapcsolo: '--") + std::string(38, 'x') + "...'" + kHint},
      {{"--elimination=Integer"},
       2,
       "",
       std::string(
           "matcalc: ismeretlen eliminacio: 'Integer', lehet: scaled, leading-one, integer") +
           kHint},
      {{"/no/such/file"}, 1, "", "matcalc: a fajl nem olvashato: '/no/such/file'\n"},
      {{"/tmp"}, 1, "", "matcalc: a fajl nem olvashato: '/tmp'\n"},
      {{"no such\x07"
        "file"},
       1,
       "",
       "matcalc: a fajl nem olvashato: 'no such\\x07file'\n"},
  };
  for (const Case& c : cases) {
    const ProgramRun r = run(c.arguments);
    EXPECT_EQ(r.status, c.status) << c.arguments.front();
    // Only the beginning is compared, so the help rows need not hold the whole help text. Output
    // shorter than c.out still fails, as substr then returns less.
    EXPECT_EQ(r.out.substr(0, c.out.size()), c.out) << c.arguments.front();
    // An empty prefix matches any output, so rows that expect nothing on standard output need this
    // check of the whole text.
    if (c.out.empty()) {
      EXPECT_EQ(r.out, "") << c.arguments.front();
    }
    EXPECT_EQ(r.err, c.err) << c.arguments.front();
  }
}

TEST(CommandLineTest, HelpNamesTheCommandsAndTheMatrixInput) {
  const std::string help = run({"--help"}).out;
  for (const char* text : {"Gauss ", "Gauss-Jordan", "matrix szorzas", "matrix invertalas",
                           "linearis lekepezes", "\"end\"", "0,5", "--all-steps", "--notation"}) {
    EXPECT_NE(help.find(text), std::string::npos) << text;
  }
  // The table above compares just the start of the help for both spellings; here the full texts
  // must agree.
  EXPECT_EQ(help, run({"-h"}).out);
}

// Each route's example in --help is what the program does: the notations of
// a Gauss-Jordan run by that route, in order.
TEST(CommandLineTest, HelpShowsWhatEachRouteDoes) {
  const std::string help = run({"--help"}).out;
  // Route names are searched for from this heading on, so that an earlier mention in the help
  // cannot be taken for the example.
  const std::size_t examples = help.find("modszerekkel (S a sor):\n");
  ASSERT_NE(examples, std::string::npos);
  char input_path[] = "/tmp/matcalc_in_XXXXXX";
  const int fd = mkstemp(input_path);
  const std::string input = "Gauss-Jordan\n2 1 -1\n-3 -1 2\n-2 1 2\nend\n";
  ASSERT_EQ(write(fd, input.data(), input.size()), static_cast<ssize_t>(input.size()));
  close(fd);
  for (const std::string route : {"scaled", "leading-one", "integer"}) {
    // The example's lines: from "    route" to the next route or an empty line.
    std::size_t at = help.find("    " + route + " ", examples);
    ASSERT_NE(at, std::string::npos) << route;
    std::string shown;
    // Has no loop condition and ends by the break: past the last line getline leaves line empty,
    // which stops it like a blank line does.
    for (std::istringstream lines(help.substr(at));;) {
      std::string line;
      std::getline(lines, line);
      // Column 4 holds the route's name on its first line and a space on continuation lines. The
      // test of shown lets that first line through; after it, a non-space there means the next
      // route has begun.
      if (line.empty() || (!shown.empty() && line[4] != ' ')) break;
      // The example's text starts at column 17, and substr throws if a line is shorter than that.
      // Joining with one space turns "a," and "b" on two lines into "a, b", so a line of the help
      // may break only after a comma.
      shown += line.substr(17) + ' ';
    }
    std::string notations;
    std::istringstream out(run({"--elimination=" + route, "--notation", input_path}).out);
    for (std::string line; std::getline(out, line);) {
      // A notation line is known by its two spaces and an S; "  S1 <- 1/2*S1" is collected as "S1
      // <- 1/2*S1", with ", " before every one but the first.
      if (line.rfind("  S", 0) == 0) notations += (notations.empty() ? "" : ", ") + line.substr(2);
    }
    // The added space matches the one that the loop above leaves after the last line of the
    // example.
    EXPECT_EQ(shown, notations + ' ') << route;
  }
  std::remove(input_path);
}

// --elimination goes with the other options and FILE in any order, in
// either spelling.
TEST(CommandLineTest, EliminationCombinesInAnyOrder) {
  const std::string input = std::string(MATCALC_TRANSCRIPTS) + "/integer_gauss_jordan_3x3.in";
  const ProgramRun integer = run({"--elimination=integer", input});
  EXPECT_EQ(integer.status, 0);
  EXPECT_EQ(integer.out, slurp(std::string(MATCALC_TRANSCRIPTS) + "/integer_gauss_jordan_3x3.out"));
  EXPECT_EQ(run({input, "--elimination", "integer"}).out, integer.out);
  // Without the option the output must differ, or the equalities above would hold even if
  // --elimination were ignored.
  EXPECT_NE(run({input}).out, integer.out);
  const ProgramRun json = run({"--format=json", input, "--elimination=integer", "--all-steps"});
  EXPECT_EQ(json.status, 0);
  EXPECT_NE(json.out.find("\"route\":\"integer\""), std::string::npos);
  EXPECT_EQ(run({"--all-steps", "--elimination", "integer", "--format", "json", input}).out,
            json.out);
}

TEST(CommandLineTest, AFileGivesTheSameBytesAsStandardInput) {
  for (const char* name : {"gauss_123", "crlf_input", "spreadsheet_paste", "rejected_lines",
                           "last_line_without_newline", "intro_then_end_of_input"}) {
    const std::string path = std::string(MATCALC_TRANSCRIPTS) + "/" + name + ".in";
    const ProgramRun from_file = run({path});
    // No argument at all, so the program reads its standard input, which run takes from path; in
    // the run above that stream is /dev/null.
    const ProgramRun from_input = run({}, path);
    EXPECT_EQ(from_file.status, 0) << name;
    EXPECT_EQ(from_file.err, "") << name;
    EXPECT_EQ(from_file.out, from_input.out) << name;
    EXPECT_EQ(from_file.out, slurp(std::string(MATCALC_TRANSCRIPTS) + "/" + name + ".out")) << name;
  }
}

TEST(CommandLineTest, DocumentsLeaveTheDialogueToStandardError) {
  const std::string input = std::string(MATCALC_TRANSCRIPTS) + "/rejected_lines.in";
  // The run without --format, whose output holds the dialogue and the results together, serves as
  // the reference for what may reach standard error.
  const std::string console = run({input}).out;
  struct Case {
    const char* format;
    const char* start;  // the document's first line
  };
  const Case cases[] = {
      {"latex", "\\RequirePackage{fix-cm}\n"},
      {"markdown", "# Gauss-elimináció\n"},
      {"json", "{\"format\":\"matcalc-steps\",\"version\":9}\n"},
  };
  for (const Case& c : cases) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{std::string("--format=") + c.format, input},
          std::vector<std::string>{"--format", c.format, input}}) {
      const ProgramRun r = run(arguments);
      EXPECT_EQ(r.status, 0) << c.format;
      // rfind with position 0 looks only at the start, so this is a starts-with test.
      EXPECT_EQ(r.out.rfind(c.start, 0), 0u) << c.format;
      // The console's dialogue, and nothing else of the run, on standard error.
      const std::string dialogue_end = "add meg ujra ezt a sort\n";
      EXPECT_EQ(r.err.rfind("=====ZEM PUL=====\n", 0), 0u) << c.format;
      // Must stop the test on failure: with a shorter r.err the unsigned subtraction below would
      // wrap round and substr would throw.
      ASSERT_GE(r.err.size(), dialogue_end.size()) << c.format;
      EXPECT_EQ(r.err.substr(r.err.size() - dialogue_end.size()), dialogue_end) << c.format;
      // Standard error has to equal the console output's leading bytes. With the checks of its
      // start and end, this means it runs from the banner through a request to retype a row and
      // then stops.
      EXPECT_EQ(r.err, console.substr(0, r.err.size())) << c.format;
      // Pieces of the dialogue and of the console's closing line, none of which may turn up in a
      // document.
      for (const char* dialogue :
           {"ZEM PUL", "hibas elem", "add meg ujra", "R.Ko.", "1/2/3", "ENDX", "99999999999/0"}) {
        EXPECT_EQ(r.out.find(dialogue), std::string::npos) << c.format << ": " << dialogue;
      }
    }
  }
}

// --all-steps goes with a format and a file in any order and changes only
// the console text: the documents and the dialogue stay as they were.
TEST(CommandLineTest, AllStepsCombinesInAnyOrderAndChangesOnlyTheConsoleText) {
  const std::string input = std::string(MATCALC_TRANSCRIPTS) + "/inverse_2x2.in";
  const ProgramRun plain = run({input});
  const ProgramRun all = run({"--all-steps", input});
  EXPECT_EQ(all.status, 0);
  // Shows that the option has an effect on this input, so the unchanged documents below are a real
  // finding.
  EXPECT_NE(all.out, plain.out);
  EXPECT_NE(all.out.find("szorzom a 1. sort: "), std::string::npos);
  EXPECT_EQ(run({input, "--all-steps"}).out, all.out);
  for (const char* format : {"latex", "markdown", "json"}) {
    const std::string option = std::string("--format=") + format;
    // The document without --all-steps is the baseline; three argument orders, one with the format
    // as a separate word, must reproduce both of its streams.
    const ProgramRun document = run({option, input});
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--all-steps", option, input},
          std::vector<std::string>{option, input, "--all-steps"},
          std::vector<std::string>{input, "--all-steps", "--format", format}}) {
      const ProgramRun r = run(arguments);
      EXPECT_EQ(r.status, 0) << format;
      EXPECT_EQ(r.out, document.out) << format;
      EXPECT_EQ(r.err, document.err) << format;
    }
  }
}

// --notation goes with --all-steps, a format and a file in any order: the
// console text gains a line under each step's sentence and nothing else; the
// documents and the dialogue stay as they were.
TEST(CommandLineTest, NotationCombinesInAnyOrderAndChangesOnlyTheConsoleText) {
  const std::string input = std::string(MATCALC_TRANSCRIPTS) + "/gauss_jordan_123.in";
  for (const bool all_steps : {false, true}) {
    std::vector<std::string> plain_arguments{input};
    // The second pass repeats the comparison with --all-steps on both sides, so that --notation
    // remains the only difference.
    if (all_steps) plain_arguments.push_back("--all-steps");
    const ProgramRun plain = run(plain_arguments);
    std::vector<std::string> arguments{"--notation"};
    arguments.insert(arguments.end(), plain_arguments.begin(), plain_arguments.end());
    const ProgramRun noted = run(arguments);
    EXPECT_EQ(noted.status, 0);
    EXPECT_EQ(noted.err, "");
    // Without its notation lines, the console text is the plain one.
    std::istringstream lines(noted.out);
    std::string without;
    std::size_t notations = 0;
    for (std::string line; std::getline(lines, line);) {
      if (line.rfind("  S", 0) == 0) {
        ++notations;
        continue;
      }
      // getline drops the newline, so it is put back to make the remaining text comparable byte
      // for byte with plain.out.
      without += line + "\n";
    }
    EXPECT_EQ(without, plain.out) << all_steps;
    // Guards the comparison above, which would also succeed if no notation were printed at all.
    EXPECT_GT(notations, 2u) << all_steps;
    // Turns "--notation FILE --all-steps" into "--all-steps FILE --notation". Reversal is possible
    // because no option here has its value in a separate argument.
    std::reverse(arguments.begin(), arguments.end());
    EXPECT_EQ(run(arguments).out, noted.out) << all_steps;
  }
  for (const char* format : {"latex", "markdown", "json"}) {
    const std::string option = std::string("--format=") + format;
    const ProgramRun document = run({option, input});
    // The second order adds --all-steps as well and is still held to the plain document, so the
    // two options together must leave it unchanged.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--notation", option, input},
          std::vector<std::string>{input, "--format", format, "--all-steps", "--notation"}}) {
      const ProgramRun r = run(arguments);
      EXPECT_EQ(r.status, 0) << format;
      EXPECT_EQ(r.out, document.out) << format;
      EXPECT_EQ(r.err, document.err) << format;
    }
  }
}

// An empty file saved by a Windows editor holds only a byte-order mark: it
// is an empty input, not an empty line.
TEST(CommandLineTest, AByteOrderMarkAloneIsAnEmptyInput) {
  char path[] = "/tmp/matcalc_bom_XXXXXX";
  const int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(write(fd, "\xEF\xBB\xBF", 3), 3);
  close(fd);
  const ProgramRun bom = run({path});
  // Reading /dev/null as FILE gives zero bytes, the reference for an input with nothing in it.
  const ProgramRun empty = run({"/dev/null"});
  // Both runs have finished by now, and removing the file before the expectations keeps it from
  // staying behind whatever they find.
  std::remove(path);
  EXPECT_EQ(bom.status, 0);
  EXPECT_EQ(bom.out, empty.out);
  // This is part of the console's answer to a line that names no command; its absence shows that
  // the three bytes were not taken for such a line.
  EXPECT_EQ(bom.out.find("nem ertelmezheto"), std::string::npos);
}

}  // namespace
