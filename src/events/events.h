#ifndef MATCALC_EVENTS_EVENTS_H_
#define MATCALC_EVENTS_EVENTS_H_

#include <concepts>
#include <cstddef>
#include <utility>
#include <variant>
#include <vector>

#include "events/values.h"
#include "matrix/matrix.h"
#include "matrix/matrix_io.h"
#include "matrix/quadratic_matrix.h"
#include "polynomial/expansion.h"
#include "polynomial/polynomial.h"
#include "polynomial/root_search.h"

// What a run tells of itself, as events in the order they happen. The
// dialogue, the commands and the elimination report events and never format
// anything; each view (console text, LaTeX, Markdown, JSON) renders the
// events as they come, so nothing holds the whole run.

// The operations of the menu.
enum class Command {
  kGauss,
  kGaussJordan,
  kProduct,
  kInverse,
  kLinearMap,
  kLinearSystem,
  kDeterminant,
  kRank,
  kKernel,
  kEigen,
  kCheck,
};

// The ways of eliminating that a course teaches, for the commands that
// eliminate to a solution: Gauss, Gauss-Jordan, the inverse, the linear map
// and the linear system.
enum class Route {
  kScaled,      // the row being changed scaled, then the pivot row added
  kLeadingOne,  // the pivot row divided by its pivot, multiples of it subtracted
  kInteger,     // p*row - e*pivot row, each new row divided by its divisor
};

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
  kStartMatrix,  // the matrix a checked chain starts from
  kStepMatrix,   // the matrix after a step of the chain; its number comes with the prompt
};

// The stages of an operation that the console announces; all but
// kInvertingT show the matrix that the stage starts from.
enum class Heading {
  kForward,            // GAUSSOLOM
  kDiagonalReached,    // MEGVAN A FOATLO
  kBackward,           // JORDANELEM
  kWidened,            // kibovitem egysegmatrixxal
  kWidenedForward,     // Gaussolom
  kWidenedBackward,    // Jordanelem
  kInvertingT,         // Invertalom T-t (no matrix)
  kTInverse,           // T^-1, shown without words
  kTimesA,             // szorzom A-val
  kTimesS,             // szorzom S-sel
  kEchelonReached,     // MEGVAN A LEPCSOS ALAK
  kTriangularReached,  // MEGVAN A FELSO HAROMSZOG ALAK
};

// Messages that qualify or end an operation.
enum class Message {
  kSingular,
  kNotSquare,
  kTNotInvertible,
  kSizeMismatch,
  kInputEnded,
  kSystemShape,
  kNoRows,
  kNoDeterminant,
  kNoEigenvalues,
  kNoRationalEigenvalue,
  kNoSteps,           // a chain to check with no step
  kUnusedOperations,  // row operations typed before the end of a chain, with no matrix after them
};

// The outcome of an operation.
enum class Result {
  kGauss,
  kGaussJordan,
  kProduct,
  kInverse,
  kLinearMap,
  kLinearSystem,
  kKernel,  // the reduced form from which the kernel is read
  kCheck,   // the reduced form of the matrix that a checked chain starts from
};

// The events, one struct each. An event refers to what it tells of (the
// matrix, the factor) and never copies it: a step shows the very Matrix
// object that the computation changes. Rows are counted from 0.
//
// The steps (RowStep) each report one row operation on the matrix of the
// event before: the same Matrix object, changed in the row the operation
// names and nowhere else. Rows may have been exchanged in between, silently
// or by an exchange step, but only as whole rows that keep their storage
// (std::swap). Views rely on it to format only the named row again; debug
// builds check it. Any other change of a matrix is shown through an event
// that is not a step, as a heading or a result.

// The dialogue: what a person at the keyboard needs to see.
struct Intro {};
struct UnknownCommand {};
struct PromptShown {
  Prompt prompt;
  std::size_t step = 0;  // for kStepMatrix: the step, from 1
};
// A typed line that the reader refused, with the problem it found.
struct RowRefused {
  const RowRead& read;
};

