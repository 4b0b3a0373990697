#include "elimination/determinant.h"

#include <cassert>
#include <variant>

#include "elimination/engine.h"

namespace {

// Passes the elimination's steps on and keeps det(A) = c * det(m) true as
// they come: an exchange changes the sign of c, a factor taken out of a
// row multiplies c by it, an addition leaves it.
class Multiplier : public Report {
 public:
  explicit Multiplier(Report& report) : report_(report) {}
  void take(const Event& event) override {
    report_.take(event);
    const auto* step = std::get_if<RowStep<Matrix>>(&event);
    if (!step) return;
    if (step->op.kind == RowOperation::Kind::kExchange) {
      c_ = rational_negate(c_);
    } else if (step->op.kind == RowOperation::Kind::kFactorOut) {
      c_ = rational_mul(c_, *step->op.factor);
    } else {
      return;
    }
    report_.take(DeterminantMultiplier{c_});
  }
  const Rational& c() const { return c_; }

 private:
  Report& report_;
  Rational c_{1, 1, true};
};

}  // namespace

std::optional<Rational> eliminate_for_determinant(Report& report, Matrix& m) {
  assert(is_rectangular(m) && column_count(m) == m.rows.size());
  Multiplier multiplier(report);
  const Strategy strategy = determinant_strategy();
  const Forward forward =
      eliminate_forward(EliminationRun<Matrix>{multiplier, m, strategy, true}, column_count(m));
  if (forward.stopped) {
    report.take(ZeroColumn{forward.pivots.size()});
    return std::nullopt;
  }
  return multiplier.c();
}
