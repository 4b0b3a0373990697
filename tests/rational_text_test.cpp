#include "rational/rational_text.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

TEST(RationalTextTest, ReadsValidTokensAsTyped) {
  struct Case {
    const char* token;
    std::int32_t numerator, denominator;
  };
  const Case cases[] = {
      {"7", 7, 1},
      {"-5", -5, 1},
      {"+5", 5, 1},
      {"007", 7, 1},
      {"-0", 0, 1},
      {"2/2", 2, 2},
      {"4/1", 4, 1},
      {"-1/3", -1, 3},
      {"1/-3", 1, -3},
      {"+1/+3", 1, 3},
      {"0/5", 0, 5},
      {"2147483647", 2147483647, 1},
      {"-2147483648", -2147483648, 1},
      {"1/-2147483648", 1, -2147483648},
      {"00000000000000000000002147483647", 2147483647, 1},
  };
  for (const Case& c : cases) {
    const TokenRead read = read_rational(c.token);
    ASSERT_TRUE(read.ok()) << c.token << ": " << read.error;
    EXPECT_EQ(read.value.numerator, c.numerator) << c.token;
    EXPECT_EQ(read.value.denominator, c.denominator) << c.token;
  }
}

TEST(RationalTextTest, RefusesInvalidTokensNamingThem) {
  const std::string malformed = " (egesz szam vagy tort kell, peldaul 3, -2 vagy 1/2)";
  const std::string range = " (a szamok -2147483648 es 2147483647 kozott lehetnek)";
  const std::string zero = " (a nevezo nem lehet 0)";
  struct Case {
    std::string token;
    std::string error;
  };
  const Case cases[] = {
      {"", "ures elem a sorban: a szamokat egy-egy szokoz valassza el"},
      {"x", "hibas elem: 'x'" + malformed},
      {"1/", "hibas elem: '1/'" + malformed},
      {"/5", "hibas elem: '/5'" + malformed},
      {"1/2/3", "hibas elem: '1/2/3'" + malformed},
      {"x/2", "hibas elem: 'x/2'" + malformed},
      {"1x/2", "hibas elem: '1x/2'" + malformed},
      {"+", "hibas elem: '+'" + malformed},
      {"--1", "hibas elem: '--1'" + malformed},
      {"1.5", "hibas elem: '1.5'" + malformed},
      {"1\t", "hibas elem: '1\t'" + malformed},
      {"\xc3\xa9", "hibas elem: '\xc3\xa9'" + malformed},
      {"END", "hibas elem: 'END'" + malformed},
      {"2147483648", "hibas elem: '2147483648'" + range},
      {"-2147483649", "hibas elem: '-2147483649'" + range},
      {"1/2147483648", "hibas elem: '1/2147483648'" + range},
      {std::string(10000, '9'), "hibas elem: '" + std::string(10000, '9') + "'" + range},
      // Malformed wins over out of range, out of range over a zero denominator.
      {"99999999999/x", "hibas elem: '99999999999/x'" + malformed},
      {"99999999999/0", "hibas elem: '99999999999/0'" + range},
      {"1/0", "hibas elem: '1/0'" + zero},
      {"0/-0", "hibas elem: '0/-0'" + zero},
  };
  for (const Case& c : cases) {
    const TokenRead read = read_rational(c.token);
    EXPECT_EQ(read.error, c.error) << c.token.substr(0, 40);
  }
}

TEST(RationalTextTest, WritesCellsWithTheSignPosition) {
  struct Case {
    Rational value;
    const char* cell;
  };
  const Case cases[] = {
      {{5, 1}, " 5  "},
      {{-5, 1}, "-5  "},
      {{0, 1}, " 0  "},
      {{1, 2}, " 1/2 "},
      {{-1, 2}, "-1/2 "},
      {{2, 2}, " 2/2 "},
      {{3, -4}, "3/-4 "},
      {{-3, -4}, " -3/-4 "},
      {{0, 5}, " 0/5 "},
      {{0, -5}, " 0/-5 "},
      {{1, 0}, " 1/0 "},
      {{-3, 0}, " -3/0 "},
      {{65535, 65537}, " 65535/65537 "},
      {{-2147483648, 1}, "-2147483648  "},
      {{2147483647, 2147483646}, " 2147483647/2147483646 "},
      {{-2147483648, -2147483648}, " -2147483648/-2147483648 "},  // the longest cell
  };
  for (const Case& c : cases) {
    std::ostringstream out;
    write_rational(out, c.value) << "|";
    EXPECT_EQ(out.str(), std::string(c.cell) + "|") << c.cell;
  }
}

}  // namespace