// The operation.
// `route` is how it eliminates; kScaled for a command without routes.
struct CommandChosen {
  Command command;
  Route route = Route::kScaled;
};
// A matrix as read, after the prompt that asked for it.
struct MatrixRead {
  const Matrix& m;
};
// Every matrix of the command has been read; the work starts.
struct InputComplete {};
// m is the matrix at that stage; null for kInvertingT, which shows none.
struct HeadingShown {
  Heading heading;
  const Matrix* m;
};
// One row operation of an elimination and the matrix after it: a Matrix,
// or a QuadraticMatrix in the elimination of A - l*I over a quadratic field
// (whose factors are then op.field_factor). The factors that op points to
// belong to whoever reports the step and live until `take` returns.
// `console` tells whether the console shows the step without --all-steps:
// the inversion's steps and the exchanges of the Gauss elimination are done
// silently there, yet every view that shows all steps gets them. The
// determinant's kFactorOut, and every step over a field, the console shows.
template <typename M>
struct RowStep {
  RowOperation op;
  const M& m;
  bool console;
};
// The determinant is multiplier times that of the matrix shown last.
struct DeterminantMultiplier {
  const Rational& multiplier;
};
// Column `column` is 0 on and below the diagonal: the determinant is 0.
struct ZeroColumn {
  std::size_t column;
};
struct DeterminantValue {
  const Rational& value;
};
// The rank of the matrix shown last.
struct RankFound {
  const RankLine& rank;
};
struct BasisFound {
  const Basis& basis;
};
// t*I - A, whose determinant is the characteristic polynomial.
struct CharacteristicMatrix {
  const PolynomialMatrix& m;
};
// det(t*I - A) worked out by hand, for A of at most 4 rows.
struct DeterminantWorked {
  const DeterminantWork& work;
};
// The characteristic polynomial det(t*I - A) of the n x n matrix A, with
// what a student can check it by: minus_trace = -trace(A), which is its
// coefficient of t^(n-1), and p(0) = (-1)^n det(A). `derived` tells whether
// the determinant was worked out by hand before (n <= 4).
struct PolynomialFound {
  const Polynomial& p;
  std::size_t n;
  const Rational& minus_trace;
  bool derived;
};
// The search for p's rational roots: the integer multiple P of p where p's
// coefficients are not all integers, the root 0 divided out, the
// candidates of the rational root test.
struct RootSearchBegun {
  const RootSearch& search;
};
// One rational root divided out of the polynomial searched (p, P or Q).
struct RootDivided {
  char name;
  const RootDivision& division;
};
// That polynomial split over its rational roots, which it has, or its rest
// split into quadratic factors. `console` is false where the product of
// the last Horner scheme already writes these factors, and the console
// and the documents leave the line out.
struct RootsSplit {
  const RootSplit& split;
  bool console;
};
// What the quadratics of paired roots left of p, split into its
// irreducible factors.
struct RestFactored {
  const FactorStep& step;
};
// A factor of p without a rational root: its discriminant or its number
// of real roots.
struct LeftoverLooked {
  const LeftoverFactor& leftover;
};
// The free unknowns (columns from 0) of A*x = 0, or of (A - shift*I)*x = 0.
struct FreeUnknowns {
  const std::vector<std::size_t>& columns;
  const Quadratic* shift;
};
// An eigenvalue and its algebraic multiplicity; the elimination of
// A - value*I follows.
struct EigenvalueFound {
  const RationalRoot& root;
};
// An eigenvalue that is not rational, a root of a quadratic factor of p,
// and its algebraic multiplicity. The elimination of A - value*I over the
// field of value.d follows, in the events below, unless `conjugate` is set:
// then value is the conjugate of the eigenvalue before, and its
// eigenvectors are the conjugates of that one's.
struct FieldEigenvalueFound {
  const Quadratic& value;
  std::size_t multiplicity;
  bool conjugate;
};
// The elimination of A - l*I over a quadratic field, in the stages and the
// steps of the rational one (reduce_for_kernel): a stage's heading with the
// matrix it starts from or reaches, a row operation with the matrix after
// it (a RowStep<QuadraticMatrix>), and the reduced form. Views show every
// row of such a matrix afresh.
struct FieldHeadingShown {
  Heading heading;
  const QuadraticMatrix& m;
};
struct FieldResultShown {
  const QuadraticMatrix& m;
};
// A basis of the eigenspace of `value` over its field, each vector whole.
struct FieldBasisFound {
  const Quadratic& value;
  const std::vector<QuadraticRow>& vectors;
  bool conjugates;  // the conjugates of the vectors of the eigenvalue before
};
// Whether A is diagonalisable and over which field, and why; p and d
// with p^-1 * A * p = d, d diagonal, when it is over the rationals, null
// otherwise; field_p and field_d likewise when it is over the reals or the
// complexes and every eigenvalue is rational or a root of a quadratic
// factor (each column of field_p, and each entry of field_d, a number of
// its eigenvalue's field).
struct Diagonalization {
  const DiagonalVerdict& verdict;
  const Matrix* p;
  const Matrix* d;
  const QuadraticMatrix* field_p = nullptr;
  const QuadraticMatrix* field_d = nullptr;
};
struct MessageShown {
  Message message;
};
struct ResultShown {
  Result result;
  const Matrix& m;
};
// The ranks of a linear system and what they say.
struct RanksFound {
  const Ranks& ranks;
};
// The values of a solved system's unknowns.
struct SolutionFound {
  const Solution& solution;
};
// Step `step` (from 1) of a chain that the student typed, checked: m is the
// matrix typed after it.
struct StepChecked {
  std::size_t step;
  const StepCheck& check;
  const Matrix& m;
};
// The chain is over: what was wrong and where the last matrix stands.
struct ChainChecked {
  const CheckSummary& summary;
};
// The run is over; nothing follows.
struct SignOff {};

