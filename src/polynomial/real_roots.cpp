#include "polynomial/real_roots.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <utility>
#include <vector>

#include "polynomial/integer_polynomial.h"
#include "rational/factorization.h"
#include "rational/modular.h"

namespace {

bool less(const Rational& a, const Rational& b) { return sign(rational_sub(a, b).numerator) < 0; }

Rational midpoint(const Rational& a, const Rational& b) {
  return rational_div(rational_add(a, b), Rational{2, 1, true});
}

Integer power_of_two(std::size_t k) {
  Integer power = 1;
  for (Integer base = 2; k > 0; k >>= 1, base = base * base) {
    if (k & 1) power = power * base;
  }
  return power;
}

Integer power_of_ten(std::size_t places) {
  Integer p = 1;
  for (std::size_t k = 0; k < places; ++k) p = p * 10;
  return p;
}

// x * scale rounded to the nearest integer, a half upwards.
Integer rounded(const Rational& x, const Integer& scale) {
  const Rational scaled = rational_mul(x, Rational{scale, 1, true});
  return divide_floor(scaled.numerator * 2 + scaled.denominator, scaled.denominator * 2);
}

// A power of two above every root's magnitude (Fujiwara's bound):
// 2 * max |q_(n-k) / q_n|^(1/k), k = 1..n, the k-th roots rounded up, and
// doubled so that no root lies on it. It follows the roots' size, where
// Cauchy's bound follows the coefficients': for a polynomial of degree 40
// with roots near 10^30 that is 10^30 and not 10^1200, and each halving
// below it is one fewer.
Integer root_bound(const IntegerPolynomial& q) {
  const std::size_t n = q.size() - 1;
  const Integer lead = absolute(q.back());
  Integer largest = 1;
  for (std::size_t k = 1; k <= n; ++k) {
    const Integer c = absolute(q[n - k]);
    if (is_zero(c)) continue;
    // ceil(c / lead), then a k-th root rounded up.
    const Integer ratio = divide_floor(c + lead - 1, lead);
    Integer root = floor_root(ratio, k);
    Integer power = 1;
    for (std::size_t j = 0; j < k; ++j) power = power * root;
    if (sign(power - ratio) < 0) root = root + 1;
    if (sign(root - largest) > 0) largest = root;
  }
  Integer bound = 2;
  while (sign(bound - largest * 4) < 0) bound = bound * 2;
  return bound;
}

// Primes below 2^31: a product of two residues fits in 64 bits.
constexpr std::uint64_t kModuli[] = {2147483647, 2147483629, 2147483587};

// The degree of gcd(a, b) over the integers modulo the prime m, a and b
// given by their residues, no leading zeros.
std::size_t gcd_degree_mod(std::vector<std::uint64_t> a, std::vector<std::uint64_t> b,
                           std::uint64_t m) {
  while (!b.empty()) {
    const std::uint64_t inverse = inverse_mod(b.back(), m);
    while (a.size() >= b.size()) {
      const std::uint64_t f = a.back() * inverse % m;
      const std::size_t shift = a.size() - b.size();
      for (std::size_t k = 0; k < b.size(); ++k) a[shift + k] = (a[shift + k] + (m - f) * b[k]) % m;
      while (!a.empty() && a.back() == 0) a.pop_back();
    }
    std::swap(a, b);
  }
  return a.size() - 1;
}

std::vector<std::uint64_t> residues(const IntegerPolynomial& p, std::uint64_t m) {
  std::vector<std::uint64_t> r;
  for (const Integer& c : p) r.push_back(word_residue(c, static_cast<std::uint32_t>(m)));
  while (!r.empty() && r.back() == 0) r.pop_back();
  return r;
}

// True when q has no repeated root, proved modulo a prime: where m divides
// neither q's leading coefficient nor that of q', gcd(q, q') modulo m is
// at least as long as the integer gcd. Most polynomials are proved so at
// once; the exact gcd, a remainder sequence, is needed only for the rest.
bool proved_square_free(const IntegerPolynomial& q) {
  const IntegerPolynomial d = derivative(q);
  for (const std::uint64_t m : kModuli) {
    const std::vector<std::uint64_t> rq = residues(q, m);
    const std::vector<std::uint64_t> rd = residues(d, m);
    if (rq.size() != q.size() || rd.size() != d.size()) continue;
    if (gcd_degree_mod(rq, rd, m) == 0) return true;
  }
  return false;
}

// q divided by gcd(q, q'): the same roots, each once, primitive.
IntegerPolynomial square_free(IntegerPolynomial q) {
  if (q.size() > 2 && !proved_square_free(q)) {
    q = exact_quotient(q, polynomial_gcd(q, derivative(q)));
    make_primitive(q);
  }
  return q;
}

// The sign changes along the coefficients, zeros passed over: by
// Descartes' rule, the number of positive roots or more by an even number.
std::size_t sign_variations(const IntegerPolynomial& p) {
  std::size_t changes = 0;
  int last = 0;
  for (const Integer& c : p) {
    const int s = sign(c);
    if (s == 0) continue;
    if (last != 0 && s != last) ++changes;
    last = s;
  }
  return changes;
}

// p(x + 1), by n(n + 1)/2 additions.
void shift_by_one(IntegerPolynomial& p) {
  const std::size_t n = p.size();
  for (std::size_t i = 0; i + 1 < n; ++i) {
    for (std::size_t k = n - 1; k-- > i;) p[k] = p[k] + p[k + 1];
  }
}

// Descartes' bound for the roots of p in (0, 1): the sign changes of
// (x + 1)^n p(1 / (x + 1)), whose positive roots are those.
std::size_t variations_in_unit_interval(const IntegerPolynomial& p) {
  IntegerPolynomial r(p.rbegin(), p.rend());
  shift_by_one(r);
  return sign_variations(r);
}

// The real roots of a square-free q, each as an interval that holds it
// alone: (a, b) with q(a), q(b) != 0, or a = b where the root is a itself.
// A cluster is an interval (a, b) narrower than the search's `closest`
// that Descartes' bound did not settle: it holds none, one or several
// roots, which Sturm's chain counts; a or b may be a root found exactly.
struct Isolated {
  Rational a, b;
  bool cluster = false;
};

// p(x + c), by n(n + 1)/2 multiplications by c.
void shift_by(IntegerPolynomial& p, const Integer& c) {
  const std::size_t n = p.size();
  for (std::size_t i = 0; i + 1 < n; ++i) {
    for (std::size_t k = n - 1; k-- > i;) p[k] = p[k] + c * p[k + 1];
  }
}

// A polynomial whose roots in (0, 1) are those of p in (a, b), a < b:
// D^n p((alpha + omega*t) / D), D the denominators' least common multiple
// (for dyadic ends the larger one).
IntegerPolynomial on_interval(const IntegerPolynomial& p, const Rational& a, const Rational& b) {
  const Integer d = divide_exact(a.denominator * b.denominator, gcd(a.denominator, b.denominator));
  const Integer alpha = divide_exact(a.numerator * d, a.denominator);
  const Integer omega = divide_exact(b.numerator * d, b.denominator) - alpha;
  IntegerPolynomial q = p;
  Integer power = 1;
  for (std::size_t i = q.size(); i-- > 0;) {
    q[i] = q[i] * power;
    power = power * d;
  }
  shift_by(q, alpha);
  power = 1;
  for (Integer& c : q) {
    c = c * power;
    power = power * omega;
  }
  return q;
}

// One part of (0, 1) of the search: c / 2^k to (c + 1) / 2^k, with p the
// polynomial whose roots in (0, 1) are those of the searched one there
// (scaled by 2^(k n)).
struct Part {
  IntegerPolynomial p;
  Integer c;
  std::size_t k;
};

// The roots of p in (a, b), where p is the polynomial that on_interval
// made for it, by halving (0, 1) until Descartes' bound says 0 or 1 for
// each part (Vincent, Collins and Akritas). Its coefficients grow by n bits
// a halving, where a remainder sequence's grow with the degree. A part
// narrower than `closest` that the bound does not settle is left as a
// cluster: roots 10^-1500 apart would take 5000 halvings to part.
void isolate_by_halving(IntegerPolynomial p, const Rational& a, const Rational& b,
                        const Rational& closest, std::vector<Isolated>& found) {
  const Rational width = rational_sub(b, a);
  const auto point = [&](const Integer& c, std::size_t k) {
    return rational_add(a, rational_mul(width, normalize(c, power_of_two(k))));
  };
  std::vector<Part> open{{std::move(p), 0, 0}};
  while (!open.empty()) {
    Part part = std::move(open.back());
    open.pop_back();
    const std::size_t bound = variations_in_unit_interval(part.p);
    if (bound == 0) continue;
    if (bound == 1) {
      found.push_back({point(part.c, part.k), point(part.c + 1, part.k)});
      continue;
    }
    if (less(rational_div(width, Rational{power_of_two(part.k), 1, true}), closest)) {
      found.push_back({point(part.c, part.k), point(part.c + 1, part.k), true});
      continue;
    }
    // 2^n p(x / 2) for the left half, and that at x + 1 for the right one.
    const std::size_t n = part.p.size() - 1;
    IntegerPolynomial left = std::move(part.p);
    for (std::size_t i = 0; i < n; ++i) left[i] = left[i] * power_of_two(n - i);
    IntegerPolynomial right = left;
    shift_by_one(right);
    const Integer c = part.c * 2;
    if (is_zero(right.front())) {
      const Rational middle = point(c + 1, part.k + 1);
      found.push_back({middle, middle});
      right.erase(right.begin());
    }
    open.push_back({std::move(right), c + 1, part.k + 1});
    open.push_back({std::move(left), c, part.k + 1});
  }
}

Rational two_to(std::int64_t e) {
  const Integer p = power_of_two(static_cast<std::size_t>(e < 0 ? -e : e));
  return e < 0 ? Rational{1, p, true} : Rational{p, 1, true};
}

std::int64_t exponent_of(const Integer& power_of_two) {
  return static_cast<std::int64_t>(bit_length(power_of_two)) - 1;
}

// Parts up to 2^16 times their lower end are halved in (0, 1): at most 16
// halvings more there, where each step of the exponents costs a shift by a
// long number.
constexpr std::int64_t kHalvedExponents = 16;

// The positive roots of q, q(0) != 0. They lie between 2^lo and 2^hi, the
// bounds of q's roots and of their reciprocals, which may be thousands of
// halvings apart (a companion matrix of long entries has roots near 1 and
// near 10^1000): the exponents are halved first, and only a part (2^j,
// 2^(j+16)) that Descartes' bound does not settle is halved in (0, 1).
void isolate_positive(const IntegerPolynomial& q, const Rational& closest,
                      std::vector<Isolated>& found) {
  const std::int64_t hi = exponent_of(root_bound(q));
  const std::int64_t lo = -exponent_of(root_bound(IntegerPolynomial(q.rbegin(), q.rend())));
  std::vector<std::pair<std::int64_t, std::int64_t>> open{{lo, hi}};
  while (!open.empty()) {
    const auto [from, to] = open.back();
    open.pop_back();
    const Rational a = two_to(from);
    const Rational b = two_to(to);
    IntegerPolynomial p = on_interval(q, a, b);
    const std::size_t bound = variations_in_unit_interval(p);
    if (bound == 0) continue;
    if (bound == 1) {
      found.push_back({a, b});
    } else if (to - from <= kHalvedExponents) {
      isolate_by_halving(std::move(p), a, b, closest, found);
    } else {
      const std::int64_t middle = from + (to - from) / 2;
      const Rational m = two_to(middle);
      if (sign_at(q, m) == 0) found.push_back({m, m});
      open.push_back({middle, to});
      open.push_back({from, middle});
    }
  }
}

// Sturm's chain of the square-free q: q, q', -rem(q, q'), ..., each
// member kept up to a positive factor.
std::vector<IntegerPolynomial> sturm_chain(const IntegerPolynomial& q) {
  std::vector<IntegerPolynomial> chain{q, derivative(q)};
  while (true) {
    IntegerPolynomial r = pseudo_remainder(chain[chain.size() - 2], chain.back());
    if (r.empty()) break;
    for (Integer& c : r) c = -c;
    chain.push_back(std::move(r));
  }
  return chain;
}

// The chain's sign changes at x, zeros passed over. By Sturm's theorem the
// difference at a < b is the number of roots in (a, b], whether or not a
// or b is a root: just after a simple root q and q' agree in sign.
std::size_t sturm_changes(const std::vector<IntegerPolynomial>& chain, const Rational& x) {
  std::size_t count = 0;
  int last = 0;
  for (const IntegerPolynomial& member : chain) {
    const int s = sign_at(member, x);
    if (s == 0) continue;
    if (last != 0 && s != last) ++count;
    last = s;
  }
  return count;
}

// The roots of q in the open (a, b), a < b.
std::size_t sturm_count_between(const std::vector<IntegerPolynomial>& chain, const Rational& a,
                                const Rational& b) {
  const std::size_t at_b = sign_at(chain.front(), b) == 0 ? 1 : 0;
  return sturm_changes(chain, a) - sturm_changes(chain, b) - at_b;
}

// Every real root of the square-free q isolated, ascending, or left in a
// cluster narrower than `closest`.
std::vector<Isolated> isolate_real_roots(IntegerPolynomial q, const Rational& closest) {
  std::vector<Isolated> found;
  if (is_zero(q.front())) {
    found.push_back({Rational{0, 1, true}, Rational{0, 1, true}});
    q.erase(q.begin());
  }
  if (q.size() > 1) {
    isolate_positive(q, closest, found);
    // The negative roots are those of q(-x), negated.
    std::vector<Isolated> negative;
    for (std::size_t i = 1; i < q.size(); i += 2) q[i] = -q[i];
    isolate_positive(q, closest, negative);
    for (const Isolated& i : negative)
      found.push_back({rational_negate(i.b), rational_negate(i.a), i.cluster});
  }
  // A root found exactly may be the left end of the next interval: it
  // comes first.
  std::sort(found.begin(), found.end(), [](const Isolated& x, const Isolated& y) {
    return less(x.a, y.a) || (x.a == y.a && less(x.b, y.b));
  });
  return found;
}

// The one root of q in the isolating (a, b) narrowed to an interval
// narrower than `width`, or to the root itself (a = b). An end may be
// another root, found exactly where a halving met it; q's sign just inside
// that end is then q''s there (q is square-free, so its roots are simple).
// Each round tries Newton's step from the middle: the interval is cut into
// `parts` pieces and the piece where the step lands is kept when q changes
// sign across it, and then the pieces are squared (the step's error is
// about the square of the interval's width). Where it does not, the
// interval is halved and the pieces start again at 4. Every decision is a
// sign of q at a rational point: the step only guesses where to look.
struct Narrowed {
  Rational a, b;
  int at_a = 0;  // q's sign just inside a
};
Narrowed narrow(const IntegerPolynomial& q, const IntegerPolynomial& dq, Rational a, Rational b,
                const Rational& width) {
  if (!less(a, b)) return {a, b, 0};
  // q's sign just inside a and just inside b, which differ.
  int at_a = sign_at(q, a);
  if (at_a == 0) at_a = sign_at(dq, a);
  int at_b = sign_at(q, b);
  if (at_b == 0) at_b = -sign_at(dq, b);
  assert(at_a != 0 && at_b == -at_a);
  // m inside becomes an end; true where it is the root.
  const auto halve = [&](const Rational& m) {
    const int s = sign_at(q, m);
    if (s == 0) return true;
    if (s == at_a) {
      a = m;
    } else {
      b = m;
    }
    return false;
  };
  Integer parts = 4;
  while (!less(rational_sub(b, a), width)) {
    const Rational m = midpoint(a, b);
    const Integer slope = scaled_value(dq, m);
    bool kept = false;
    if (!is_zero(slope)) {
      // m - q(m)/q'(m), with q(m)/q'(m) = value / (slope * m's denominator).
      const Rational newton = rational_sub(m, normalize(scaled_value(q, m), slope * m.denominator));
      const Rational span = rational_sub(b, a);
      const Rational offset = rational_div(rational_sub(newton, a), span);
      const Integer piece = divide_floor(offset.numerator * parts, offset.denominator);
      if (sign(piece) >= 0 && sign(piece - parts) < 0) {
        const Rational low = rational_add(a, rational_mul(span, normalize(piece, parts)));
        const Rational high = rational_add(a, rational_mul(span, normalize(piece + 1, parts)));
        const int at_low = is_zero(piece) ? at_a : sign_at(q, low);
        const int at_high = piece + 1 == parts ? at_b : sign_at(q, high);
        if (at_low == 0) return {low, low, 0};
        if (at_high == 0) return {high, high, 0};
        if (at_low != at_high) {
          a = low;
          b = high;
          parts = parts * parts;
          kept = true;
        }
      }
    }
    if (!kept) {
      parts = 4;
      if (halve(m)) return {m, m, 0};
    }
  }
  return {a, b, at_a};
}

// The one root of q in the isolating (a, b), rounded at scale.
Integer round_isolated(const IntegerPolynomial& q, const IntegerPolynomial& dq, const Rational& a,
                       const Rational& b, const Integer& scale) {
  const Narrowed n = narrow(q, dq, a, b, Rational{1, scale, true});
  if (!less(n.a, n.b)) return rounded(n.a, scale);
  // At most one point where the rounding turns lies inside; on either side
  // of it every point rounds alike, the root as the interval's middle.
  const Rational turn = normalize(rounded(n.a, scale) * 2 + 1, scale * 2);
  if (less(n.a, turn) && less(turn, n.b)) {
    const int s = sign_at(q, turn);
    if (s == 0) return rounded(turn, scale);
    return rounded(s == n.at_a ? midpoint(turn, n.b) : midpoint(n.a, turn), scale);
  }
  return rounded(midpoint(n.a, n.b), scale);
}

Rational magnitude(const Rational& x) {
  return Rational{absolute(x.numerator), x.denominator, true};
}

// p(x) = b^n p(a/b) / b^n.
Rational value_at(const IntegerPolynomial& p, const Rational& x) {
  Integer power = 1;
  for (std::size_t k = 1; k < p.size(); ++k) power = power * x.denominator;
  return normalize(scaled_value(p, x), power);
}

// Descartes' bound for the roots of p in (a, b), a < b.
std::size_t variations_between(const IntegerPolynomial& p, const Rational& a, const Rational& b) {
  return variations_in_unit_interval(on_interval(p, a, b));
}

// sum |p_k| C(k, 3) r^(k - 3): above |p'''(x)| / 6 wherever |x| <= r.
Rational third_derivative_bound(const IntegerPolynomial& p, const Rational& r) {
  Rational bound{0, 1, true};
  Rational power{1, 1, true};
  for (std::size_t k = 3; k < p.size(); ++k) {
    const auto weight = static_cast<std::int64_t>(k * (k - 1) * (k - 2) / 6);
    bound = rational_add(bound, rational_mul(Rational{absolute(p[k]) * weight, 1, true}, power));
    power = rational_mul(power, r);
  }
  return bound;
}

// The least value of c0 + c1 y + c2 y^2 for |y| <= w.
Rational least_on(const Rational& c0, const Rational& c1, const Rational& c2, const Rational& w) {
  const auto at = [&](const Rational& y) {
    return rational_add(c0, rational_mul(y, rational_add(c1, rational_mul(c2, y))));
  };
  Rational least = at(rational_negate(w));
  const Rational right = at(w);
  if (less(right, least)) least = right;
  if (sign(c2.numerator) > 0) {
    const Rational vertex = rational_negate(rational_div(c1, rational_add(c2, c2)));
    if (!less(w, magnitude(vertex))) {
      const Rational bottom = at(vertex);
      if (less(bottom, least)) least = bottom;
    }
  }
  return least;
}

// How many roots q has in (a, b), 0 or 2, where Descartes' bound is 2 and
// q' has one root c there: q falls or rises to q(c) and back, so there are
// 2 where s*q, s its sign just inside a, is below 0 somewhere, and its
// least value on a bracket of c is that on the whole. Around the bracket's
// middle m, q(m + y) is its quadratic Taylor part within T |y|^3, T
// bounding |q'''| / 6 on (a, b): where the quadratic part's least value
// for |y| <= w, w half the bracket, is farther from 0 than T w^3, its sign
// decides. Only the cubic term is bounded, so c is needed to about the
// cube root of q(c), not its square root; its bracket is narrowed by
// Newton's steps on q', the width squared each round (b - a < 1).
// q'(a) and q'(b) are not 0.
std::size_t roots_around_critical_point(const IntegerPolynomial& q, const IntegerPolynomial& dq,
                                        Rational a, Rational b, int inside_a) {
  const IntegerPolynomial ddq = derivative(dq);
  const Rational s{inside_a, 1, true};
  const Rational tail =
      third_derivative_bound(q, less(magnitude(a), magnitude(b)) ? magnitude(b) : magnitude(a));
  Rational width = rational_sub(b, a);
  while (true) {
    width = rational_mul(width, width);
    const Narrowed n = narrow(dq, ddq, a, b, width);
    if (!less(n.a, n.b)) return sign_at(q, n.a) == -inside_a ? 2 : 0;
    a = n.a;
    b = n.b;
    const Rational m = midpoint(a, b);
    const Rational w = rational_div(rational_sub(b, a), Rational{2, 1, true});
    const Rational least =
        least_on(rational_mul(s, value_at(q, m)), rational_mul(s, value_at(dq, m)),
                 rational_div(rational_mul(s, value_at(ddq, m)), Rational{2, 1, true}), w);
    const Rational error = rational_mul(tail, rational_mul(w, rational_mul(w, w)));
    if (less(error, least)) return 0;
    if (less(least, rational_negate(error))) return 2;
  }
}

// The roots of q in (a, b), a < b, the interval narrower than one place.
// Descartes' bound settles most, and a pair the one root of q' between
// them. Only what neither settles needs Sturm's chain, made when first
// needed: its remainders cost the degree's square of long coefficients.
std::size_t count_between(const IntegerPolynomial& q, const IntegerPolynomial& dq,
                          std::vector<IntegerPolynomial>& chain, const Rational& a,
                          const Rational& b) {
  const std::size_t bound = variations_between(q, a, b);
  if (bound <= 1) return bound;
  if (bound == 2 && sign_at(dq, a) != 0 && sign_at(dq, b) != 0 &&
      variations_between(dq, a, b) == 1) {
    int inside_a = sign_at(q, a);
    if (inside_a == 0) inside_a = sign_at(dq, a);
    return roots_around_critical_point(q, dq, a, b, inside_a);
  }
  if (chain.empty()) chain = sturm_chain(q);
  return sturm_count_between(chain, a, b);
}

// The roots in a cluster (a, b), narrower than one place, each rounded at
// scale: at most one point where the rounding turns lies inside, and on
// either side of it every point rounds alike, so the roots need only be
// counted there, not parted.
void round_cluster(const IntegerPolynomial& q, const IntegerPolynomial& dq,
                   std::vector<IntegerPolynomial>& chain, const Rational& a, const Rational& b,
                   const Integer& scale, std::vector<Integer>& rounded_roots) {
  const auto add = [&](const Rational& from, const Rational& to) {
    const std::size_t count = count_between(q, dq, chain, from, to);
    rounded_roots.insert(rounded_roots.end(), count, rounded(midpoint(from, to), scale));
  };
  const Rational turn = normalize(rounded(a, scale) * 2 + 1, scale * 2);
  if (!less(turn, b)) {
    add(a, b);
    return;
  }
  add(a, turn);
  if (sign_at(q, turn) == 0) rounded_roots.push_back(rounded(turn, scale));
  add(turn, b);
}

// Clusters are left where Descartes' bound has not settled an interval
// 2^32 times narrower than the last place: to separate their roots costs a
// halving each bit, where counting them costs a few Newton steps for a pair.
constexpr std::size_t kHalvingsBelowPlaces = 32;

}  // namespace

