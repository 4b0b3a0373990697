#ifndef MATCALC_ELIMINATION_INVERSION_H_
#define MATCALC_ELIMINATION_INVERSION_H_

#include "events/events.h"
#include "matrix/matrix.h"

// Replaces the square matrix m by its inverse: widens it with the identity,
// runs the forward and the backward step silently and keeps the right half,
// reporting the widened matrix at each of the three stages, then the inverse
// as the result. A matrix without rows counts as square of size 0 and is its
// own inverse. Where the report shows no step done silently, these steps
// are left unreported and uncomputed (eliminate_widened_silently).
// Another route eliminates by its own steps, each reported for the views that
// show every step, and says that m is singular exactly when it is.
// Returns false when m has no inverse: not square (reported, m untouched) or
// singular (m left widened, as far as the elimination got).
// REQUIRES: m is rectangular.
bool invert_matrix(Report& report, Matrix& m, Route route = Route::kScaled);

#endif  // MATCALC_ELIMINATION_INVERSION_H_
