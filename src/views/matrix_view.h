#ifndef MATCALC_VIEWS_MATRIX_VIEW_H_
#define MATCALC_VIEWS_MATRIX_VIEW_H_

#include <cstddef>

#include "report/report.h"
#include "views/row_cache.h"

// The ground of every view that shows matrices. It takes the events that
// carry a matrix, keeps the formatted rows up to date for each (a step
// changed only the row it names; any other matrix starts afresh, the one read
// included, so that a view can serve any number of runs), then hands the
// event on to the view's show_ function of the same name.
class MatrixView : public Report {
 public:
  void matrix_read(const Matrix& m) final {
    rows_.fresh(m);
    show_matrix_read(m);
  }
  void heading(Heading heading, const Matrix* m) final {
    if (m) rows_.fresh(*m);
    show_heading(heading, m);
  }
  void scaling(std::size_t row, const Rational& factor, const Matrix& m, bool console) final {
    rows_.step(m, row);
    show_scaling(row, factor, m, console);
  }
  void elimination(std::size_t changed, const Rational& factor, std::size_t pivot, const Matrix& m,
                   bool console) final {
    rows_.step(m, changed);
    show_elimination(changed, factor, pivot, m, console);
  }
  void exchange(std::size_t row, std::size_t other, const Matrix& m, bool console) final {
    rows_.exchange(m, row, other);
    show_exchange(row, other, m, console);
  }
  void factor_out(std::size_t row, const Rational& factor, const Matrix& m) final {
    rows_.step(m, row);
    show_factor_out(row, factor, m);
  }
  void addition(std::size_t changed, const Rational& factor, std::size_t pivot,
                const Matrix& m) final {
    rows_.step(m, changed);
    show_addition(changed, factor, pivot, m);
  }
  void result(Result result, const Matrix& m) final {
    rows_.fresh(m);
    show_result(result, m);
  }
  void diagonalization(const Matrix* p, const Matrix* d) final {
    // Both matrices stay alive while they are shown, so their rows cannot
    // be taken for each other's.
    if (p) rows_.fresh(*p);
    show_diagonalization(p, d);
  }

 protected:
  virtual void show_matrix_read(const Matrix& m) = 0;
  virtual void show_heading(Heading heading, const Matrix* m) = 0;
  virtual void show_scaling(std::size_t row, const Rational& factor, const Matrix& m,
                            bool console) = 0;
  virtual void show_elimination(std::size_t changed, const Rational& factor, std::size_t pivot,
                                const Matrix& m, bool console) = 0;
  virtual void show_exchange(std::size_t row, std::size_t other, const Matrix& m, bool console) = 0;
  virtual void show_factor_out(std::size_t row, const Rational& factor, const Matrix& m) = 0;
  virtual void show_addition(std::size_t changed, const Rational& factor, std::size_t pivot,
                             const Matrix& m) = 0;
  virtual void show_result(Result result, const Matrix& m) = 0;
  virtual void show_diagonalization(const Matrix* p, const Matrix* d) = 0;

  // The text of a row of a matrix being shown, made by format(text, row) ->
  // width unless it is known.
  template <typename Format>
  const RowCache::Text& row_text(const Row& row, Format&& format) {
    return rows_.text(row, std::forward<Format>(format));
  }

 private:
  RowCache rows_;
};

#endif  // MATCALC_VIEWS_MATRIX_VIEW_H_
