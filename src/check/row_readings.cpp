#include "check/row_readings.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <utility>
#include <vector>

#include "check/reading_points.h"

namespace {

const Rational kZero{0, 1, true};
const Rational kOne{1, 1, true};

// A two-column row that no reading gives is read as a slip only in a step
// cheaper than this, slip included: one entry agreeing says little.
constexpr std::size_t kPlainBelow = kSlipPoints + 5;

// The entries in which a reading misses w: how many, the points of those
// slips, and the columns with the reading's values there.
struct Misses {
  std::size_t count = 0;
  std::size_t points = 0;
  std::vector<std::pair<std::size_t, Rational>> at;
};

// The entries in which the reading misses w; counting stops once it passes
// limit.
Misses misses(const Matrix& before, const RowForm& f, const Row& w, std::size_t limit) {
  Misses m;
  for (std::size_t k = 0; k < w.size(); ++k) {
    Rational expected = entry_of(before, f, k);
    if (expected == w[k]) continue;
    m.points += slip_points(w[k], expected);
    if (++m.count > limit) break;
    m.at.emplace_back(k, std::move(expected));
  }
  return m;
}

// A reading with its points and the entries it misses.
struct Reading {
  RowForm form;
  std::size_t points = 0;
  std::size_t misses = 0;
  std::size_t cleared = 0;  // the entries it clears
};

// Compares two coefficients by the keys of preference: the denominator,
// then the absolute numerator, then positive first. Negative where x is
// preferred, 0 where they tie.
int compare_coefficients(const Rational& x, const Rational& y) {
  if (const int d = sign(x.denominator - y.denominator)) return d;
  if (const int n = sign(absolute(x.numerator) - absolute(y.numerator))) return n;
  return (sign(x.numerator) > 0 ? 0 : 1) - (sign(y.numerator) > 0 ? 0 : 1);
}

// The order of readings: fewer misses, fewer points, more entries cleared,
// fewer other rows, the smaller own factor (positive first), the lower
// rows, then the smaller coefficients of the other rows.
bool better(const Reading& x, const Reading& y) {
  if (x.misses != y.misses) return x.misses < y.misses;
  if (x.points != y.points) return x.points < y.points;
  if (x.cleared != y.cleared) return x.cleared > y.cleared;
  const std::vector<RowTerm>& s = x.form.terms;
  const std::vector<RowTerm>& t = y.form.terms;
  if (s.size() != t.size()) return s.size() < t.size();
  if (const int a = compare_coefficients(x.form.a, y.form.a)) return a < 0;
  for (std::size_t k = 0; k < s.size(); ++k) {
    if (s[k].source != t[k].source) return s[k].source < t[k].source;
  }
  for (std::size_t k = 0; k < s.size(); ++k) {
    if (const int c = compare_coefficients(s[k].c, t[k].c)) return c < 0;
  }
  return false;
}

// The first `count` columns, at most, where the row is not zero.
std::vector<std::size_t> nonzero_columns(const Row& row, std::size_t count) {
  std::vector<std::size_t> columns;
  for (std::size_t k = 0; k < row.size() && columns.size() < count; ++k) {
    if (!is_zero(row[k])) columns.push_back(k);
  }
  return columns;
}

// The (a, c) with a * u + c * v = w in columns p and q, by Cramer's rule;
// nothing where u and v are dependent there.
std::optional<std::pair<Rational, Rational>> solve_columns(const Row& u, const Row& v, const Row& w,
                                                           std::size_t p, std::size_t q) {
  const Rational det = rational_sub(rational_mul(u[p], v[q]), rational_mul(u[q], v[p]));
  if (is_zero(det)) return std::nullopt;
  return std::pair{
      rational_div(rational_sub(rational_mul(w[p], v[q]), rational_mul(w[q], v[p])), det),
      rational_div(rational_sub(rational_mul(u[p], w[q]), rational_mul(u[q], w[p])), det)};
}

Rational determinant3(const std::array<std::array<Rational, 3>, 3>& m) {
  Rational sum{0, 1, true};
  for (std::size_t c = 0; c < 3; ++c) {
    const Rational minor = rational_sub(rational_mul(m[1][(c + 1) % 3], m[2][(c + 2) % 3]),
                                        rational_mul(m[1][(c + 2) % 3], m[2][(c + 1) % 3]));
    sum = rational_add(sum, rational_mul(m[0][c], minor));
  }
  return sum;
}

// The (a, c, d) with a * u + c * v + d * x = w in three columns, by
// Cramer's rule; nothing where the rows are dependent there.
std::optional<std::array<Rational, 3>> solve_three_columns(const Row& u, const Row& v, const Row& x,
                                                           const Row& w,
                                                           const std::array<std::size_t, 3>& at) {
  // Column t of the system is the t-th row's entries at the three columns.
  const Row* rows[3] = {&u, &v, &x};
  std::array<std::array<Rational, 3>, 3> m;
  for (std::size_t e = 0; e < 3; ++e) {
    for (std::size_t t = 0; t < 3; ++t) m[e][t] = (*rows[t])[at[e]];
  }
  const Rational det = determinant3(m);
  if (is_zero(det)) return std::nullopt;
  std::array<Rational, 3> solution;
  for (std::size_t t = 0; t < 3; ++t) {
    auto replaced = m;
    for (std::size_t e = 0; e < 3; ++e) replaced[e][t] = w[at[e]];
    solution[t] = rational_div(determinant3(replaced), det);
  }
  return solution;
}

// Up to `count` pairs of columns, no column in two of them, where u and v
// are independent: with a slip in at most count - 1 entries, one pair is
// clean. One pass: a column waits until one independent of it comes.
std::vector<std::pair<std::size_t, std::size_t>> independent_pairs(const Row& u, const Row& v,
                                                                   std::size_t count) {
  std::vector<std::pair<std::size_t, std::size_t>> pairs;
  const std::size_t none = u.size();
  std::size_t waiting = none;
  for (std::size_t k = 0; k < u.size() && pairs.size() < count; ++k) {
    if (is_zero(u[k]) && is_zero(v[k])) continue;
    if (waiting == none) {
      waiting = k;
      continue;
    }
    const std::size_t p = waiting;
    if (is_zero(rational_sub(rational_mul(u[p], v[k]), rational_mul(u[k], v[p])))) continue;
    pairs.emplace_back(p, k);
    waiting = none;
  }
  return pairs;
}

// Up to these many rows every other row is tried in a reading. A taller
// matrix tries the rows at its top, where the pivot rows of an
// elimination are, and the rows around the changed one, so that a step
// that changes every row of it costs rows x window readings, not rows^2;
// a row plainly taken from anywhere, the row plus a multiple of another or
// another row scaled, is still found through RowDirections.
constexpr std::size_t kAllRows = 64;
constexpr std::size_t kRowWindow = 16;

// The readings of one changed row, w in place of row i of before.
class RowReadings {
 public:
  RowReadings(const Matrix& before, const Matrix& after, const Row& w, std::size_t i)
      : before_(before), after_(after), w_(w), i_(i), u_(before.rows[i]), change_(w.size()) {
    for (std::size_t k = 0; k < w.size(); ++k) change_[k] = rational_sub(w[k], u_[k]);
  }

