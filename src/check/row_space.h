#ifndef MATCALC_CHECK_ROW_SPACE_H_
#define MATCALC_CHECK_ROW_SPACE_H_

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "events/values.h"
#include "matrix/matrix.h"

// The row space of a matrix as an echelon basis, each basis vector with
// the rows of the matrix that make it: whether a row lies in the space, and
// one way of making a row that does from the matrix's rows.
struct RowSpace {
  struct Vector {
    Row row;                        // 1 at `pivot`, 0 at the pivots of the vectors before it
    std::size_t pivot = 0;          // its first non-zero column
    std::vector<Rational> made_of;  // its coefficients of sources[0..], in order
  };
  std::vector<Vector> basis;         // as many vectors as the rank
  std::vector<std::size_t> sources;  // the row of the matrix behind each vector
};

// The row space of m's rows but row `left_out` (m's row count: none left
// out), the basis taken from the rows top down.
RowSpace row_space(const Matrix& m, std::size_t left_out);

// w as a reading of row i of the matrix whose row space this is: a the
// coefficient of row i where it is a source (else 0), the terms those of
// the other sources; nothing where w is not in the space.
// REQUIRES: w is as long as the matrix's rows.
std::optional<RowForm> express(const RowSpace& space, const Row& w, std::size_t i);

// Adds c * (row source) to the terms, kept in the order of their rows and
// without a zero coefficient.
void add_term(std::vector<RowTerm>& terms, std::size_t source, const Rational& c);

// The non-zero rows of a matrix by direction (each under its text scaled to
// a leading 1), so that the rows parallel to a given one are found at once
// in a tall matrix.
struct RowDirections {
  std::unordered_map<std::string, std::vector<std::size_t>> rows;
};

RowDirections row_directions(const Matrix& m);

// The rows parallel to r, the lowest first.
// REQUIRES: r is not zero.
const std::vector<std::size_t>& parallel_rows(const RowDirections& directions, const Row& r);

#endif  // MATCALC_CHECK_ROW_SPACE_H_
