#include "commands/commands.h"
#include "elimination/inversion.h"
#include "matrix/matrix_io.h"
#include "matrix/product.h"

void run_product(std::istream& in, std::ostream& out) {
  Matrix left;
  Matrix right;
  read_matrix(in, out << std::endl << "add meg a baloldali matrixot:" << std::endl, left);
  read_matrix(in, out << std::endl << "add meg a jobboldali matrixot:" << std::endl, right);
  out << std::endl;
  // A size mismatch message ends up on the heading's line.
  const Matrix result = matrix_product(out, left, right);
  write_matrix(out << "az eredemeny matrix: " << std::endl, result);
}

void run_linear_map(std::istream& in, std::ostream& out) {
  Matrix s;
  Matrix a;
  Matrix t;
  read_matrix(in,
              out << std::endl
                  << "add meg a kiindulasi ter bazisait (S matrix): " << std::endl,
              s);
  read_matrix(in, out << std::endl << "add meg a lekepezes matrixat" << std::endl, a);
  read_matrix(in, out << std::endl << "add meg a kepter bazisait (T matrix): " << std::endl, t);
  out << std::endl << "Invertalom T-t" << std::endl;
  if (!invert_matrix(out, t)) {
    // Without T^-1 there is no matrix of the map to show.
    out << "T nem invertalhato, igy a lekepezes matrixa nem szamithato ki" << std::endl;
    return;
  }
  write_matrix(out << std::endl, t);
  Matrix result = matrix_product(out, t, a);
  write_matrix(out << std::endl << "szorzom A-val", result);
  result = matrix_product(out, result, s);
  write_matrix(out << std::endl << "szorzom S-sel", result);
  out << "a megadott kiindulasi ter bazisabol a kepter bazisaba kepezo Linearis Trnaszformacio "
         "matrixa:"
      << std::endl;
  write_matrix(out, result);
}
