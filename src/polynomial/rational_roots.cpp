#include "polynomial/rational_roots.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "polynomial/integer_polynomial.h"
#include "polynomial/modular_polynomial.h"
#include "rational/factorization.h"
#include "rational/modular.h"

namespace {

bool less(const Rational& a, const Rational& b) { return sign(rational_sub(a, b).numerator) < 0; }

// f modulo prime, when the prime keeps f's degree and f is square-free
// there; nothing otherwise.
std::optional<ModPolynomial> square_free_image(const IntegerPolynomial& f, Word prime) {
  ModPolynomial image = reduced(f, prime);
  if (image.size() != f.size()) return std::nullopt;
  if (polynomial_gcd(image, derivative(image, prime), prime).size() != 1) return std::nullopt;
  return image;
}

// A prime modulo which f keeps its degree and stays square-free, and f's
// image there.
struct SquareFreeImage {
  Word prime;
  ModPolynomial image;
};

// The first such prime from 2^31 down, trying at most `tries` primes, or
// every one while `tries` is 0. Only the finitely many primes that divide
// f's leading coefficient or discriminant fail, so the search without a
// limit ends for a square-free f; one with a repeated factor fails every
// prime.
std::optional<SquareFreeImage> square_free_prime(const IntegerPolynomial& f, int tries) {
  Word prime = Word{1} << 31;
  for (int tried = 0; tries == 0 || tried < tries; ++tried) {
    prime = prime_below(prime);
    if (std::optional<ModPolynomial> image = square_free_image(f, prime))
      return SquareFreeImage{prime, std::move(*image)};
  }
  return std::nullopt;
}

// f(x) modulo m, from 0 to m - 1.
Integer value_modulo(const IntegerPolynomial& f, const Integer& x, const Integer& m) {
  Integer value = 0;
  for (std::size_t k = f.size(); k-- > 0;) value = floor_remainder(value * x + f[k], m);
  return value;
}

// The moduli prime^e through which a root modulo the prime is lifted to one
// modulo prime^k, from the prime itself up: each exponent at most twice the
// one before, which is as far as one Newton step reaches.
std::vector<Integer> lifting_moduli(Word prime, std::size_t k) {
  std::vector<std::size_t> exponents;
  for (std::size_t e = k; e > 1; e = (e + 1) / 2) exponents.push_back(e);
  exponents.push_back(1);
  std::vector<Integer> moduli;
  const Integer p(static_cast<std::int64_t>(prime));
  for (std::size_t i = exponents.size(); i-- > 0;) moduli.push_back(power(p, exponents[i]));
  return moduli;
}

// The root of f modulo the last of the moduli that is `root` modulo the
// first, the prime. Newton's step x - f(x) / f'(x) doubles the digits (base
// prime) that are right, and so does v (2 - f'(x) v) for the inverse v of
// f'(x); both need only the digits of the step before.
// REQUIRES: root is a simple root of f modulo the prime.
Integer lifted_root(const IntegerPolynomial& f, const IntegerPolynomial& f_derivative, Word root,
                    Word prime, const std::vector<Integer>& moduli) {
  Integer x(static_cast<std::int64_t>(root));
  const Integer slope = value_modulo(f_derivative, x, moduli.front());
  Integer v(static_cast<std::int64_t>(inverse_mod(static_cast<Word>(*to_word(slope)), prime)));
  for (std::size_t i = 1; i < moduli.size(); ++i) {
    const Integer& m = moduli[i];
    x = floor_remainder(x - value_modulo(f, x, m) * v, m);
    if (i + 1 < moduli.size())
      v = floor_remainder(v * (2 - value_modulo(f_derivative, x, m) * v), m);
  }
  return x;
}

// A fraction a/b with a = b x modulo m, |a| <= n and 0 < b, found by the
// extended Euclidean algorithm on m and x stopped at the first remainder
// not above n (Wang). When some a/b with |a| <= n, 0 < b <= d and b prime to
// m has that residue and m > 2nd, it is the only one and this finds it.
std::optional<Rational> reconstructed(const Integer& x, const Integer& m, const Integer& n) {
  Integer r0 = m, r1 = x;
  Integer t0 = 0, t1 = 1;
  while (sign(r1 - n) > 0) {
    const Integer q = divide_floor(r0, r1);
    r0 = r0 - q * r1;
    std::swap(r0, r1);
    t0 = t0 - q * t1;
    std::swap(t0, t1);
  }
  if (is_zero(t1)) return std::nullopt;
  return normalize(r1, t1);
}

// numerator / denominator rounded up, or 0 where that is not positive.
std::size_t ceiling_ratio(long long numerator, long long denominator) {
  if (numerator <= 0) return 0;
  return static_cast<std::size_t>((numerator + denominator - 1) / denominator);
}

// The rational roots of f, which is square-free and primitive, with f(0)
// not 0, of degree at least 2, and square-free modulo the prime, where its
// image is `image`.
std::vector<Rational> rational_roots_of(const IntegerPolynomial& f, const ModPolynomial& image,
                                        Word prime) {
  const std::vector<Word> residues = roots_modulo(image, prime);
  if (residues.empty()) return {};
  // Fujiwara: every root z has |z| <= 2 max |f_(n-k) / f_n|^(1/k) < 2^bound.
  const std::size_t n = f.size() - 1;
  const long long lead_bits = static_cast<long long>(bit_length(f.back()));
  std::size_t bound = 0;
  for (std::size_t k = 1; k <= n; ++k) {
    if (is_zero(f[n - k])) continue;
    const long long excess = static_cast<long long>(bit_length(f[n - k])) - lead_bits + 1;
    bound = std::max(bound, ceiling_ratio(excess, static_cast<long long>(k)));
  }
  bound += 1;
  // A root a/b in lowest terms has b | f_n and a | f_0, so |a| <= 2^a_bits
  // and b <= 2^lead_bits; the modulus must pass 2^(a_bits + lead_bits + 1).
  const std::size_t a_bits =
      std::min(bit_length(f.front()), bound + static_cast<std::size_t>(lead_bits));
  const std::size_t needed = a_bits + static_cast<std::size_t>(lead_bits) + 2;
  // prime > 2^30, so 30 bits a power.
  const std::vector<Integer> moduli = lifting_moduli(prime, (needed + 29) / 30);
  const Integer& m = moduli.back();
  const Integer a_bound = power(Integer(2), a_bits);
  const IntegerPolynomial f_derivative = derivative(f);
  std::vector<Rational> roots;
  for (const Word residue : residues) {
    const Integer x = lifted_root(f, f_derivative, residue, prime, moduli);
    std::optional<Rational> root = reconstructed(x, m, a_bound);
    if (root && sign_at(f, *root) == 0) roots.push_back(std::move(*root));
  }
  return roots;
}

// The rational roots of q, primitive of positive degree with q(0) not 0.
std::vector<Rational> rational_roots_of(IntegerPolynomial q) {
  if (q.size() == 2) return {normalize(-q[0], q[1])};
  // A square-free q is nearly always so modulo the first prime or the
  // second; one with a repeated factor is so modulo none, and is replaced by
  // its square-free part, which has the same roots.
  std::optional<SquareFreeImage> found = square_free_prime(q, 2);
  if (!found) {
    const IntegerPolynomial repeated = polynomial_gcd(q, derivative(q));
    q = exact_quotient(std::move(q), repeated);
    make_primitive(q);
    if (q.size() == 2) return {normalize(-q[0], q[1])};
    found = square_free_prime(q, 0);
  }
  return rational_roots_of(q, found->image, found->prime);
}

}  // namespace

