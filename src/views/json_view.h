#ifndef MATCALC_VIEWS_JSON_VIEW_H_
#define MATCALC_VIEWS_JSON_VIEW_H_

#include <string>
#include <string_view>

#include "views/document_view.h"

// Appends text as a JSON string, quotes included: a quote and a backslash
// escaped, a control byte as \u00hh, other bytes as they are.
void append_json_string(std::string& out, std::string_view text);

// The run as JSON Lines for programs: a first line naming the format and its
// version, one object per event, and a last line that closes the run, so that
// a cut run can be told from a finished one. Every number of a matrix is a
// string in its stored form ("-3/4", "2/2"), never a JSON number; row numbers
// count from 1, as shown.
class JsonView : public DocumentView {
 public:
  // The version of the format; it changes only when a reader would have to.
  static constexpr int kVersion = 2;

  explicit JsonView(std::ostream& out) : DocumentView(out) {}

  void intro() override;
  void command(Command command) override;
  void show_matrix_read(const Matrix& m) override;
  void show_heading(Heading heading, const Matrix* m) override;
  void show_scaling(std::size_t row, const Rational& factor, const Matrix& m,
                    bool console) override;
  void show_elimination(std::size_t changed, const Rational& factor, std::size_t pivot,
                        const Matrix& m, bool console) override;
  void show_exchange(std::size_t row, std::size_t other, const Matrix& m, bool console) override;
  void show_factor_out(std::size_t row, const Rational& factor, const Matrix& m) override;
  void show_addition(std::size_t changed, const Rational& factor, std::size_t pivot,
                     const Matrix& m) override;
  void determinant_multiplier(const Rational& multiplier) override;
  void zero_column(std::size_t column) override;
  void determinant(const Rational& value) override;
  void rank(const RankLine& rank) override;
  void basis(const Basis& basis) override;
  void characteristic_polynomial(const Polynomial& p) override;
  void root_split(const RootSplit& split) override;
  void eigenvalue(const RationalRoot& root) override;
  void show_diagonalization(const Matrix* p, const Matrix* d) override;
  void message(Message message) override;
  void show_result(Result result, const Matrix& m) override;
  void ranks(const Ranks& ranks) override;
  void solution(const Solution& solution) override;
  void sign_off() override;

 private:
  // Opens an event's object: {"event":event,"key":name,"text":text.
  void begin_event(std::string_view event, std::string_view key, std::string_view name,
                   std::string_view text);
  // Appends "key":"text" with text escaped as a JSON string.
  void append_field(std::string_view key, std::string_view text);
  // Appends ,"notation":"S₂ ← −1·S₂ + S₁".
  void append_notation(const RowOperation& op);
  // Appends ,"console":true or false: whether the console shows the step
  // without --all-steps.
  void append_console(bool console);
  // Appends ["1","-5","6"]: the coefficients from the highest power down.
  void append_falling_coefficients(const Polynomial& p);
  // Appends "matrix":[[...],...] and ends the object and the line.
  void finish_with_matrix(const Matrix& m);
};

#endif  // MATCALC_VIEWS_JSON_VIEW_H_
