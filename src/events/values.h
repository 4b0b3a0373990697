#ifndef MATCALC_EVENTS_VALUES_H_
#define MATCALC_EVENTS_VALUES_H_

#include <cassert>
#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "matrix/matrix.h"
#include "rational/quadratic.h"

// The values that events carry besides matrices and numbers, which the
// computations produce and the views render.

// What the ranks of a system A x = b say of its solutions (the
// Kronecker-Capelli theorem).
enum class Verdict { kNone, kUnique, kInfinitelyMany };

struct Ranks {
  std::size_t rank_a = 0;   // pivots of A
  std::size_t rank_ab = 0;  // rank_a, or one more when some b below them is not 0
  std::size_t unknowns = 0;
  Verdict verdict = Verdict::kNone;
};

// One unknown of a solved system: free, or the constant plus the free
// unknowns with their coefficients, every number in lowest terms.
struct UnknownValue {
  bool free = false;
  Rational constant;
  std::vector<std::pair<std::size_t, Rational>> terms;  // (free unknown from 0, coefficient != 0)
};

// The value of x1..xn, in order.
using Solution = std::vector<UnknownValue>;

// A solution with free unknowns as vectors: x = particular + the sum of
// x_f * direction over the free unknowns f, in order.
struct VectorForm {
  Row particular;                                       // the constants, 0 for each free unknown
  std::vector<std::pair<std::size_t, Row>> directions;  // (free unknown from 0, its vector)
};

// The rank of a matrix as a command states it; `columns` only where the
// column count stands beside it (the kernel's dimension follows from both).
struct RankLine {
  std::size_t rank = 0;
  std::size_t columns = 0;
  bool with_columns = false;
  std::optional<Quadratic> shift;  // the rank is that of A - shift*I
};

// A basis of a subspace of the column vectors, each vector as its entries in
// lowest terms; dimension 0 is the basis of the zero space. The vectors are
// made one at a time, when asked for, so that a basis of thousands of long
// vectors is written without ever being held whole.
struct Basis {
  enum class Of { kKernel, kImage, kEigenvectors };
  Of of = Of::kKernel;
  std::size_t dimension = 0;
  // Makes vector k, for k < dimension. It reads what the basis was made
  // from, which must outlive the Basis.
  std::function<Row(std::size_t)> vector;
};

// Every vector of the basis, in order.
inline std::vector<Row> all_vectors(const Basis& basis) {
  std::vector<Row> vectors;
  vectors.reserve(basis.dimension);
  for (std::size_t k = 0; k < basis.dimension; ++k) vectors.push_back(basis.vector(k));
  return vectors;
}

// Why A is or is not diagonalisable. A rational eigenvalue whose geometric
// multiplicity is below its algebraic one makes A diagonalisable over no
// field; otherwise the field is the smallest that holds every root of the
// characteristic polynomial, where the square-free part q of it has q(A) = 0
// (then the minimal polynomial has no repeated root), and none where not.
struct Defect {
  Quadratic eigenvalue;
  std::size_t geometric = 0;
  std::size_t algebraic = 0;
};
struct DiagonalVerdict {
  enum class Over { kRationals, kReals, kComplexes, kNone };
  std::vector<Defect> defects;  // when not empty, over is kNone
  Over over = Over::kNone;
};

// One term of a row's reading: c * (row `source` of the matrix before).
struct RowTerm {
  std::size_t source = 0;
  Rational c;
};

// A row operation of an elimination, or of a student's step, rows counted
// from 0:
// - kScaling: row `row` multiplied by the factor;
// - kElimination: row `row` multiplied by the factor, then row `other` added;
// - kExchange: rows `row` and `other` (row < other) exchanged, no factor;
// - kFactorOut: row `row` divided by the factor, which the determinant keeps
//   outside;
// - kAddition: row `row` became itself plus the factor times row `other`;
// - kCombination: row `row` became the factor times itself (left out where
//   the factor is 0) plus each of `terms`: a row of a student's own step, or
//   the integer route's p*row - e*pivot row.
// The factors are pointers to values that whoever made the operation owns.
struct RowOperation {
  enum class Kind { kScaling, kElimination, kExchange, kFactorOut, kAddition, kCombination };
  Kind kind = Kind::kScaling;
  std::size_t row = 0;               // the row that changes; the upper row of an exchange
  std::size_t other = 0;             // the pivot row, or the lower row of an exchange
  const Rational* factor = nullptr;  // null for an exchange
  const std::vector<RowTerm>* terms = nullptr;  // kCombination's other rows
  // A scaling's or an elimination's factor where it is a number of a
  // quadratic field (the elimination of A - l*I); factor is then null.
  const Quadratic* field_factor = nullptr;
};

