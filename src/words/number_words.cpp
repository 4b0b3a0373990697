#include "words/number_words.h"

#include "rational/rational_text.h"

// Built by appending: g++ 12 warns wrongly about "literal" + std::string
// at -O3.
std::string numbered(std::string_view before, std::size_t n, std::string_view after) {
  std::string text(before);
  text += std::to_string(n);
  text += after;
  return text;
}

std::string with_article(std::size_t n) {
  // Said from its leading group of up to three digits: "egy" before a
  // higher power (ezer, egymillió) and every number from 5, 5x or 5xx (öt,
  // ötven, ötszáz) start with a vowel; 1x is tíz/tizen-, 1xx is száz.
  const std::string digits = std::to_string(n);
  const std::size_t lead = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
  const bool vowel = digits.substr(0, lead) == "1" || digits[0] == '5';
  std::string text = vowel ? "az " : "a ";
  text += digits;
  text += '.';
  return text;
}

namespace {

// The suffix of a whole number by the word it is read with last: its last
// digit that is not 0, the tens, száz, ezer, or a power of a million
// (-ió, -iárd); `fraction` for the fraction word of the number as a
// denominator (ketted, harmad, tized, század, ezred, milliomod).
const char* whole_suffix(const std::string& digits, bool fraction) {
  static const char* const kUnits[] = {"",    "gyel", "vel", "mal", "gyel",
                                       "tel", "tal",  "tel", "cal", "cel"};
  static const char* const kTens[] = {"",    "zel", "szal", "cal", "nel",
                                      "nel", "nal", "nel",  "nal", "nel"};
  // The fraction words end in -egyed (tizenegyed, huszonegyed), ketted,
  // harmad, negyed, ötöd, hatod, heted, nyolcad, kilenced.
  static const char* const kUnitFractions[] = {"",    "del", "del", "dal", "del",
                                               "del", "dal", "del", "dal", "del"};
  static const char* const kTenFractions[] = {"",    "del", "dal", "dal", "del",
                                              "del", "dal", "del", "dal", "del"};
  const std::size_t last = digits.find_last_not_of('0');
  if (last == std::string::npos) return fraction ? "dal" : "val";  // nulla
  const std::size_t zeros = digits.size() - 1 - last;
  const int digit = digits[last] - '0';
  if (zeros == 0) return (fraction ? kUnitFractions : kUnits)[digit];
  if (zeros == 1) return (fraction ? kTenFractions : kTens)[digit];
  if (zeros == 2) return fraction ? "dal" : "zal";  // száz, század
  // Whatever stands before them, the last word is the power: húszezer.
  const std::size_t groups = zeros / 3;
  if (groups == 1) return fraction ? "del" : "rel";  // ezer, ezred
  // millió, milliárd, billió, ...: -val, -dal; as fractions -omod, -árdod.
  return fraction ? "dal" : (groups % 2 == 0 ? "val" : "dal");
}

std::string magnitude_digits(const Integer& x) { return to_string(absolute(x)); }

}  // namespace

const char* instrumental_suffix(const Rational& r) {
  // Read as written: a typed 2/6 is két hatod.
  const std::string denominator = magnitude_digits(r.denominator);
  if (denominator == "1") return whole_suffix(magnitude_digits(r.numerator), false);
  return whole_suffix(denominator, true);
}

const char* instrumental_suffix(const Quadratic& x) {
  if (is_zero(x.b)) return instrumental_suffix(x.a);
  const Integer under = absolute(x.d);
  return under == 1 ? "vel" : whole_suffix(magnitude_digits(under), false);
}

std::string capitalized(std::string text) {
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
    text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text;
}
