#ifndef MATCALC_VIEWS_JSON_VIEW_H_
#define MATCALC_VIEWS_JSON_VIEW_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "views/document_base.h"
#include "words/step_words.h"

// The run as JSON Lines for programs: a first line naming the format and its
// version, one object per event, and a last line that closes the run, so that
// a cut run can be told from a finished one. Every number of a matrix is a
// string in its stored form ("-3/4", "2/2"), never a JSON number; row numbers
// count from 1, as shown.
class JsonView : public DocumentBase<JsonView> {
 public:
  // The version of the format; it changes only when a reader would have to.
  static constexpr int kVersion = 9;

  explicit JsonView(std::ostream& out) : DocumentBase(out) {}

  using DocumentBase::on;

  void on(const Intro& e);
  void on(const CommandChosen& e);
  void on(const MatrixRead& e);
  void on(const HeadingShown& e);
  void on(const DeterminantMultiplier& e);
  void on(const ZeroColumn& e);
  void on(const DeterminantValue& e);
  void on(const RankFound& e);
  void on(const BasisFound& e);
  void on(const CharacteristicMatrix& e);
  void on(const DeterminantWorked& e);
  void on(const PolynomialFound& e);
  void on(const RootSearchBegun& e);
  void on(const RootDivided& e);
  void on(const RootsSplit& e);
  void on(const RestFactored& e);
  void on(const LeftoverLooked& e);
  void on(const FreeUnknowns& e);
  void on(const EigenvalueFound& e);
  void on(const FieldEigenvalueFound& e);
  void on(const FieldHeadingShown& e);
  void on(const FieldResultShown& e);
  void on(const FieldBasisFound& e);
  void on(const Diagonalization& e);
  void on(const MessageShown& e);
  void on(const ResultShown& e);
  void on(const RanksFound& e);
  void on(const SolutionFound& e);
  void on(const StepChecked& e);
  void on(const ChainChecked& e);
  void on(const SignOff& e);

 private:
  friend class DocumentBase<JsonView>;

  // A step's object: its kind, rows and factors, its texts, whether the
  // console shows it, and the matrix after it (a Matrix or a
  // QuadraticMatrix).
  template <typename M>
  void show_step(const RowOperation& op, bool console, const M& m);
  // Appends the operation's rows after its first, each with its key, and
  // its factors, each as ,"key":value; `factor` is the plain text of a
  // rational factor of a step other than a combination.
  void append_step_values(const RowOperation& op, std::string_view factor);
  // Opens an event's object: {"event":event,"key":name,"text":text.
  void begin_event(std::string_view event, std::string_view key, std::string_view name,
                   std::string_view text);
  // Appends ,"notation":"S₂ ← −1·S₂ + S₁", and the documents' "label" and
  // "words" of the step.
  void append_notation(const RowOperation& op);
  // Appends ,"words":"...", the documents' words for the event, unless
  // there are none.
  void append_words(std::string_view words);
  // Appends a reading of a row, with its notation and text, rows written
  // from 1: {"kind":"combination","row":2,"a":"1","terms":[{"row":1,
  // "c":"-3"}],...}, or {"kind":"copy","row":2,"source":1,...} where the
  // row is another row of the matrix before put in its place.
  void append_row_form(const RowForm& form);
  // Appends the reading as append_row_form writes it, or null for none.
  void append_row_form_or_null(const std::optional<RowForm>& form);
  // Appends {"kind":"exchange","row":1,"other_row":3,...}, with its notation
  // and text: row and other, counted from 0, written from 1.
  void append_exchange(std::size_t row, std::size_t other);
  // Appends the operations, a comma before each but where `first` is set.
  void append_typed_operations(const std::vector<TypedOperation>& operations, bool& first);
  // Appends an eigenvalue: a string where it is rational, as every other
  // number, and as append_json_quadratic writes it otherwise.
  void append_eigenvalue(const Quadratic& x);
  // Appends a row of number strings, or of numbers of a field.
  void append_row(const Row& row);
  void append_row(const QuadraticRow& row);
  // Appends ,"key":[row,...]: a matrix shown whole, not from the row cache.
  template <typename M>
  void append_matrix_field(std::string_view key, const M& m);
  // Appends null for a whole vector, else {"factor":"4","vector":[...]}:
  // its smallest whole multiple.
  template <typename V>
  void append_whole_multiple(const V& v);
  // Appends ,"field":true,"matrix":[[{...},...],...] and ends the object and
  // the line.
  void finish_with_field_matrix(const QuadraticMatrix& m);
  // Appends ,"console":true or false: whether the console shows the step
  // without --all-steps.
  void append_console(bool console);
  // Appends a determinant's work: its kind, matrix, line and terms, each
  // with its minor's work, and its value.
  void append_work(const DeterminantWork& work);
  // Appends [["t - 2","-1"],...]: each entry as a polynomial.
  void append_polynomial_matrix(const PolynomialMatrix& m);
  // Appends ["1","-5","6"]: the coefficients from the highest power down.
  void append_falling_coefficients(const Polynomial& p);
  // Appends "matrix":[[...],...] and ends the object and the line.
  void finish_with_matrix(const Matrix& m);

  Route route_ = Route::kScaled;    // how the command eliminates
  StepSentence document_sentence_;  // and its documents' words
  ConsoleStepLine step_line_;       // the last step's console words, their storage kept
};

#endif  // MATCALC_VIEWS_JSON_VIEW_H_
