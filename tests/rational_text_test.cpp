#include "rational/rational_text.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

TEST(RationalTextTest, ReadsValidTokensAsTyped) {
  const std::string hundred = "-" + std::string(99, '8') + "1";
  struct Case {
    std::string token;
    std::string numerator, denominator;
    bool lowest_terms;
  };
  const Case cases[] = {
      {"7", "7", "1", true},
      {"-5", "-5", "1", true},
      {"+5", "5", "1", true},
      {"007", "7", "1", true},
      {"-0", "0", "1", true},
      {"2/2", "2", "2", false},
      {"4/1", "4", "1", true},
      {"-1/3", "-1", "3", true},
      {"1/-3", "1", "-3", false},
      {"+1/+3", "1", "3", true},
      {"0/5", "0", "5", false},
      {"2147483648", "2147483648", "1", true},
      {"-2147483649/-1", "-2147483649", "-1", false},
      {"00000000000000000000002147483647", "2147483647", "1", true},
      {"18446744073709551616/36893488147419103232", "18446744073709551616", "36893488147419103232",
       false},
      {hundred + "/-0003", hundred, "-3", false},
      {"1/" + hundred.substr(1), "1", hundred.substr(1), true},
  };
  for (const Case& c : cases) {
    const TokenRead read = read_rational(c.token);
    ASSERT_TRUE(read.ok()) << c.token << ": " << read.error;
    EXPECT_EQ(to_string(read.value.numerator), c.numerator) << c.token;
    EXPECT_EQ(to_string(read.value.denominator), c.denominator) << c.token;
    EXPECT_EQ(read.value.lowest_terms, c.lowest_terms) << c.token;
  }
}

TEST(RationalTextTest, RefusesInvalidTokensNamingThem) {
  const std::string malformed = " (egesz szam vagy tort kell, peldaul 3, -2 vagy 1/2)";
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
      // Malformed wins over a zero denominator.
      {"99999999999999999999/x", "hibas elem: '99999999999999999999/x'" + malformed},
      {"0/0x", "hibas elem: '0/0x'" + malformed},
      {"1/0", "hibas elem: '1/0'" + zero},
      {"0/-0", "hibas elem: '0/-0'" + zero},
      {"99999999999999999999/000000000000000000000",
       "hibas elem: '99999999999999999999/000000000000000000000'" + zero},
  };
  for (const Case& c : cases) {
    const TokenRead read = read_rational(c.token);
    EXPECT_EQ(read.error, c.error) << c.token.substr(0, 40);
  }
}

TEST(RationalTextTest, WritesCellsWithTheSignPosition) {
  struct Case {
    Rational value;
    std::string cell;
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
      {{-2147483648, -2147483648}, " -2147483648/-2147483648 "},
      {{Integer::from_decimal("-" + std::string(100, '9')), 7},
       "-" + std::string(100, '9') + "/7 "},
      {{Integer::from_decimal(std::string(100, '9')), -1}, std::string(100, '9') + "/-1 "},
      {{Integer::from_decimal("123456789012345678901234567890"), 1},
       " 123456789012345678901234567890  "},
  };
  for (const Case& c : cases) {
    std::ostringstream out;
    write_rational(out, c.value) << "|";
    EXPECT_EQ(out.str(), c.cell + "|") << c.cell;
  }
}

}  // namespace
