#ifndef MATCALC_COMMANDS_COMMANDS_H_
#define MATCALC_COMMANDS_COMMANDS_H_

#include <istream>
#include <ostream>

// The five operations of the menu. Each asks for its matrices on out, reads
// them from in, works and prints its intermediate and final matrices, then
// returns. Problems in the user's data are reported on out; the end of the
// input is thrown (InputEndedError) and left to the dispatcher.

// "Gauss": forward elimination with every step shown.
void run_gauss(std::istream& in, std::ostream& out);

// "Gauss-Jordan": forward, then (unless singular) backward elimination.
void run_gauss_jordan(std::istream& in, std::ostream& out);

// "matrix szorzas": product of a left and a right matrix.
void run_product(std::istream& in, std::ostream& out);

// "matrix invertalas": inverse through the matrix widened with the identity.
void run_inverse(std::istream& in, std::ostream& out);

// "linearis lekepezes": T^-1 * A * S for bases S (source) and T (target).
void run_linear_map(std::istream& in, std::ostream& out);

#endif  // MATCALC_COMMANDS_COMMANDS_H_
