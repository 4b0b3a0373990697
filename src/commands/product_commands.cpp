#include "commands/commands.h"
#include "elimination/inversion.h"
#include "matrix/matrix_io.h"
#include "matrix/product.h"

namespace {

// left * right, or the mismatch message, which ends the command.
std::optional<Matrix> product_or_report(std::ostream& out, const Matrix& left,
                                        const Matrix& right) {
  std::optional<Matrix> product = matrix_product(left, right);
  if (!product) out << "nem megfeleloek a matrixok" << std::endl;
  return product;
}

}  // namespace

void run_product(std::istream& in, std::ostream& out) {
  Matrix left;
  Matrix right;
  read_matrix(in, out << std::endl << "add meg a baloldali matrixot:" << std::endl, left);
  read_matrix(in, out << std::endl << "add meg a jobboldali matrixot:" << std::endl, right);
  out << std::endl;
  const std::optional<Matrix> result = product_or_report(out, left, right);
  if (!result) return;
  write_matrix(out << "az eredemeny matrix: " << std::endl, *result);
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
  const std::optional<Matrix> ta = product_or_report(out, t, a);
  if (!ta) return;
  write_matrix(out << std::endl << "szorzom A-val", *ta);
  const std::optional<Matrix> tas = product_or_report(out, *ta, s);
  if (!tas) return;
  write_matrix(out << std::endl << "szorzom S-sel", *tas);
  out << "a megadott kiindulasi ter bazisabol a kepter bazisaba kepezo Linearis Trnaszformacio "
         "matrixa:"
      << std::endl;
  write_matrix(out, *tas);
}