  // The rows other than i that the readings try.
  std::vector<std::size_t> other_rows() const;

  // The cheapest reading that gives w; nothing where none does. `space` is
  // made on first need: most rows are read with one other row or none.
  std::optional<Reading> cheapest_exact(std::optional<RowSpace>& space,
                                        const RowDirections* directions);

  // The reading that misses w in the fewest entries, at most `most_misses`,
  // then costs the fewest points. Where `below` is set, only a reading that
  // misses in one entry and costs less than `below`, the slip included.
  std::optional<Reading> likeliest(std::size_t most_misses, std::optional<std::size_t> below);

  // An exact reading that likeliest() came upon, cheaper than `below`: in
  // rows that depend on each other, a plainer one than cheapest_exact's.
  const std::optional<Reading>& exact_seen() const { return exact_seen_; }

 private:
  void consider_exact(RowForm form, std::optional<Reading>& best) const;
  void consider_near(RowForm form);
  void near_with_one_row(std::size_t j);
  // The readings u + c * (row j), c clearing an entry, made whole, to a
  // leading 1 and divided by the common divisor.
  void consider_scaled_clearing(std::size_t j, const Rational& c);
  void near_with_two_rows(std::size_t j, std::size_t k);

  // True where the row stands, after the step, in the place of the one
  // other row that the reading takes: the two exchanged.
  bool exchanged(const RowForm& form) const {
    return form.terms.size() == 1 && after_.rows[form.terms.front().source] == u_;
  }

