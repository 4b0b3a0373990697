#include "check/reading_points.h"

#include <algorithm>
#include <cassert>

namespace {

const Rational kZero{0, 1, true};

// True when the reading's rows are rows of before, each `columns` long
// (only the assertions ask).
[[maybe_unused]] bool reads_rows_of(const Matrix& before, const RowForm& f, std::size_t columns) {
  const auto fits = [&](std::size_t j) {
    return j < before.rows.size() && before.rows[j].size() == columns;
  };
  return fits(f.row) && std::all_of(f.terms.begin(), f.terms.end(),
                                    [&](const RowTerm& t) { return fits(t.source); });
}

// The scale of points. A student's step is a few operations with small
// whole coefficients, S3 <- S3 - 2*S1, S3 <- 2*S3 - 3*S1, S1 <- 1/2*S1,
// S3 <- S3 - S1 - S2, or with whatever fraction clears an entry. What makes
// a reading far-fetched, and its price:
// - the first other row taken, 2, and each further one 3: every term is
//   an operation written down, and students take rows one at a time;
// - where the reading clears an entry for each other row it takes (0 where
//   the row had a number), the other rows' shares are fixed by those
//   entries, however long their fractions (S2 <- S2 - 12/493*S3), and only
//   the row's own factor a was a choice: 1 costs nothing, the smallest
//   whole a that makes every coefficient whole (S3 <- 2*S3 - 3*S1) 1 and
//   a multiple of it a point more for each doubling, the a that leaves
//   the one other row's share at 1 (S2 <- -5/8*S2 + S1: the row scaled so
//   that adding the other clears the entry, as the default elimination
//   writes it) 1 (not the share -1: priced so, it would hide slips), the
//   a = |p| that takes the other row -sign(p)*e times, p its entry and e
//   the row's (S2 <- 131*S2 + 2620*S1 against the pivot -131, as the
//   whole-number elimination clears) 1, the
//   combination divided by a number (S2 <- 1/3*S2 - 2/3*S1, which is
//   (S2 - 2*S1) / 3) 2 where the division leaves whole numbers without a
//   common divisor or a leading 1, which is why one divides;
// - any other coefficient by its length: one twice as long costs a point
//   more (1 costs nothing, 2 one point, 3 and 4 two, up to 8 three), its
//   denominator alike, and being a fraction one point; the own row scaled
//   (a != 1) 1 more, replaced by other rows (a = 0) 2; a fraction a on a
//   row that also takes other rows 3 more: students scale a row by a
//   fraction on its own but combine with whole numbers, so
//   S2 <- 3/2*S2 - 9/2*S1 is nobody's step; where the reading does not
//   clear an entry for each row it takes, 3 more for each row taken by a
//   fraction and 2 more for a != 1: a step is made to clear entries;
// - a scaling to a leading 1 or by the row's common divisor, 2, also of a
//   row moved into another's place (S3 <- -7/6*S4, the zero row S3 moved
//   down; S1 <- -1/91*S2 where S1 now stands in the place of S2): 6 for
//   the move and the scaling, whatever the factor;
// - a slip, one entry typed wrong, 6 where it is a slip as students make
//   them (a sign lost, a whole number up to three off), 3 more for any
//   other difference. So a reading with a slip is preferred only to
//   readings that nobody writes. A reading with a slip is priced as the
//   row it gives, not as the row typed; between readings of equal points
//   the one that clears more entries is the likelier, clearing being what
//   a step is for.
// The figures are tuned on the chains of the step check's corpus test.
constexpr std::size_t kTermPoints = 2;
constexpr std::size_t kFurtherTermPoints = 3;
constexpr std::size_t kScaledPoints = 1;
constexpr std::size_t kReplacedPoints = 2;
constexpr std::size_t kFractionWithOthersPoints = 3;
constexpr std::size_t kUnclearedScalingPoints = 2;
constexpr std::size_t kUnlikeSlipPoints = 3;

std::size_t length_points(const Integer& x) {
  const Integer m = absolute(x);
  return m == 1 ? 0 : bit_length(m - Integer(1));
}

std::size_t coefficient_points(const Rational& x) {
  return length_points(x.numerator) + length_points(x.denominator) + (is_whole(x) ? 0 : 1);
}

std::size_t terms_points(std::size_t terms) {
  return terms == 0 ? 0 : kTermPoints + (terms - 1) * kFurtherTermPoints;
}

// The points of the reading by the lengths of its coefficients.
std::size_t plain_points(const Rational& a, const std::vector<RowTerm>& terms) {
  std::size_t points = terms_points(terms.size());
  for (const RowTerm& t : terms) points += coefficient_points(t.c);
  if (is_zero(a)) return points + kReplacedPoints;
  if (!is_exactly_one(a)) points += kScaledPoints + coefficient_points(a);
  if (!is_whole(a) && !terms.empty()) points += kFractionWithOthersPoints;
  return points;
}

// True when the row is one that a division makes: whole numbers without a
// common divisor, or a leading 1.
bool worth_dividing_to(const Row& w) {
  const auto lead = std::find_if(w.begin(), w.end(), [](const Rational& r) { return !is_zero(r); });
  if (lead == w.end()) return false;
  if (is_exactly_one(*lead)) return true;
  Integer content = 0;
  for (const Rational& r : w) {
    if (!is_whole(r)) return false;
    content = gcd(content, r.numerator);
  }
  return content == 1;
}

// True when the combination clears an entry by the two rows' entries
// there and nothing else: a = |p| and c = -sign(p)*e, p the other row's
// entry and e the row's, as the whole-number elimination writes it
// (S2 <- 131*S2 + 2620*S1 against the pivot -131). Both factors are fixed
// by the entry, so their lengths were no choice.
bool cross_clearing(const Matrix& before, const RowForm& form) {
  if (form.terms.size() != 1) return false;
  const Row& u = before.rows[form.row];
  const Row& v = before.rows[form.terms.front().source];
  for (std::size_t k = 0; k < u.size(); ++k) {
    if (is_zero(u[k]) || is_zero(v[k])) continue;
    const bool negative = sign(v[k].numerator) < 0;
    if (form.a == (negative ? rational_negate(v[k]) : v[k]) &&
        form.terms.front().c == (negative ? u[k] : rational_negate(u[k])))
      return true;
  }
  return false;
}

// The points of a combination's own factor a, where the other rows'
// shares c/a are fixed: against D, the smallest whole a that makes every
// coefficient whole.
std::size_t scale_points(const Matrix& before, const RowForm& form, const Row& w) {
  const Rational& a = form.a;
  const std::vector<RowTerm>& terms = form.terms;
  if (is_exactly_one(a)) return 0;
  if (terms.size() == 1 && is_exactly_one(terms.front().c)) return kScaledPoints;
  if (cross_clearing(before, form)) return kScaledPoints;
  Integer d = 1;
  for (const RowTerm& t : terms) d = lcm(d, rational_div(t.c, a).denominator);
  const Rational m = rational_div(a, Rational{d, 1, true});  // a = m * D
  if (is_exactly_one(m) || (m.numerator == -1 && m.denominator == 1)) return kScaledPoints;
  if (is_whole(m)) return kScaledPoints + 1 + length_points(m.numerator);
  if (absolute(m.numerator) == 1 && worth_dividing_to(w)) return kScaledPoints + 1;
  return kScaledPoints + coefficient_points(a) + (is_whole(a) ? 0 : kFractionWithOthersPoints);
}

// True when the scaling is one that students make: to a leading 1 by
// whatever factor the pivot asks for (S2 <- -36/25*S2), or to whole numbers
// without a common divisor. Either row is the only one of its kind among the
// row's multiples, so no slip explains it better.
bool natural_scaling(const Row& w) { return worth_dividing_to(w); }

}  // namespace

