#ifndef MATCALC_ELIMINATION_INVERSION_H_
#define MATCALC_ELIMINATION_INVERSION_H_

#include <ostream>

#include "matrix/matrix.h"

// Replaces the square matrix m by its inverse: widens it with the identity,
// runs the forward and the backward step silently and keeps the right half,
// writing "kibovitem egysegmatrixxal", "Gaussolom" and "Jordanelem" each with
// the whole matrix, then "a matrix jobb oldala az inverz". A matrix without
// rows counts as square of size 0 and is its own inverse.
// Returns false when m has no inverse: not square ("nem negyzetes, igy nem
// invertalhato", m untouched) or singular (m left widened, as far as the
// elimination got).
// REQUIRES: m is rectangular.
bool invert_matrix(std::ostream& out, Matrix& m);

#endif  // MATCALC_ELIMINATION_INVERSION_H_
