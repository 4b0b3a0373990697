#ifndef MATCALC_ELIMINATION_ENGINE_H_
#define MATCALC_ELIMINATION_ENGINE_H_

#include <cstddef>
#include <vector>

#include "events/events.h"
#include "matrix/matrix.h"
#include "matrix/quadratic_matrix.h"

// The one elimination of matcalc. It runs over a matrix of any number type
// that has the field's operations (Matrix over the rationals,
// QuadraticMatrix over a quadratic field), and a Strategy tells it how a
// course works: where the pivot is, what is done with the pivot row and how
// an entry is cleared. The pivot search, the exchange, the clearing and the
// scaling are written here once; every command that eliminates runs on it.
// Each row operation is reported with the whole matrix after it.

// How the pivot of a column is chosen among the rows from the current one
// down whose entry there is not 0.
enum class PivotSearch {
  kFirstNonZero,  // the first such row
};

// What a column without a pivot does to the run.
enum class EmptyColumn {
  kPassBy,        // the column is passed by: the echelon form of any matrix
  kStopSingular,  // the run stops and says the matrix is singular
  kStop,          // the run stops; the caller tells what it means
};

// What is done with the pivot row before the entries of its column are
// cleared.
enum class PivotWork {
  kNone,
  kUnit,         // scaled by the reciprocal unless the pivot is stored as exactly 1
  kUnitByValue,  // the same, but a pivot typed as 2/2 is 1 already and left alone
  kFactorOut,    // divided by the pivot, which is kept outside (the determinant)
};

// How the entry e of a row in the pivot column, with the pivot p, is made 0.
enum class Clearing {
  kScaled,    // the row multiplied by -1/e, then the pivot row added
  kSubtract,  // e times the pivot row subtracted (p is 1)
  kInteger,   // |p|*row - sign(p)*e*pivot row, then the row made primitive
};

// A way of eliminating: a route of the console (Route) on the pivots a
// command looks for.
struct Strategy {
  PivotSearch search = PivotSearch::kFirstNonZero;
  EmptyColumn empty_column = EmptyColumn::kPassBy;
  bool silent_exchanges = false;      // the console never shows an exchange
  bool primitive_rows_first = false;  // rows with fractions made whole first
  PivotWork forward_pivot = PivotWork::kUnit;
  PivotWork backward_pivot = PivotWork::kUnit;
  Clearing clearing = Clearing::kScaled;
  bool unit_pivots_last = false;  // the pivots made 1 when the backward phase ends
};

// The route's elimination of any matrix to its (reduced) row echelon form,
// a column without a pivot passed by.
Strategy route_strategy(Route route);

// The elimination of the Gauss, the Gauss-Jordan and the inverse command:
// by the default route the pivots are looked for on the diagonal only, a
// zero there exchanged silently with the first row below that is not, and
// a column without one ends the run as singular; another route eliminates
// as route_strategy does.
Strategy diagonal_strategy(Route route);

// The determinant's: each pivot factored out of its row, the rows below
// cleared by subtracting its multiples, a column without a pivot ending the
// run.
Strategy determinant_strategy();

// One elimination: the matrix it changes, where its steps go, how it works
// and whether the console shows its steps.
template <typename M>
struct EliminationRun {
  Report& report;
  M& m;
  const Strategy& strategy;
  bool console;
};

// What the forward phase found.
struct Forward {
  std::vector<std::size_t> pivots;  // the pivot columns, in order; their rows are 0, 1, ...
  bool stopped = false;             // a column without a pivot ended the run
};

// The forward phase over the first `columns` columns, from the left, the
// pivot row starting at the top: each pivot brought up by an exchange, its
// row worked as the strategy says and every entry below it cleared. A run
// that stops at a column without a pivot and says the matrix is singular
// says it once, and once more for each exchange made on the way.
// REQUIRES: m is rectangular; columns <= column_count(m); over a quadratic
// field, the default route's pieces only (no primitive rows, no unit by
// value, no factor taken out, the scaled clearing).
template <typename M>
Forward eliminate_forward(const EliminationRun<M>& run, std::size_t columns);

// The backward phase on the echelon form that the forward phase left, from
// the last pivot up: each pivot row worked as the strategy says and the
// entries above the pivot cleared, nearest row first; then, where the
// strategy says so, every pivot made 1, from the top.
// REQUIRES: the pivots that eliminate_forward returned on this matrix, with
// the same strategy.
template <typename M>
void eliminate_backward(const EliminationRun<M>& run, const std::vector<std::size_t>& pivots);

#endif  // MATCALC_ELIMINATION_ENGINE_H_