std::size_t cleared_entries(const Matrix& before, const RowForm& f, const Row& w) {
  assert(reads_rows_of(before, f, w.size()));
  std::size_t n = 0;
  for (std::size_t k = 0; k < w.size(); ++k) {
    if (!is_zero(w[k]) || is_zero(before.rows[f.row][k])) continue;
    for (const RowTerm& t : f.terms) {
      if (!is_zero(before.rows[t.source][k])) {
        ++n;
        break;
      }
    }
  }
  return n;
}

namespace {

std::size_t reading_points(const Matrix& before, const RowForm& form, const Row& w) {
  const std::size_t plain = plain_points(form.a, form.terms);
  if (is_zero(form.a)) return plain;
  if (form.terms.empty()) return natural_scaling(w) ? std::min(plain, kScaledPoints + 1) : plain;
  if (cleared_entries(before, form, w) >= form.terms.size())
    return terms_points(form.terms.size()) + scale_points(before, form, w);
  // Rows taken by fractions, or the row scaled, where that clears nothing:
  // no one's step.
  std::size_t fractions = 0;
  for (const RowTerm& t : form.terms) fractions += is_whole(t.c) ? 0 : 1;
  return plain + fractions * kFractionWithOthersPoints +
         (is_exactly_one(form.a) ? 0 : kUnclearedScalingPoints);
}

// True when the reading puts one other row in the place of a zero row, or
// of a row that the step moved into that other's place, scaled as students
// scale a row: an exchange that moves the row down and a scaling, as an
// elimination that brings its pivot up does them.
bool moved_and_scaled(const Matrix& before, const RowForm& form, const Row& w, bool exchanged) {
  if (form.terms.size() != 1 || !natural_scaling(w)) return false;
  return is_zero_row(before.rows[form.row]) || (exchanged && is_zero(form.a));
}

}  // namespace

std::size_t points_of(const Matrix& before, const RowForm& form, const Row& w, bool exchanged) {
  assert(reads_rows_of(before, form, w.size()));
  const std::size_t points = reading_points(before, form, w);
  if (!moved_and_scaled(before, form, w, exchanged)) return points;
  return std::min(points, terms_points(1) + kReplacedPoints + kScaledPoints + 1);
}

Rational entry_of(const Matrix& before, const RowForm& f, std::size_t k) {
  assert(f.row < before.rows.size() && k < before.rows[f.row].size() &&
         reads_rows_of(before, f, before.rows[f.row].size()));
  const Rational& own = before.rows[f.row][k];
  Rational value = is_zero(f.a) || is_zero(own) ? kZero
                   : is_exactly_one(f.a)        ? own
                                                : rational_mul(f.a, own);
  for (const RowTerm& t : f.terms) {
    const Rational& x = before.rows[t.source][k];
    if (!is_zero(x)) value = rational_add(value, rational_mul(t.c, x));
  }
  return value;
}

std::size_t slip_points(const Rational& typed, const Rational& expected) {
  // bit_length <= 2: a whole difference of at most 3.
  const Rational difference = rational_sub(typed, expected);
  const bool like = is_zero(rational_add(typed, expected)) ||
                    (is_whole(difference) && bit_length(difference.numerator) <= 2);
  return kSlipPoints + (like ? 0 : kUnlikeSlipPoints);
}