  const Matrix& before_;
  const Matrix& after_;
  const Row& w_;
  std::size_t i_;
  const Row& u_;
  Row change_;  // w - u: what the readings that keep the row (a = 1) add to it
  // The state of likeliest().
  std::size_t most_misses_ = 0;
  std::optional<std::size_t> below_;
  std::optional<Reading> near_;
  std::optional<Reading> exact_seen_;
};

// A factor that the searches try for a row's own coefficient or for
// another row's: the small whole numbers that students take.
constexpr std::array<int, 7> kSmallFactors = {-1, 2, -2, 3, -3, 4, 5};
constexpr std::array<int, 6> kSmallTerms = {1, -1, 2, -2, 3, -3};
// Up to these many rows, every row is tried with every small factor, and
// every pair of other rows: the sizes of exercises done by hand. Beyond,
// each other row is tried with the coefficients that its columns fix.
constexpr std::size_t kFactorRows = 16;
constexpr std::size_t kPairRows = 8;
// Up to these many columns, every pair of columns fixes a reading with one
// other row, and every three one with two.
constexpr std::size_t kAllPairsColumns = 6;

Rational whole(int n) { return Rational{n, 1, true}; }

void RowReadings::consider_exact(RowForm form, std::optional<Reading>& best) const {
  if (misses(before_, form, w_, 0).count != 0) return;
  Reading reading{std::move(form), 0, 0, 0};
  reading.points = points_of(before_, reading.form, w_, exchanged(reading.form));
  reading.cleared = cleared_entries(before_, reading.form, w_);
  if (!best || better(reading, *best)) best = std::move(reading);
}

std::vector<std::size_t> RowReadings::other_rows() const {
  const std::size_t rows = before_.rows.size();
  std::vector<std::size_t> others;
  for (std::size_t j = 0; j < rows; ++j) {
    const bool near = j + kRowWindow >= i_ && j <= i_ + kRowWindow;
    if (j != i_ && (rows <= kAllRows || j < kRowWindow || near)) others.push_back(j);
  }
  return others;
}

std::optional<Reading> RowReadings::cheapest_exact(std::optional<RowSpace>& space,
                                                   const RowDirections* directions) {
  std::optional<Reading> best;
  const bool own_zero = is_zero_row(u_);
  if (!own_zero) {
    const std::size_t p = nonzero_columns(u_, 1).front();
    const Rational a = rational_div(w_[p], u_[p]);
    if (!is_zero(a)) consider_exact({i_, a, {}}, best);
  }
  if (directions) {
    // The row plus a multiple of any other, or any other scaled.
    const std::size_t p = nonzero_columns(change_, 1).front();
    for (const std::size_t j : parallel_rows(*directions, change_)) {
      if (j != i_)
        consider_exact({i_, kOne, {{j, rational_div(change_[p], before_.rows[j][p])}}}, best);
    }
    if (!is_zero_row(w_)) {
      const std::size_t q = nonzero_columns(w_, 1).front();
      for (const std::size_t j : parallel_rows(*directions, w_)) {
        if (j != i_)
          consider_exact({i_, kZero, {{j, rational_div(w_[q], before_.rows[j][q])}}}, best);
      }
    }
  }
  for (const std::size_t j : other_rows()) {
    const Row& v = before_.rows[j];
    const std::vector<std::size_t> columns = nonzero_columns(v, 1);
    if (columns.empty()) {
      // A zero row copied: the row moved, the zero row in its place.
      if (is_zero_row(w_)) consider_exact({i_, kZero, {{j, kOne}}}, best);
      continue;
    }
    const std::size_t k = columns.front();
    if (own_zero) {
      // Any a gives the same row: a = 1 reads as the zero row taking v,
      // a = 0 as v moved into its place, where it comes unscaled.
      const Rational c = rational_div(w_[k], v[k]);
      if (!is_zero(c)) consider_exact({i_, is_exactly_one(c) ? kZero : kOne, {{j, c}}}, best);
      continue;
    }
    const auto pairs = independent_pairs(u_, v, 1);
    if (!pairs.empty()) {
      const auto [a, c] = *solve_columns(u_, v, w_, pairs[0].first, pairs[0].second);
      if (!is_zero(c)) consider_exact({i_, a, {{j, c}}}, best);
      continue;
    }
    // u and v on one line: the row taking v, or v scaled in its place.
    const Rational c = rational_div(change_[k], v[k]);
    if (!is_zero(c)) consider_exact({i_, kOne, {{j, c}}}, best);
    const Rational copy = rational_div(w_[k], v[k]);
    if (!is_zero(copy)) consider_exact({i_, kZero, {{j, copy}}}, best);
  }
  // Past one other row: where the rows before are independent, the one
  // reading there is; where they are not, the reading through the rows
  // from the top, and the same with the own row kept (a = 1).
  if (best && best->points <= kSlipPoints) return best;
  if (before_.rows.size() <= kFactorRows) {
    // The row kept, a = 1: w - u from the other rows.
    const RowSpace others = row_space(before_, i_);
    if (std::optional<RowForm> kept = express(others, change_, i_)) {
      kept->a = kOne;
      if (!kept->terms.empty()) consider_exact(std::move(*kept), best);
    }
  }
  if (!space) space = row_space(before_, before_.rows.size());
  std::optional<RowForm> form = express(*space, w_, i_);
  if (!form) return best;
  if (own_zero) form->a = kOne;
  if (is_zero(form->a) && !own_zero) {
    const RowForm own = *express(*space, u_, i_);
    RowForm kept{i_, kOne, form->terms};
    for (const RowTerm& t : own.terms) add_term(kept.terms, t.source, rational_negate(t.c));
    consider_exact(std::move(kept), best);
  }
  if (!form->terms.empty() || !is_zero(form->a)) consider_exact(std::move(*form), best);
  return best;
}

void RowReadings::consider_near(RowForm form) {
  if (is_zero(form.a) && form.terms.empty()) return;
  for (const RowTerm& t : form.terms) {
    if (is_zero(t.c)) return;
  }
  const std::size_t limit = near_ ? std::min(most_misses_, near_->misses) : most_misses_;
  const Misses m = misses(before_, form, w_, limit);
  if (m.count > limit) return;
  // Priced as the row it gives: a reading that clears an entry is one,
  // whether or not the typed row has the 0.
  Row given = w_;
  for (const auto& [k, value] : m.at) given[k] = value;
  const std::size_t points = points_of(before_, form, given, exchanged(form));
  if (below_ && points >= *below_) return;
  const std::size_t cleared = cleared_entries(before_, form, given);
  if (m.count == 0) {
    Reading exact{std::move(form), points, 0, cleared};
    if (below_ && (!exact_seen_ || better(exact, *exact_seen_))) exact_seen_ = std::move(exact);
    return;
  }
  if (below_ && points + m.points >= *below_) return;
  Reading reading{std::move(form), points + m.points, m.count, cleared};
  if (!near_ || better(reading, *near_)) near_ = std::move(reading);
}

void RowReadings::near_with_one_row(std::size_t j) {
  const Row& v = before_.rows[j];
  const std::vector<std::size_t> columns = nonzero_columns(v, 3);
  if (columns.empty()) {
    consider_near({i_, kZero, {{j, kOne}}});
    return;
  }
  // The row taking v, and v scaled in its place, each fixed by a column.
  for (const std::size_t p : columns)
    consider_near({i_, kOne, {{j, rational_div(change_[p], v[p])}}});
  for (std::size_t k = 0; k < 2 && k < columns.size(); ++k) {
    const std::size_t p = columns[k];
    consider_near({i_, kZero, {{j, rational_div(w_[p], v[p])}}});
  }
  // Two columns fix a and c: in a narrow row every pair, so that a slip
  // anywhere leaves one clean; in a wide one three pairs apart.
  const std::size_t n = w_.size();
  if (n <= kAllPairsColumns) {
    for (std::size_t p = 0; p < n; ++p) {
      for (std::size_t q = p + 1; q < n; ++q) {
        if (const auto solution = solve_columns(u_, v, w_, p, q))
          consider_near({i_, solution->first, {{j, solution->second}}});
      }
    }
  } else {
    for (const auto& [p, q] : independent_pairs(u_, v, 3)) {
      const auto [a, c] = *solve_columns(u_, v, w_, p, q);
      consider_near({i_, a, {{j, c}}});
    }
  }
  // The steps that clear an entry of the row with v, made whole, or then
  // divided to a leading 1 or by the common divisor: whatever slip the
  // other entries have, these are fixed by the two rows alone.
  std::size_t clearing = 0;
  for (std::size_t p = 0; p < n && clearing < 2; ++p) {
    if (is_zero(u_[p]) || is_zero(v[p])) continue;
    ++clearing;
    consider_scaled_clearing(j, rational_negate(rational_div(u_[p], v[p])));
    // Cleared across, as whole numbers are: |p| * u - sign(p) * e * v.
    const bool negative = sign(v[p].numerator) < 0;
    consider_near({i_,
                   negative ? rational_negate(v[p]) : v[p],
                   {{j, negative ? u_[p] : rational_negate(u_[p])}}});
  }
  if (before_.rows.size() > kFactorRows) return;
  for (const int factor : kSmallFactors) {
    const Rational a = whole(factor);
    for (std::size_t k = 0; k < 2 && k < columns.size(); ++k) {
      const std::size_t p = columns[k];
      const Rational c = rational_div(rational_sub(w_[p], rational_mul(a, u_[p])), v[p]);
      consider_near({i_, a, {{j, c}}});
    }
  }
}

void RowReadings::consider_scaled_clearing(std::size_t j, const Rational& c) {
  const Row& v = before_.rows[j];
  Row b(u_.size());
  for (std::size_t k = 0; k < b.size(); ++k) b[k] = rational_add(u_[k], rational_mul(c, v[k]));
  const auto lead = std::find_if(b.begin(), b.end(), [](const Rational& r) { return !is_zero(r); });
  if (lead == b.end()) return;
  const auto scaled = [&](const Rational& a) { consider_near({i_, a, {{j, rational_mul(a, c)}}}); };
  scaled(Rational{c.denominator, 1, true});
  scaled(reciprocal(*lead));
  Integer content = 0;
  for (const Rational& r : b) content = gcd(content, r.numerator);
  Integer denominators = 1;
  for (const Rational& r : b) denominators = lcm(denominators, r.denominator);
  // b * denominators / content: whole numbers without a common divisor.
  scaled(normalize(denominators, content));
}

void RowReadings::near_with_two_rows(std::size_t j, std::size_t k) {
  const Row& v = before_.rows[j];
  const Row& x = before_.rows[k];
  const std::vector<std::size_t> columns = nonzero_columns(x, 2);
  if (is_zero_row(v) || columns.empty()) return;
  for (const int own : {1, -1, 2, 3}) {
    const Rational a = whole(own);
    for (const int term : kSmallTerms) {
      const Rational c = whole(term);
      for (const std::size_t p : columns) {
        const Rational rest =
            rational_sub(rational_sub(w_[p], rational_mul(a, u_[p])), rational_mul(c, v[p]));
        consider_near({i_, a, {{j, c}, {k, rational_div(rest, x[p])}}});
      }
    }
  }
  const std::size_t n = w_.size();
  if (n > kAllPairsColumns) return;
  // The row kept (a = 1) with any two shares: two columns fix them. With a
  // of its own: three columns.
  for (std::size_t p = 0; p < n; ++p) {
    for (std::size_t q = p + 1; q < n; ++q) {
      if (const auto solution = solve_columns(v, x, change_, p, q))
        consider_near({i_, kOne, {{j, solution->first}, {k, solution->second}}});
      for (std::size_t r = q + 1; r < n; ++r) {
        if (const auto three = solve_three_columns(u_, v, x, w_, {p, q, r}))
          consider_near({i_, (*three)[0], {{j, (*three)[1]}, {k, (*three)[2]}}});
      }
    }
  }
}

std::optional<Reading> RowReadings::likeliest(std::size_t most_misses,
                                              std::optional<std::size_t> below) {
  most_misses_ = most_misses;
  below_ = below;
  near_.reset();
  exact_seen_.reset();
  // The row as it was: it should not have changed.
  consider_near({i_, kOne, {}});
  const std::vector<std::size_t> own = nonzero_columns(u_, 3);
  for (const std::size_t p : own) {
    const Rational a = rational_div(w_[p], u_[p]);
    if (!is_zero(a)) consider_near({i_, a, {}});
  }
  // The scalings students make: to a leading 1, by the common divisor.
  if (!own.empty()) consider_near({i_, reciprocal(u_[own.front()]), {}});
  if (std::all_of(u_.begin(), u_.end(), is_whole)) {
    Integer content = 0;
    for (const Rational& r : u_) content = gcd(content, r.numerator);
    if (!is_zero(content) && !(content == 1)) {
      consider_near({i_, Rational{1, content, true}, {}});
      consider_near({i_, Rational{-1, content, true}, {}});
    }
  }
  const std::size_t rows = before_.rows.size();
  for (const std::size_t j : other_rows()) near_with_one_row(j);
  if (rows <= kPairRows) {
    for (std::size_t j = 0; j < rows; ++j) {
      for (std::size_t k = j + 1; k < rows; ++k) {
        if (j != i_ && k != i_) near_with_two_rows(j, k);
      }
    }
  }
  return near_;
}

// The entries where the typed row w differs from the reading.
std::vector<WrongEntry> wrong_entries(const Matrix& before, const RowForm& form, const Row& w) {
  std::vector<WrongEntry> entries;
  for (std::size_t k = 0; k < w.size(); ++k) {
    Rational expected = entry_of(before, form, k);
    if (!(expected == w[k])) entries.push_back({k, w[k], std::move(expected)});
  }
  return entries;
}

}  // namespace

