#ifndef MATCALC_COMMANDS_COMMANDS_H_
#define MATCALC_COMMANDS_COMMANDS_H_

#include <istream>

#include "events/events.h"

// The operations of the menu. Each asks for its matrices, reads them
// from in, works and reports its stages, steps and result, then returns.
// Problems in the user's data are reported as messages; the end of the input
// is thrown (InputEndedError) and left to the dispatcher. The commands that
// eliminate to a solution (Gauss, Gauss-Jordan, the inverse, the linear map
// and the linear system) take their steps by `route`; the others ignore it.

// "Gauss": forward elimination with every step shown.
void run_gauss(std::istream& in, Report& report, Route route);

// "Gauss-Jordan": forward, then (unless singular) backward elimination.
void run_gauss_jordan(std::istream& in, Report& report, Route route);

// "matrix szorzas": product of a left and a right matrix.
void run_product(std::istream& in, Report& report, Route route);

// "matrix invertalas": inverse through the matrix widened with the identity.
void run_inverse(std::istream& in, Report& report, Route route);

// "linearis lekepezes": T^-1 * A * S for bases S (source) and T (target).
void run_linear_map(std::istream& in, Report& report, Route route);

// "egyenletrendszer": the system whose augmented matrix [A | b] is typed,
// eliminated to its reduced form, with its ranks, its verdict and its
// solution in the free unknowns.
void run_linear_system(std::istream& in, Report& report, Route route);

// "determinans": the determinant of a square matrix, by the row operations
// that keep it in view.
void run_determinant(std::istream& in, Report& report, Route route);

// "rang": the rank, from the row echelon form.
void run_rank(std::istream& in, Report& report, Route route);

// "magter": the rank, the reduced form, and bases of the kernel and of the
// image.
void run_kernel(std::istream& in, Report& report, Route route);

// "sajatertekek": t*I - A, the characteristic polynomial (its determinant
// expanded by hand for at most 4 rows), the search for its rational roots
// with a Horner scheme for each, its factors, and each factor without a
// rational root looked at (a quadratic's roots, a higher one's real roots
// to six places); the eigenvectors of each rational eigenvalue by the
// kernel's steps, and of each pair of roots of a quadratic factor over
// their field (the conjugate's by conjugation); then whether A is
// diagonalisable, over the rationals, the reals or the complexes, with P
// and D where every eigenvalue is rational or a root of a quadratic.
void run_eigen(std::istream& in, Report& report, Route route);

// "ellenorzes": a chain of matrices that the student typed, a starting
// matrix and the matrix after each of their own steps, each step checked:
// which row operations it did, whether they are allowed, and for a wrong
// one the row and the entries that went wrong; then the wrong steps, the
// form of the last matrix and, where a step was wrong, the reduced form.
void run_check(std::istream& in, Report& report, Route route);

#endif  // MATCALC_COMMANDS_COMMANDS_H_
