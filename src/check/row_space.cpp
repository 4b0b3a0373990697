/*
 * Builds an echelon basis from a matrix's rows by exact elimination, while recording how each
 * basis vector is made from the source rows. Building the basis and testing a row share one
 * reduction: a non-zero remainder extends the basis in the first case and rules the row out in the
 * second. A separate index groups rows by a text key of their direction, so parallel rows are
 * found without elimination.
 */
#include "check/row_space.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "rational/rational_text.h"

namespace {

const Rational kZero{0, 1, true};

// Takes from e every basis vector's multiple that clears its pivot, and
// adds the multiples' coefficients to made_of (as long as the basis).
void reduce(const RowSpace& space, Row& e, std::vector<Rational>& made_of) {
  // Basis order matters: each vector is 0 at earlier pivots, so clearing a later pivot cannot
  // refill an earlier one.
  for (const RowSpace::Vector& b : space.basis) {
    // A copy, because the loop below overwrites e[b.pivot] first.
    const Rational f = e[b.pivot];
    if (is_zero(f)) continue;
    for (std::size_t k = b.pivot; k < e.size(); ++k) {
      if (!is_zero(b.row[k])) e[k] = rational_sub(e[k], rational_mul(f, b.row[k]));
    }
    for (std::size_t k = 0; k < b.made_of.size(); ++k) {
      if (!is_zero(b.made_of[k]))
        made_of[k] = rational_add(made_of[k], rational_mul(f, b.made_of[k]));
    }
  }
}

// The text of r scaled to a leading 1: the same for every row parallel to r.
std::string direction_key(const Row& r) {
  // A zero row has no leading entry to dereference, so callers must keep it out.
  const auto lead = std::find_if(r.begin(), r.end(), [](const Rational& x) { return !is_zero(x); });
  const Rational scale = reciprocal(*lead);
  std::string text;
  for (const Rational& x : r) {
    text += plain_text(rational_mul(x, scale));
    // The separator keeps (1, 1, 12) and (1, 11, 2) apart.
    text += ' ';
  }
  return text;
}

}  // namespace

RowSpace row_space(const Matrix& m, std::size_t left_out) {
  RowSpace space;
  for (std::size_t j = 0; j < m.rows.size(); ++j) {
    if (j == left_out) continue;
    Row e = m.rows[j];
    std::vector<Rational> taken(space.basis.size(), kZero);
    reduce(space, e, taken);
    const auto lead =
        std::find_if(e.begin(), e.end(), [](const Rational& r) { return !is_zero(r); });
    // A row that depends on earlier ones adds neither vector nor source, which keeps the two lists
    // in step.
    if (lead == e.end()) continue;
    const Rational scale = reciprocal(*lead);
    const auto pivot = static_cast<std::size_t>(lead - e.begin());
    RowSpace::Vector v{std::move(e), pivot, {}};
    for (Rational& r : v.row) r = rational_mul(r, scale);
    // v = scale * (row j - the taken multiples of the sources).
    for (Rational& t : taken) v.made_of.push_back(rational_negate(rational_mul(t, scale)));
    // Rows (2, 4) and (1, 3) give (1, 2) made of {1/2}, then (0, 1) made of {-1/2, 1}.
    v.made_of.push_back(scale);
    space.basis.push_back(std::move(v));
    space.sources.push_back(j);
  }
  return space;
}

std::optional<RowForm> express(const RowSpace& space, const Row& w, std::size_t i) {
  assert(space.basis.empty() || space.basis.front().row.size() == w.size());
  Row e = w;
  std::vector<Rational> coefficients(space.basis.size(), kZero);
  reduce(space, e, coefficients);
  // Any remainder lies outside the space. With the rows (2, 4) and (1, 3), w = (3, 7) reduces to
  // zero with coefficients {1, 1}.
  if (!is_zero_row(e)) return std::nullopt;
  RowForm form{i, kZero, {}};
  for (std::size_t k = 0; k < coefficients.size(); ++k) {
    if (is_zero(coefficients[k])) continue;
    if (space.sources[k] == i) {
      form.a = coefficients[k];
    } else {
      form.terms.push_back({space.sources[k], coefficients[k]});
    }
  }
  return form;
}

void add_term(std::vector<RowTerm>& terms, std::size_t source, const Rational& c) {
  // The first source not below the new one is either its match or the place to insert it.
  auto at = std::find_if(terms.begin(), terms.end(),
                         [source](const RowTerm& t) { return t.source >= source; });
  if (at != terms.end() && at->source == source) {
    at->c = rational_add(at->c, c);
    if (is_zero(at->c)) terms.erase(at);
  } else if (!is_zero(c)) {
    terms.insert(at, RowTerm{source, c});
  }
}

RowDirections row_directions(const Matrix& m) {
  RowDirections directions;
  for (std::size_t j = 0; j < m.rows.size(); ++j) {
    if (!is_zero_row(m.rows[j])) directions.rows[direction_key(m.rows[j])].push_back(j);
  }
  return directions;
}

const std::vector<std::size_t>& parallel_rows(const RowDirections& directions, const Row& r) {
  assert(!is_zero_row(r));
  // Static, since the function returns a reference that must outlive the call.
  static const std::vector<std::size_t> kNone;
  const auto found = directions.rows.find(direction_key(r));
  return found == directions.rows.end() ? kNone : found->second;
}
