#ifndef MATCALC_WORDS_NUMBER_WORDS_H_
#define MATCALC_WORDS_NUMBER_WORDS_H_

#include <cstddef>
#include <string>
#include <string_view>

#include "rational/quadratic.h"
#include "rational/rational.h"

// Numbers in sentences as Hungarian reads them: the article before an
// ordinal, the suffix that a number takes, and a number between words.

// before, n and after in one text: "a 2. sorhoz".
std::string numbered(std::string_view before, std::size_t n, std::string_view after);

// The suffix "-val"/"-vel" that a number takes as Hungarian reads it aloud,
// assimilated to its last sound: "gyel" (egy), "vel" (kettő), "mal"
// (három), "tel" (öt), "zel" (tíz), "szal" (húsz), "zal" (száz), "rel"
// (ezer), "val" (millió), and for a fraction its denominator's: "del"
// (ketted, tizenegyed), "dal" (harmad), read as stored (2/6 is két
// hatod). A number of a quadratic field takes its last word's: the
// radicand's ("gyök kettő"), or "vel" for i.
const char* instrumental_suffix(const Rational& r);
const char* instrumental_suffix(const Quadratic& x);

// "az 1.", "a 2.", "az 5.": the ordinal with its article, which is "az"
// where the number is said starting with a vowel (egy, öt, ezer, ötven...).
std::string with_article(std::size_t n);

// text with its first letter, an ASCII one, in capitals: "Az 1.".
std::string capitalized(std::string text);

#endif  // MATCALC_WORDS_NUMBER_WORDS_H_