using Event =
    std::variant<Intro, UnknownCommand, PromptShown, RowRefused, CommandChosen, MatrixRead,
                 InputComplete, HeadingShown, RowStep<Matrix>, RowStep<QuadraticMatrix>,
                 DeterminantMultiplier, ZeroColumn, DeterminantValue, RankFound, BasisFound,
                 CharacteristicMatrix, DeterminantWorked, PolynomialFound, RootSearchBegun,
                 RootDivided, RootsSplit, RestFactored, LeftoverLooked, FreeUnknowns,
                 EigenvalueFound, FieldEigenvalueFound, FieldHeadingShown, FieldResultShown,
                 FieldBasisFound, Diagonalization, MessageShown, ResultShown, RanksFound,
                 SolutionFound, StepChecked, ChainChecked, SignOff>;

// True for the row operations, over the rationals or a quadratic field.
inline bool is_step(const Event& event) {
  return std::holds_alternative<RowStep<Matrix>>(event) ||
         std::holds_alternative<RowStep<QuadraticMatrix>>(event);
}

// The receiver of a run's events.
class Report {
 public:
  virtual ~Report() = default;
  virtual void take(const Event& event) = 0;
  // Whether any receiver behind this report shows the steps that the console
  // does silently (those reported with `console` clear). When none does, a
  // computation may leave them unreported and skip what only they need; it
  // still reports every other event exactly as before. True unless a view
  // knows better.
  virtual bool shows_hidden_steps() const { return true; }
};

// Passes every event on to each of its reports, in order.
class ReportTee : public Report {
 public:
  explicit ReportTee(std::vector<Report*> reports) : reports_(std::move(reports)) {}
  void take(const Event& event) override {
    for (Report* r : reports_) r->take(event);
  }
  // True when any of the reports shows them.
  bool shows_hidden_steps() const override {
    for (const Report* r : reports_) {
      if (r->shows_hidden_steps()) return true;
    }
    return false;
  }

 private:
  std::vector<Report*> reports_;
};

// True when E is one of Kinds: a view's list of the kinds it leaves out.
template <typename E, typename... Kinds>
concept one_of = (std::same_as<E, Kinds> || ...);

// A visitor made of lambdas, one per kind: overloaded{[](const A&) {...},
// [](const B&) {...}}.
template <typename... Cases>
struct overloaded : Cases... {
  using Cases::operator()...;
};
template <typename... Cases>
overloaded(Cases...) -> overloaded<Cases...>;

#endif  // MATCALC_EVENTS_EVENTS_H_
