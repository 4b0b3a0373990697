#ifndef MATCALC_POLYNOMIAL_RATIONAL_ROOTS_H_
#define MATCALC_POLYNOMIAL_RATIONAL_ROOTS_H_

#include "polynomial/polynomial.h"

// The rational roots of p with their multiplicities, and what is left of p.
//
// 0 as a root is divided out first. p is then made an integer polynomial q
// without common factor, and f is its square-free part (q itself when q is
// square-free modulo a prime, else q / gcd(q, q') by the primitive remainder
// sequence). A prime l is chosen that does not divide f's leading
// coefficient and for which f stays square-free modulo l (gcd(f, f') = 1
// there). The roots of f modulo l are found (Cantor and Zassenhaus), each
// is lifted by Newton's step (Hensel's lemma) to a root modulo M = l^k, and
// a fraction a/b with that residue is sought by rational reconstruction
// (the extended Euclidean algorithm on M and the residue, stopped halfway).
// Each fraction found is confirmed exactly, and divided out of p as often as
// it goes.
//
// Why no rational root is missed, wherever it lies: a root a/b of f in
// lowest terms has b dividing f's leading coefficient and a dividing f(0),
// and |a/b| is below Fujiwara's bound R; so |a| <= A = min(|f(0)|, R |lead|)
// and 0 < b <= B = |lead|. As l does not divide b, a/b is a root of f
// modulo l, a simple one since f is square-free there, and Hensel's lemma
// lifts it to exactly one root modulo M, the residue of a/b. M is chosen
// above 2AB, and then a/b is the only fraction with that residue whose
// numerator and denominator stay within A and B, the one the halfway
// Euclidean algorithm returns. Nothing depends on where the root lies, and
// the work follows the number of digits: log(M) grows with the coefficients'
// lengths, never with their values.
// REQUIRES: p is monic.
RootSplit split_rational_roots(const Polynomial& p);

// The integer multiple of p whose coefficients have no common factor and
// whose leading coefficient is positive.
// REQUIRES: p is not the zero polynomial.
Polynomial integer_multiple(const Polynomial& p);

// The product of p's distinct irreducible factors, monic: p / gcd(p, p').
// REQUIRES: p is not the zero polynomial.
Polynomial square_free_part(const Polynomial& p);

#endif  // MATCALC_POLYNOMIAL_RATIONAL_ROOTS_H_