RealRoots real_roots(const Polynomial& p, std::size_t places) {
  assert(!p.coefficients.empty());
  RealRoots found;
  if (p.coefficients.size() < 2) return found;
  const IntegerPolynomial q = square_free(to_integers(p));
  found.counts.distinct = q.size() - 1;
  const Integer scale = power_of_ten(places);
  const std::vector<Isolated> isolated =
      isolate_real_roots(q, Rational{1, scale * power_of_two(kHalvingsBelowPlaces), true});
  const IntegerPolynomial dq = derivative(q);
  std::vector<IntegerPolynomial> chain;
  for (const Isolated& i : isolated) {
    if (i.cluster) {
      round_cluster(q, dq, chain, i.a, i.b, scale, found.rounded);
    } else {
      found.rounded.push_back(round_isolated(q, dq, i.a, i.b, scale));
    }
  }
  found.counts.real = found.rounded.size();
  return found;
}

RootCounts count_roots(const Polynomial& p) {
  if (p.coefficients.size() < 2) return {};
  return real_roots(p, 6).counts;
}

std::vector<Integer> rounded_real_roots(const Polynomial& p, std::size_t places) {
  return real_roots(p, places).rounded;
}

std::vector<AlikeRun> alike_runs(const std::vector<Integer>& rounded) {
  assert(std::is_sorted(rounded.begin(), rounded.end(),
                        [](const Integer& x, const Integer& y) { return sign(x - y) < 0; }));
  std::vector<AlikeRun> runs;
  for (std::size_t k = 0; k < rounded.size();) {
    std::size_t end = k + 1;
    while (end < rounded.size() && rounded[end] == rounded[k]) ++end;
    if (end - k > 1) runs.push_back({k, end - k});
    k = end;
  }
  return runs;
}
