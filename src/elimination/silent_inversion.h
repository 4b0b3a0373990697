#ifndef MATCALC_ELIMINATION_SILENT_INVERSION_H_
#define MATCALC_ELIMINATION_SILENT_INVERSION_H_

#include "events/events.h"
#include "matrix/matrix.h"

// The forward and the backward phase of the inversion's default route
// (diagonal_strategy(Route::kScaled) on [A | I]) for a report that
// shows none of the steps done silently. None of the steps is reported; all
// else is, as the stepped phases report it: the singular message as many
// times, the matrix after the forward phase and, where A is regular, after
// the backward phase, each the same to the last typed 2/2 that no step
// rewrote. The pivots are the stepped route's, and m is left as it leaves
// it: [I | A^-1], or widened as far as the forward phase got.
// Returns false when A is singular.
// REQUIRES: m is n x 2n, its right half the identity in lowest terms; no
// entry has a zero denominator.
bool eliminate_widened_silently(Report& report, Matrix& m);

#endif  // MATCALC_ELIMINATION_SILENT_INVERSION_H_
