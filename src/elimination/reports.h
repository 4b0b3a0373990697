#ifndef MATCALC_ELIMINATION_REPORTS_H_
#define MATCALC_ELIMINATION_REPORTS_H_

#include <cstddef>
#include <ostream>

#include "matrix/matrix.h"

// "szorzom a <row>. sort: <factor>", then the whole matrix. Rows count from 0
// here and are shown counting from 1.
std::ostream& report_scaling(std::ostream& out, std::size_t row, const Rational& factor,
                             const Matrix& m);

// "hozzaadom a <changed>. sorhoz, <factor>szor a <pivot>. sort ", then the
// whole matrix. The cell's own trailing blanks separate factor and "szor".
std::ostream& report_elimination(std::ostream& out, std::size_t changed, const Rational& factor,
                                 std::size_t pivot, const Matrix& m);

// "a matrix szingularis ", printed whatever the verbosity.
std::ostream& report_singular(std::ostream& out);

#endif  // MATCALC_ELIMINATION_REPORTS_H_
