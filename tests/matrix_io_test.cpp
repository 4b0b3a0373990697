/*
 * Checks how typed text becomes a matrix, from splitting a line into words, through reading one
 * row or its problem, up to reading a whole matrix from a stream and displaying it. Most tests run
 * a table of cases through one function and name the input line when a case fails. The
 * whole-matrix tests feed read_matrix from string streams and compare both the messages that reach
 * the view and the matrix left behind, so the refusal texts are pinned to the byte. A stream
 * buffer that throws checks that a failed read is passed on as an exception and not taken for the
 * end of the input.
 */
#include "matrix/matrix_io.h"
#include "commands/read_matrix.h"
#include "words/refusal_words.h"

#include <gtest/gtest.h>

#include <new>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "test_util.h"
#include "views/text_view.h"

namespace {

const char kAgain[] = "add meg ujra ezt a sort\n";
// Starts with the closing quote of the token, so an expected message is built as "hibas elem: 'x"
// + kMalformed.
const char kMalformed[] =
    "' (egesz szam, tort vagy tizedes tort kell, peldaul 3, -2, 1/2 vagy 0,5)";

// Blanks at either end and runs of them between words give no empty words, so a line of blanks
// alone gives an empty list, just as an empty line does.
TEST(MatrixIoTest, SplitsLinesAtRunsOfBlanks) {
  struct Case {
    const char* line;
    std::vector<std::string_view> words;
  };
  const Case cases[] = {
      {"", {}},
      {" \t \t", {}},
      {"1 2", {"1", "2"}},
      {"1\t2\t3", {"1", "2", "3"}},
      {"  1 \t  2\t", {"1", "2"}},
      {"\t-1/2  0,5 ", {"-1/2", "0,5"}},
      {"1\v2", {"1\v2"}},  // only spaces and tabs are blanks
  };
  for (const Case& c : cases) {
    EXPECT_EQ(split_at_blanks(c.line), c.words) << "'" << c.line << "'";
  }
}

// The stored pairs of a row, "n/d" each, separated by spaces.
std::string pairs(const Row& row) {
  std::string text;
  for (const Rational& r : row) {
    // The separator goes before every entry but the first, so there is no trailing space and an
    // empty row gives "", which the table below uses for a line without entries.
    if (!text.empty()) text += ' ';
    text += to_string(r.numerator);
    text += '/';
    text += to_string(r.denominator);
  }
  return text;
}

// A required length of 0 leaves the length open, as for the first row of a matrix. A blank line is
// no error even when 3 entries are required: it reads as ok with an empty row, which is how a
// caller can tell it from a row.
TEST(MatrixIoTest, ReadRowTakesTheEntriesOfALine) {
  struct Case {
    const char* line;
    std::size_t required;
    const char* pairs;  // empty: no row
  };
  // Decimals are stored reduced, with comma or point alike: 1,5 is 15/10 and becomes 3/2. A typed
  // fraction keeps its form, so 3/-6 stays 3/-6. The minus sign U+2212 and the en dash U+2013 both
  // count as a minus.
  const Case cases[] = {
      {"1 2", 0, "1/1 2/1"},
      {" 1\t\t2 ", 2, "1/1 2/1"},
      {"1,5\t-0.25\t3/-6", 0, "3/2 -1/4 3/-6"},
      // [A | b] as students type it, the bar with or without blanks.
      {"1 2 | 3", 0, "1/1 2/1 3/1"},
      {"1 2|-3", 3, "1/1 2/1 -3/1"},
      {"| 1 |", 1, "1/1"},
      {"\u22121 \u20132", 0, "-1/1 -2/1"},
      {"", 3, ""},
      {" \t ", 3, ""},
  };
  for (const Case& c : cases) {
    const RowRead read = read_row(c.line, c.required);
    ASSERT_TRUE(read.ok()) << "'" << c.line << "': " << row_problem_text(read);
    EXPECT_EQ(pairs(read.row), c.pairs) << "'" << c.line << "'";
  }
}

// Tokens are judged from left to right and the first bad one is named: "1 x 1/0" complains of x,
// "1 1/0 x" of the zero denominator. An escape byte appears in the message as the four visible
// characters \x1b.
TEST(MatrixIoTest, ReadRowReportsTheFirstProblem) {
  struct Case {
    const char* line;
    std::size_t required;
    std::string error;
  };
  const Case cases[] = {
      {"1 x 1/0", 0, std::string("hibas elem: 'x") + kMalformed},
      {"1 1/0 x", 0, "hibas elem: '1/0' (a nevezo nem lehet 0)"},
      {"1\t\x1b[A", 0, std::string("hibas elem: '\\x1b[A") + kMalformed},
      // The length is compared only once every token is a number.
      {"1 2 3", 2, "a sornak 3 eleme van, de az elso sornak 2"},
      {"1 2 x", 2, std::string("hibas elem: 'x") + kMalformed},
      {"7", 12, "a sornak 1 eleme van, de az elso sornak 12"},
  };
  for (const Case& c : cases) {
    const RowRead read = read_row(c.line, c.required);
    ASSERT_FALSE(read.ok()) << "'" << c.line << "'";
    EXPECT_EQ(row_problem_text(read), c.error) << "'" << c.line << "'";
  }
}

// The page's complaint shows the token as typed, but never a byte that
// could steer the terminal or the text: control characters, direction
// marks and bytes of no whole character stay escaped.
TEST(MatrixIoTest, ThePagesComplaintShowsTheTokenAsTyped) {
  const std::string malformed =
      " (egész szám, tört vagy tizedes tört kell, például 3, -2, 1/2 vagy 0,5)";
  struct Case {
    std::string line;
    std::size_t required;
    std::string error;
  };
  const Case cases[] = {
      {"1 \u00bd", 0, "hibás elem: „\u00bd”" + malformed},
      {"1 x\u00e9", 0, "hibás elem: „x\u00e9”" + malformed},
      {"1/0", 0, "hibás elem: „1/0” (a nevező nem lehet 0)"},
      {"\x1b[A", 0, "hibás elem: „\\x1b[A”" + malformed},
      {"a\xc3", 0, "hibás elem: „a\\xc3”" + malformed},
      {"\xc0\xaf", 0, "hibás elem: „\\xc0\\xaf”" + malformed},
      {"x\u202e1", 0, "hibás elem: „x\\xe2\\x80\\xae1”" + malformed},
      {"\xc2\x85", 0, "hibás elem: „\\xc2\\x85”" + malformed},
      // Forty characters are shown whole, a longer token is cut after its
      // fortieth; a character counts once, however many bytes it has.
      {std::string(40, 'y'), 0, "hibás elem: „" + std::string(40, 'y') + "”" + malformed},
      {std::string(41, 'y'), 0, "hibás elem: „" + std::string(40, 'y') + "…”" + malformed},
      {std::string(39, 'y') + "\U0001F600", 0,
       "hibás elem: „" + std::string(39, 'y') + "\U0001F600”" + malformed},
      {std::string(39, 'y') + "\u00bd\u00bd", 0,
       "hibás elem: „" + std::string(39, 'y') + "\u00bd…”" + malformed},
      {"1 2 3", 2, "a sornak 3 eleme van, de az első sornak 2"},
      {"1 \u20142", 0, "hibás elem: „\u20142” (a „\u2014” jel helyett ezt írd: -)"},
  };
  for (const Case& c : cases) {
    const RowRead read = read_row(c.line, c.required);
    ASSERT_FALSE(read.ok()) << "'" << c.line << "'";
    EXPECT_EQ(document_row_problem_text(read), c.error) << "'" << c.line << "'";
  }
}

// The word must be the whole line once the outer blanks are gone, so "end end" and "endx" are rows
// to be read, not the end.
TEST(MatrixIoTest, TheEndLineIgnoresBlanksAndLetterCase) {
  const char* closing[] = {"end", "End", " END\t", "\teNd  "};
  const char* rows[] = {"en d", "end end", "endx", "ende", "e"};
  for (const char* line : closing) EXPECT_TRUE(is_end_line(line)) << "'" << line << "'";
  for (const char* line : rows) EXPECT_FALSE(is_end_line(line)) << "'" << line << "'";
}

TEST(MatrixIoTest, ReadMatrixSkipsEmptyLinesAndAsksAgainForARefusedOne) {
  // The row "1 2" fixes the length at 2, so "3 4 5" is refused for its length and "x 1" for its
  // first token. Neither leaves a trace in the matrix, and the blank lines between them are passed
  // over without a message.
  std::istringstream in("\n1\t2\r\n  \n3 4 5\nx 1\n\t\n3  4 \n END \nnot read\n");
  std::ostringstream out;
  TextView view(out);
  Matrix m;
  read_matrix(in, view, m);
  EXPECT_EQ(out.str(), std::string("a sornak 3 eleme van, de az elso sornak 2\n") + kAgain +
                           "hibas elem: 'x" + kMalformed + "\n" + kAgain);
  EXPECT_EQ(display(m), "\n 1   2  \n 3   4  \n\n\n");
  std::string rest;
  std::getline(in, rest);
  // Reading stops right after the end line, so whatever follows is still in the stream for the
  // next reader.
  EXPECT_EQ(rest, "not read");
}

// Complete rows do not help: without the closing line the matrix counts as unfinished, also when
// the input breaks off inside the word, as in "en".
TEST(MatrixIoTest, ReadMatrixThrowsWhenTheInputEndsBeforeEnd) {
  const char* inputs[] = {"", "1 2\n", "1 2\n3 4", "1 2\nen"};
  for (const char* input : inputs) {
    std::istringstream in(input);
    std::ostringstream out;
    TextView view(out);
    Matrix m;
    EXPECT_THROW(read_matrix(in, view, m), InputEndedError) << input;
  }
}

TEST(MatrixIoTest, ALastLineWithoutNewlineStillCounts) {
  std::istringstream in("1/2 -3\nend");
  std::ostringstream out;
  TextView view(out);
  Matrix m;
  read_matrix(in, view, m);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(display(m), "\n 1/2 -3  \n\n\n");
}

TEST(MatrixIoTest, ReadLineSplitsTheInputAtNewlines) {
  struct Case {
    std::string input;
    std::vector<std::string> lines;
  };
  // One carriage return before a newline or before the end of the input is dropped, those inside a
  // line stay. A newline closes a line and does not open another, so "a\nb" and "a\nb\n" would
  // both give two lines. The case with a null byte passes its length, 6, because construction from
  // a bare literal would stop at the null.
  const Case cases[] = {
      {"", {}},
      {"\n", {""}},
      {"a\nb", {"a", "b"}},
      {"a\r\n\r\nb\r\n", {"a", "", "b"}},
      {"a\r\rb\n", {"a\r\rb"}},
      {"\r", {""}},
      {std::string("1\0 2\n\n", 6), {std::string("1\0 2", 4), ""}},
      {"x\n\n\n", {"x", "", ""}},
  };
  for (const Case& c : cases) {
    std::istringstream in(c.input);
    std::vector<std::string> lines;
    for (std::string line; read_line(in, line);) lines.push_back(line);
    EXPECT_EQ(lines, c.lines) << c.input;
    EXPECT_TRUE(in.eof()) << c.input;
    EXPECT_FALSE(in.bad()) << c.input;
    // After the last line a further call returns false and also clears the string, so no stale
    // text is left in it.
    std::string line = "kept?";
    EXPECT_FALSE(read_line(in, line)) << c.input;
    EXPECT_EQ(line, "") << c.input;
  }
}

// A buffer that gives its bytes and then fails with what fail() throws, as
// a read of the system or a growing line can.
template <typename Failure>
struct FailingBuffer : std::streambuf {
  explicit FailingBuffer(std::string text) : bytes(std::move(text)) {
    // The get area points into bytes, which must therefore hold the text before this call and stay
    // unchanged afterwards.
    setg(bytes.data(), bytes.data(), bytes.data() + bytes.size());
  }
  // Called once the get area is used up. Returning end of file here would signal a normal end, so
  // throwing is what makes the two distinguishable.
  int_type underflow() override { throw Failure(); }
  std::string bytes;
};

// A type of its own, so that EXPECT_THROW is not satisfied by another runtime_error.
struct ReadFailed : std::runtime_error {
  ReadFailed() : std::runtime_error("read") {}
};

// Standard stream input catches what the buffer throws and by default only sets badbit, which a
// reading loop easily takes for the end. These cases demand that the original exception reaches
// the caller.
TEST(MatrixIoTest, AFailureBelowTheStreamIsNoEndOfInput) {
  {
    // The first line is complete within the buffer, the second breaks off after "3", so the
    // failure comes in the middle of a line and the partial line must not be returned.
    FailingBuffer<std::bad_alloc> buffer("1 2\n3");
    std::istream in(&buffer);
    std::string line;
    ASSERT_TRUE(read_line(in, line));
    EXPECT_EQ(line, "1 2");
    EXPECT_THROW(read_line(in, line), std::bad_alloc);
  }
  {
    FailingBuffer<ReadFailed> buffer("");
    std::istream in(&buffer);
    std::string line;
    EXPECT_THROW(read_line(in, line), ReadFailed);
  }
  {
    // Inside a matrix, too: the command does not take it for an early end.
    FailingBuffer<ReadFailed> buffer("1 2\n");
    std::istream in(&buffer);
    std::ostringstream out;
    TextView view(out);
    Matrix m;
    EXPECT_THROW(read_matrix(in, view, m), ReadFailed);
  }
}

TEST(MatrixIoTest, WriteMatrixShowsTypedFormsAndTheEmptyMatrix) {
  EXPECT_EQ(display(Matrix{}), "\n\n\n");
  // Values are shown as stored, so 2/2 and 3/-4 are not reduced, but a denominator of 1 is left
  // out: -5/1 appears as -5.
  EXPECT_EQ(display(Matrix{{{{2, 2}, {4, 2}}, {{3, -4}, {-5, 1}}}}),
            "\n 2/2  4/2 \n3/-4 -5  \n\n\n");
}

}  // namespace
