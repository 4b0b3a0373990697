#include <algorithm>

#include "commands/commands.h"
#include "elimination/inversion.h"
#include "matrix/matrix_io.h"

void run_gauss(std::istream& in, std::ostream& out) {
  out << std::endl << "add meg a matrixot" << std::endl;
  Matrix m;
  read_matrix(in, out, m);
  out << std::endl << std::endl;
  bool singular = false;
  m.forward_eliminate(out, 0, singular, true);
  write_matrix(out << "AZ EREDMENY: " << std::endl, m);
}

void run_gauss_jordan(std::istream& in, std::ostream& out) {
  out << std::endl << "Add meg a matrixot" << std::endl;
  Matrix m;
  read_matrix(in, out, m);
  out << std::endl;
  bool singular = false;
  write_matrix(out << "GAUSSOLOM" << std::endl, m);
  m.forward_eliminate(out, 0, singular, true);
  write_matrix(out << "MEGVAN A FOATLO" << std::endl, m);
  if (singular) return;
  write_matrix(out << "JORDANELEM" << std::endl, m);
  // A tall matrix has its pivots only in the leading square block.
  const std::size_t pivots = std::min(m.rows.size(), column_count(m));
  if (pivots > 0) m.backward_eliminate(out, pivots - 1, singular, true);
  write_matrix(out << "Az eredmeny:" << std::endl, m);
}

void run_inverse(std::istream& in, std::ostream& out) {
  out << std::endl << "add meg a matrixot" << std::endl;
  Matrix m;
  read_matrix(in, out, m);
  out << std::endl;
  invert_matrix(out, m);
}
