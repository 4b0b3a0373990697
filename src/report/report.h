#ifndef MATCALC_REPORT_REPORT_H_
#define MATCALC_REPORT_REPORT_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "elimination/linear_system.h"
#include "matrix/matrix.h"

// What a run tells of itself, as events in the order they happen. The
// dialogue, the commands and the elimination report here and never format
// anything; each view (console text, LaTeX, Markdown, JSON) renders the
// events as they come, so nothing holds the whole run.
//
// The texts are the program's own, shared by every view: text_of() gives the
// words that the console prints for each kind.

// The operations of the menu.
enum class Command { kGauss, kGaussJordan, kProduct, kInverse, kLinearMap, kLinearSystem };

// Each request for a matrix, in the words of its prompt.
enum class Prompt {
  kMatrix,
  kMatrixToReduce,
  kLeft,
  kRight,
  kSourceBasis,
  kMap,
  kTargetBasis,
  kAugmented,
};

// The stages of an operation that the console announces; all but
// kInvertingT show the matrix that the stage starts from.
enum class Heading {
  kForward,          // GAUSSOLOM
  kDiagonalReached,  // MEGVAN A FOATLO
  kBackward,         // JORDANELEM
  kWidened,          // kibovitem egysegmatrixxal
  kWidenedForward,   // Gaussolom
  kWidenedBackward,  // Jordanelem
  kInvertingT,       // Invertalom T-t (no matrix)
  kTInverse,         // T^-1, shown without words
  kTimesA,           // szorzom A-val
  kTimesS,           // szorzom S-sel
  kEchelonReached,   // MEGVAN A LEPCSOS ALAK
};

// Messages that qualify or end an operation.
enum class Message {
  kSingular,
  kNotSquare,
  kTNotInvertible,
  kSizeMismatch,
  kInputEnded,
  kSystemShape,
};

// The outcome of an operation.
enum class Result { kGauss, kGaussJordan, kProduct, kInverse, kLinearMap, kLinearSystem };

// The menu's text of a command ("Gauss-Jordan") and its stable name for
// programs ("gauss-jordan").
const char* text_of(Command command);
const char* name_of(Command command);

// The commands in the menu's order.
inline constexpr Command kAllCommands[] = {Command::kGauss,     Command::kGaussJordan,
                                           Command::kProduct,   Command::kInverse,
                                           Command::kLinearMap, Command::kLinearSystem};

// The one-line description of a command, as --help gives it.
const char* description_of(Command command);

// The matrices a command asks for, in the order it asks.
std::vector<Prompt> prompts_of(Command command);

// The console's words for each kind, exactly as printed, trailing blanks
// included; name_of gives a stable lower-case name for programs.
const char* text_of(Prompt prompt);
const char* name_of(Prompt prompt);
const char* text_of(Heading heading);
const char* name_of(Heading heading);
const char* text_of(Message message);
const char* name_of(Message message);
const char* text_of(Result result);
const char* name_of(Result result);
const char* text_of(Verdict verdict);
const char* name_of(Verdict verdict);

// The words of a step's sentence on either side of its factor, which each
// view writes in its own form. Rows count from 0 here and are shown counting
// from 1.
struct StepWords {
  std::string before;
  std::string after;
};

// "szorzom a 2. sort: " and "".
StepWords scaling_words(std::size_t row);

// "hozzaadom a 3. sorhoz, " and " szor a 1. sort".
StepWords elimination_words(std::size_t changed, std::size_t pivot);

// The whole sentence with the factor in the given form: "szorzom a 2. sort:
// 1/2".
std::string sentence(const StepWords& words, std::string_view factor);

// The sentence of an exchange, the smaller row number first: "felcserelem a
// 1. es a 3. sort".
std::string exchange_sentence(std::size_t row, std::size_t other);

// "rang(A) = 2, rang(A|b) = 2, ismeretlenek: 3".
std::string ranks_sentence(const Ranks& ranks);

// "x1" for index 0: the name of an unknown.
std::string unknown_name(std::size_t index);

// "a megoldas:", the line before the unknowns.
extern const char kSolutionHeading[];

// The line of unknown x(index+1): "x2 tetszoleges", "x1 = 2 - 2*x2",
// "x3 = -1/2*x4", "x1 = 0".
std::string unknown_sentence(std::size_t index, const UnknownValue& value);

// The receiver of a run's events. Rows are counted from 0 in every call.
class Report {
 public:
  virtual ~Report() = default;

  // The dialogue: what a person at the keyboard needs to see.
  virtual void intro() = 0;
  virtual void unknown_command() = 0;
  virtual void prompt(Prompt prompt) = 0;
  // message is the reader's complaint, which quotes the typed line.
  virtual void row_refused(const std::string& message) = 0;

  // The operation.
  virtual void command(Command command) = 0;
  // A matrix as read, after the prompt that asked for it.
  virtual void matrix_read(const Matrix& m) = 0;
  // Every matrix of the command has been read; the work starts.
  virtual void input_complete() = 0;
  // m is the matrix at that stage; null for kInvertingT, which shows none.
  virtual void heading(Heading heading, const Matrix* m) = 0;
  // Row `row` was multiplied by factor; m is the matrix after it.
  virtual void scaling(std::size_t row, const Rational& factor, const Matrix& m) = 0;
  // Row `changed` was multiplied by factor, then row `pivot` was added to it.
  virtual void elimination(std::size_t changed, const Rational& factor, std::size_t pivot,
                           const Matrix& m) = 0;
  // Rows `row` and `other` (row < other) were exchanged.
  virtual void exchange(std::size_t row, std::size_t other, const Matrix& m) = 0;
  virtual void message(Message message) = 0;
  virtual void result(Result result, const Matrix& m) = 0;
  // The ranks of a linear system and what they say.
  virtual void ranks(const Ranks& ranks) = 0;
  // The values of a solved system's unknowns.
  virtual void solution(const Solution& solution) = 0;

  // The run is over; nothing follows.
  virtual void sign_off() = 0;
};

// Passes every event on to each of its reports, in order.
class ReportTee : public Report {
 public:
  explicit ReportTee(std::vector<Report*> reports) : reports_(std::move(reports)) {}

  void intro() override;
  void unknown_command() override;
  void prompt(Prompt prompt) override;
  void row_refused(const std::string& message) override;
  void command(Command command) override;
  void matrix_read(const Matrix& m) override;
  void input_complete() override;
  void heading(Heading heading, const Matrix* m) override;
  void scaling(std::size_t row, const Rational& factor, const Matrix& m) override;
  void elimination(std::size_t changed, const Rational& factor, std::size_t pivot,
                   const Matrix& m) override;
  void exchange(std::size_t row, std::size_t other, const Matrix& m) override;
  void message(Message message) override;
  void result(Result result, const Matrix& m) override;
  void ranks(const Ranks& ranks) override;
  void solution(const Solution& solution) override;
  void sign_off() override;

 private:
  std::vector<Report*> reports_;
};

#endif  // MATCALC_REPORT_REPORT_H_
