#ifndef MATCALC_EVENTS_VALUES_H_
#define MATCALC_EVENTS_VALUES_H_

#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "matrix/matrix.h"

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

// The rank of a matrix as a command states it; `columns` only where the
// column count stands beside it (the kernel's dimension follows from both).
struct RankLine {
  std::size_t rank = 0;
  std::size_t columns = 0;
  bool with_columns = false;
  std::optional<Rational> shift;  // the rank is that of A - shift*I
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

#endif  // MATCALC_EVENTS_VALUES_H_
