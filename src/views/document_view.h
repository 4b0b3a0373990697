#ifndef MATCALC_VIEWS_DOCUMENT_VIEW_H_
#define MATCALC_VIEWS_DOCUMENT_VIEW_H_

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "views/document_base.h"
#include "views/markup.h"
#include "views/page_layout.h"
#include "words/step_words.h"

// The run as a document for a reader: the command and its stages as
// headings, each step as a paragraph with its label, its sentence and its
// notation, followed by the matrix; the result framed. What the document
// says is written here once; the markup (LaTeX or Markdown) says how.
class DocumentView : public DocumentBase<DocumentView> {
 public:
  DocumentView(std::ostream& out, const Markup& markup) : DocumentBase(out), markup_(markup) {}

  using DocumentBase::on;

  // Before each event: a step's unit stays open for the determinant's line
  // after it and is closed by anything else; the matrix shown last stays
  // "the matrix above" through headings, the dialogue and a rank's line, and
  // no further.
  template <typename E>
  void before(const E&) {
    if constexpr (!std::is_same_v<E, DeterminantMultiplier>) close_unit(page_, markup_, lines_);
    if constexpr (!one_of<E, RowStep<Matrix>, RowStep<QuadraticMatrix>, DeterminantMultiplier>)
      end_step_line(page_, markup_, lines_);
    if constexpr (!one_of<E, MatrixRead, HeadingShown, PromptShown, InputComplete, RowRefused,
                          UnknownCommand, RankFound, ResultShown, FieldHeadingShown,
                          FieldResultShown>)
      shown_last_.clear();
  }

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
  friend class DocumentBase<DocumentView>;

  // The step's label and sentence, its factor in math where it names it,
  // its notation in math, and the matrix after it.
  // M is a Matrix or a QuadraticMatrix.
  template <typename M>
  void show_step(const RowOperation& op, bool console, const M& m);
  // The eigenvalue's heading and its multiplicity; its math set already.
  // worked: A - l*I and its elimination follow (not for a conjugate's).
  void eigenvalue_heading(const std::string& value, std::size_t multiplicity, bool worked);
  // The eigenvectors' lines after their heading, each written by
  // append(k), and the geometric multiplicity.
  template <typename Each>
  void eigenvector_lines(std::size_t dimension, Each&& append);
  // Appends ", egész számokkal: $4v_{1} = (1, 4)$" to the line, the vector
  // written by append(math) after the factor.
  template <typename Append>
  void append_whole(const Rational& factor, Append append);

  // A heading of the given level (0 the command's, 1 a stage's, 2 a
  // phase's): begin_heading, its content on line_, end_heading.
  void begin_heading(int level);
  void end_heading(int level);
  void heading(int level, std::string_view text, std::string_view math_after = {});
  // A paragraph: begin_paragraph, its content on line_, end_paragraph; or
  // one of text in a style, with math_after inside the style.
  void begin_paragraph();
  void end_paragraph();
  void paragraph(Markup::Style style, std::string_view text, std::string_view math_after = {});
  // Lines that belong together (a basis's vectors): begin_lines, then each
  // line's content on line_ and end_group_line, last telling the last one.
  void begin_lines();
  void end_group_line(bool last);
  void write_rule();
  void write_matrix(const Matrix& m, bool framed);
  void write_matrix(const QuadraticMatrix& m, bool framed);
  // Writes the rows set in TeX as a matrix, and keeps them as the matrix
  // shown last while that costs little.
  void write_matrix_text(bool framed);
  // A checked step's lines: its operations, or what is wrong, one a line.
  void write_check_lines(const StepCheck& check);
  // A checked step's matrix, its changed rows and wrong entries marked.
  void write_checked_matrix(const Matrix& m, const StepCheck& check);

  // Appends math in a line of text, scaled where it is wide.
  void append_math(const std::string& math);
  // A step's sentence in the line being made, its numbers in math.
  void write_step_sentence(const StepSentence& sentence);
  // A paragraph of text, math and text.
  void math_paragraph(std::string_view text, const std::string& math, std::string_view after);
  // A determinant's work: the matrix with bars and its value, or its
  // expansion with each term's minor worked out the same way.
  void write_work(const DeterminantWork& work, const std::string& lead);
  // A paragraph of one formula; width is that of its widest part that
  // cannot break.
  void write_formula(const std::string& math, std::size_t width);
  // A paragraph of one formula that breaks after its signs (a polynomial,
  // its factors), each number in it too long for a line set as the markup
  // sets such a number alone.
  void breaking_formula(std::string_view math);
  // Appends "$math$" to the line, each number in it too long for a line
  // set as the markup sets such a number alone, so that the rest breaks
  // after its signs and commas.
  void append_breaking_math(std::string_view math);
  // The paragraph that says why a root may not be in simplest form, the
  // number that could not be split as math where the markup boxes long
  // numbers.
  void not_simplest_paragraph(const Integer& unsplit);

  // Opens the unit of a step that shows m (open_step_unit), at half or a
  // third of the width where m is narrow.
  void open_unit_for(const Matrix& m);
  void open_unit_for(const QuadraticMatrix& m);

  const Markup& markup_;
  PageLayout page_;
  // True when m would be written just as the matrix shown last, which is
  // still the matrix above.
  bool shown_above(const Matrix& m);
  bool shown_above(const QuadraticMatrix& m);

  // The rows of the matrix shown last, as written, while it is the matrix
  // above (a copy of the text: the command may change or move the matrix
  // itself); empty otherwise, and for a matrix too large to keep twice.
  std::vector<std::string> shown_last_;
  std::size_t shown_last_rule_ = 0;
  bool in_eigenvalue_ = false;             // between an eigenvalue and the verdict
  bool steps_named_ = false;               // the first step's line has said what steps are
  Route route_ = Route::kScaled;           // how the command eliminates
  StepSentence step_sentence_;             // the last step's words, their storage kept for the next
  std::string body_;                       // math being set before it is written
  std::vector<std::string> checked_rows_;  // a checked matrix's rows, marked
  MatrixText matrix_;                      // reused, so rows cost no allocation
  std::vector<std::string> field_rows_;    // a field matrix's rows, set in TeX
  // The size of t*I - A, and whether it holds fractions: so is A - l*I.
  std::size_t characteristic_rows_ = 0;
  bool characteristic_fractions_ = false;
};

#endif  // MATCALC_VIEWS_DOCUMENT_VIEW_H_
