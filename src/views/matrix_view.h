#ifndef MATCALC_VIEWS_MATRIX_VIEW_H_
#define MATCALC_VIEWS_MATRIX_VIEW_H_

#include <cstddef>
#include <utility>
#include <variant>

#include "events/events.h"
#include "views/row_cache.h"

// The ground of every view that shows matrices. It takes each event, keeps
// the formatted rows up to date for the ones that carry a matrix (a step
// changed only the row it names; any other matrix starts afresh, the one
// read included, so that a view can serve any number of runs), then hands
// the event to View::on. Each view names every kind of event there: the ones
// it shows by an overload, the ones it leaves out in one list, with no
// catch-all, so that a kind it forgot is a compile error.
template <typename View>
class MatrixView : public Report {
 public:
  void take(const Event& event) final {
    std::visit(
        [this](const auto& e) {
          keep_rows(e);
          static_cast<View&>(*this).before(e);
          static_cast<View&>(*this).on(e);
        },
        event);
  }

 protected:
  // Called with each event before View::on; a view that must close what an
  // earlier event left open declares its own.
  template <typename E>
  void before(const E&) {}

  // The text of a row of a matrix being shown, made by format(text, row) ->
  // width unless it is known.
  template <typename Format>
  const RowCache::Text& row_text(const Row& row, Format&& format) {
    return rows_.text(row, std::forward<Format>(format));
  }

 private:
  void keep_rows(const MatrixRead& e) { rows_.fresh(e.m); }
  void keep_rows(const HeadingShown& e) {
    if (e.m) rows_.fresh(*e.m);
  }
  void keep_rows(const RowStep<Matrix>& e) {
    if (e.op.kind == RowOperation::Kind::kExchange) {
      rows_.exchange(e.m, e.op.row, e.op.other);
    } else {
      rows_.step(e.m, e.op.row);
    }
  }
  void keep_rows(const ResultShown& e) { rows_.fresh(e.m); }
  void keep_rows(const StepChecked& e) { rows_.fresh(e.m); }
  void keep_rows(const Diagonalization& e) {
    // Both matrices stay alive while they are shown, so their rows cannot
    // be taken for each other's.
    if (e.p) rows_.fresh(*e.p);
  }
  // The kinds that carry no matrix.
  template <typename E>
  requires one_of<E, Intro, UnknownCommand, PromptShown, RowRefused, CommandChosen, InputComplete,
                  DeterminantMultiplier, ZeroColumn, DeterminantValue, RankFound, BasisFound,
                  CharacteristicMatrix, DeterminantWorked, PolynomialFound, RootSearchBegun,
                  RootDivided, RootsSplit, RestFactored, LeftoverLooked, FreeUnknowns,
                  EigenvalueFound, FieldEigenvalueFound, FieldHeadingShown,
                  RowStep<QuadraticMatrix>, FieldResultShown, FieldBasisFound, MessageShown,
                  RanksFound, SolutionFound, ChainChecked, SignOff>
  void keep_rows(const E&) {}

  RowCache rows_;
};

#endif  // MATCALC_VIEWS_MATRIX_VIEW_H_
