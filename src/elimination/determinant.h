#ifndef MATCALC_ELIMINATION_DETERMINANT_H_
#define MATCALC_ELIMINATION_DETERMINANT_H_

#include <optional>

#include "events/events.h"
#include "matrix/matrix.h"

// Brings the square m to upper triangular form with unit pivots by the row
// operations of a determinant course, keeping det(A) = c * det(m) in view:
// for each column d, the first row at or below d with a non-zero entry there
// is exchanged into row d (c changes sign), a pivot that is not exactly 1 is
// factored out of its row (c is multiplied by it), and each lower row has
// the pivot row added to it as often as clears its entry (c stays). Each
// operation is reported with the matrix after it, each change of c with its
// new value.
// Returns c, which is then det(A) since det(m) = 1; or nothing when some
// column d has only zeros on and below the diagonal (reported; det(A) = 0).
// REQUIRES: m is square.
std::optional<Rational> eliminate_for_determinant(Report& report, Matrix& m);

#endif  // MATCALC_ELIMINATION_DETERMINANT_H_