// A scaling or an elimination by a number of a quadratic field.
// REQUIRES: kind is kScaling or kElimination; factor outlives the operation.
inline RowOperation field_operation(RowOperation::Kind kind, std::size_t row, std::size_t other,
                                    const Quadratic& factor) {
  assert(kind == RowOperation::Kind::kScaling || kind == RowOperation::Kind::kElimination);
  return {.kind = kind, .row = row, .other = other, .field_factor = &factor};
}

// A row of a step read from the rows of the matrix before the step:
// a * (row `row`) + the terms, rows counted from 0 in the matrix before.
// a = 0 is a copy of another row (or of a combination of others); the terms
// are in the order of their rows, none of them `row` or with c = 0. The
// row with a = 1 and no terms is the row unchanged.
struct RowForm {
  std::size_t row = 0;
  Rational a;
  std::vector<RowTerm> terms;
};

// A row operation that a student typed before a step's matrix, as read: an
// exchange of rows `form.row` and `other`, or row `form.row` replaced by
// the reading `form` of the matrix as it stands (a * the row + the terms).
struct TypedOperation {
  bool exchange = false;
  std::size_t other = 0;
  RowForm form;
};

// An entry that a typed row has wrong: what was typed and what the likely
// reading gives, column from 0.
struct WrongEntry {
  std::size_t column = 0;
  Rational typed;
  Rational expected;
};

// A row that a step changed (`row` in the matrix after it, from 0) as it
// reads from the rows of the matrix before. `exact` is the plainest reading
// that gives the row; `likely` is the reading that was probably meant where
// the row is (probably) wrong, with the entries where the typed row differs
// from it. Both set: an exact reading exists, but a plain one that misses in
// one entry is far likelier. Only `likely`: no reading gives the row. Neither:
// no reading gives it and none comes near.
struct RowCheck {
  std::size_t row = 0;
  std::optional<RowForm> exact;
  std::optional<RowForm> likely;
  std::vector<WrongEntry> entries;
};

// The verdict on one step of a chain of matrices that a student typed.
struct StepCheck {
  // kLikelyWrong: every row has a reading, but a slip in one entry is far
  // likelier than the reading that gives it.
  enum class Verdict { kUnchanged, kCorrect, kLikelyWrong, kWrong };
  // Why a wrong step is wrong: a row without a reading, an operation that
  // cannot be undone, or a matrix of another shape.
  enum class Reason { kNone, kRows, kSingular, kShape };
  Verdict verdict = Verdict::kUnchanged;
  Reason reason = Reason::kNone;
  // The rank drops: the step cannot be undone (said with any reason).
  bool singular = false;
  // A step that only reorders the rows: the exchanges that do it, in order,
  // each (upper, lower), rows of the matrix before. With typed operations
  // that give the matrix typed only after an exchange of two rows that they
  // leave unwritten (as the console brings a pivot up silently), that
  // exchange.
  std::vector<std::pair<std::size_t, std::size_t>> exchanges;
  std::vector<RowCheck> rows;  // the changed rows, top to bottom
  // The operations typed before the matrix, done in order on the matrix
  // before, and whether they give the matrix typed. Where they do not,
  // `rows` are the rows where it differs, each with the entries and, where
  // the step is correct all the same, the row's `exact` reading.
  std::vector<TypedOperation> typed;
  bool typed_match = false;
  std::vector<std::size_t> dropped;  // zero rows of the matrix before, left out
  std::size_t row_count = 0;         // the shapes, for kShape
  std::size_t column_count = 0;
  std::size_t before_row_count = 0;
  std::size_t before_column_count = 0;
};

// How far a matrix is reduced: reduced row echelon form; row echelon form
// (zero rows last, each leading entry right of the one above) with every
// leading entry 1, or not; or neither.
enum class MatrixForm { kReduced, kEchelonLeadingOnes, kEchelon, kNone };

// The end of a checked chain: the number of steps, the wrong and the
// probably wrong ones, counted from 1, and the form of the last matrix
// typed.
struct CheckSummary {
  std::size_t steps = 0;
  std::vector<std::size_t> wrong_steps;
  std::vector<std::size_t> likely_wrong_steps;
  MatrixForm final_form = MatrixForm::kNone;
};

#endif  // MATCALC_EVENTS_VALUES_H_