StepRows::StepRows(const Matrix& rows_before, const Matrix& rows_after)
    : before(rows_before), after(rows_after) {
  assert(before.rows.size() == after.rows.size());
  if (before.rows.size() > kAllRows) directions = row_directions(before);
}

RowCheck read_changed_row(StepRows& rows, const Row& w, std::size_t i) {
  const Matrix& before = rows.before;
  assert(i < before.rows.size() && is_rectangular(before) && column_count(before) == w.size());
  RowCheck check;
  check.row = i;
  RowReadings readings(before, rows.after, w, i);
  const std::optional<Reading> exact =
      readings.cheapest_exact(rows.space, rows.directions ? &*rows.directions : nullptr);
  const std::size_t columns = w.size();
  std::optional<Reading> likely;
  if (exact) {
    check.exact = exact->form;
    // Only a reading dearer than a slip can lose to one.
    if (columns >= 2 && exact->points > kSlipPoints) {
      likely = readings.likeliest(1, exact->points);
      if (const std::optional<Reading>& plainer = readings.exact_seen()) {
        check.exact = plainer->form;
        if (likely && likely->points >= plainer->points) likely.reset();
      }
    }
  } else if (columns > 2) {
    // Shown where it agrees in at least two entries and in at least half.
    likely = readings.likeliest(std::min(columns - 2, columns / 2), std::nullopt);
  } else if (columns == 2) {
    // In two columns one entry agreeing says little: only a plain step
    // that the other entry missed.
    likely = readings.likeliest(1, kPlainBelow);
  }
  if (likely) {
    check.entries = wrong_entries(before, likely->form, w);
    check.likely = std::move(likely->form);
  }
  return check;
}
