#include "elimination/inversion.h"

#include <cassert>

#include "matrix/matrix_io.h"

namespace {

void append_identity(Matrix& m) {
  const std::size_t n = m.rows.size();
  for (std::size_t i = 0; i < n; ++i) {
    m.rows[i].reserve(2 * n);
    for (std::size_t j = 0; j < n; ++j) m.rows[i].push_back(Rational{i == j ? 1 : 0, 1, true});
  }
}

void keep_right_half(Matrix& m) {
  const auto n = static_cast<Row::difference_type>(m.rows.size());
  for (Row& row : m.rows) row.erase(row.begin(), row.begin() + n);
}

}  // namespace

bool invert_matrix(std::ostream& out, Matrix& m) {
  assert(is_rectangular(m));
  const std::size_t n = m.rows.size();
  if (column_count(m) != n) {
    out << "nem negyzetes, igy nem invertalhato" << std::endl;
    return false;
  }
  append_identity(m);
  write_matrix(out << "kibovitem egysegmatrixxal" << std::endl, m);

  bool singular = false;
  m.forward_eliminate(out, 0, singular, false);
  write_matrix(out << "Gaussolom" << std::endl, m);
  if (singular) return false;

  if (n > 0) m.backward_eliminate(out, n - 1, singular, false);
  write_matrix(out << "Jordanelem" << std::endl, m);
  if (singular) return false;

  keep_right_half(m);
  out << "a matrix jobb oldala az inverz" << std::endl;
  return true;
}