RootSplit split_rational_roots(const Polynomial& p) {
  assert(!p.coefficients.empty() && p.coefficients.back() == Rational(Rational{1, 1, true}));
  RootSplit split;
  split.rest = p;
  std::size_t zero_multiplicity = 0;
  while (is_zero(split.rest.coefficients.front())) {
    split.rest.coefficients.erase(split.rest.coefficients.begin());
    ++zero_multiplicity;
  }
  std::vector<Rational> candidates;
  if (split.rest.coefficients.size() > 1) candidates = rational_roots_of(to_integers(split.rest));
  if (zero_multiplicity > 0) split.roots.push_back({Rational{0, 1, true}, zero_multiplicity});
  for (const Rational& r : candidates) {
    RationalRoot root{r, 0};
    while (std::optional<Polynomial> quotient = divide_by_root(split.rest, r)) {
      split.rest = std::move(*quotient);
      ++root.multiplicity;
    }
    assert(root.multiplicity > 0);
    split.roots.push_back(root);
  }
  std::sort(split.roots.begin(), split.roots.end(),
            [](const RationalRoot& a, const RationalRoot& b) { return less(a.value, b.value); });
  return split;
}

Polynomial integer_multiple(const Polynomial& p) {
  assert(!p.coefficients.empty());
  return from_integers(to_integers(p));
}

Polynomial square_free_part(const Polynomial& p) {
  assert(!p.coefficients.empty());
  IntegerPolynomial q = to_integers(p);
  if (q.size() > 2) {
    const IntegerPolynomial repeated = polynomial_gcd(q, derivative(q));
    q = exact_quotient(std::move(q), repeated);
  }
  return monic_of(q);
}
