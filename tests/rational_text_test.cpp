/*
 * Pins down how typed numbers become rationals and how tokens and rationals are written back as
 * text. A token goes into read_rational, which yields either a value or a problem, and
 * token_problem_text puts the problem into words with the help of the same token. The quoting of
 * tokens and the layout of matrix cells are checked on their own. The tests run tables through a
 * loop and share no state between cases, so a new case is just a new table entry.
 */
#include "rational/rational_text.h"
#include "views/console_text.h"
#include "words/refusal_words.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

TEST(RationalTextTest, ReadsValidTokensAsTyped) {
  // A minus sign, 99 eights and a 1 make a number of 100 digits, far too long for a built-in
  // integer type. The cases drop the sign with substr(1) where they need the positive number.
  const std::string hundred = "-" + std::string(99, '8') + "1";
  struct Case {
    std::string token;
    // The stored pair keeps typed signs and common factors, so 1/-3 stays 1 and -3, and 2/2 stays
    // 2 and 2. Plus signs and leading zeros go: /-0003 gives -3.
    std::string numerator, denominator;
    // True where the pair is reduced over a positive denominator. 1/-3 has no common factor but
    // fails by its sign, and 0/5 fails because a reduced zero is 0/1.
    bool lowest_terms;
  };
  // A \x escape takes every hex digit that follows it, so \x96 and the 7 after it must stay in
  // separate literals or they would merge into one escape.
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
      // Decimals have no typed pair to keep: they are stored reduced.
      {"2,50", "5", "2", true},
      {"-0.5", "-1", "2", true},
      {"1.0", "1", "1", true},
      {".5", "1", "2", true},
      {"-,25", "-1", "4", true},
      {"+3.125", "25", "8", true},
      {"0,0", "0", "1", true},
      {"-0.000", "0", "1", true},
      {"007.10", "71", "10", true},
      {"0." + std::string(30, '0') + "1", "1", "1" + std::string(31, '0'), true},
      {std::string(25, '9') + ",5", "1" + std::string(25, '9'), "2", true},
      // Minus signs as a pasted text has them: U+2212, the en dash, and
      // code page 1250's en dash.
      {"\u22121", "-1", "1", true},
      {"\u20133/4", "-3", "4", true},
      {"3/\u22124", "3", "-4", false},
      {"\u2212"
       "0,5",
       "-1", "2", true},
      {"\x96"
       "7",
       "-7", "1", true},
      {"1/\x96"
       "2",
       "1", "-2", false},
  };
  for (const Case& c : cases) {
    const TokenRead read = read_rational(c.token);
    // Ends the test at the first refused token, because the value means something only after a
    // successful read.
    ASSERT_TRUE(read.ok()) << c.token;
    EXPECT_EQ(to_string(read.value.numerator), c.numerator) << c.token;
    EXPECT_EQ(to_string(read.value.denominator), c.denominator) << c.token;
    EXPECT_EQ(read.value.lowest_terms, c.lowest_terms) << c.token;
  }
}

TEST(RationalTextTest, RefusesInvalidTokensNamingThem) {
  const std::string malformed =
      " (egesz szam, tort vagy tizedes tort kell, peldaul 3, -2, 1/2 vagy 0,5)";
  const std::string zero = " (a nevezo nem lehet 0)";
  struct Case {
    std::string token;
    std::string error;
  };
  // A zero denominator is told by its value, not its spelling, so -0 and a long run of zeros count
  // too. The doubled backslashes expect the characters \xe2 in the message, not the byte itself.
  const Case cases[] = {
      {"x", "hibas elem: 'x'" + malformed},
      {"1/", "hibas elem: '1/'" + malformed},
      {"/5", "hibas elem: '/5'" + malformed},
      {"1/2/3", "hibas elem: '1/2/3'" + malformed},
      {"x/2", "hibas elem: 'x/2'" + malformed},
      {"1x/2", "hibas elem: '1x/2'" + malformed},
      {"+", "hibas elem: '+'" + malformed},
      {"--1", "hibas elem: '--1'" + malformed},
      {"1.", "hibas elem: '1.'" + malformed},
      {".", "hibas elem: '.'" + malformed},
      {"-,", "hibas elem: '-,'" + malformed},
      {"1,5/2", "hibas elem: '1,5/2'" + malformed},
      {"1/2.5", "hibas elem: '1/2.5'" + malformed},
      {"1.2.3", "hibas elem: '1.2.3'" + malformed},
      {"1.2,3", "hibas elem: '1.2,3'" + malformed},
      {"1e5", "hibas elem: '1e5'" + malformed},
      {"END", "hibas elem: 'END'" + malformed},
      // Malformed wins over a zero denominator.
      {"99999999999999999999/x", "hibas elem: '99999999999999999999/x'" + malformed},
      {"0/0x", "hibas elem: '0/0x'" + malformed},
      {"1/0", "hibas elem: '1/0'" + zero},
      {"0/-0", "hibas elem: '0/-0'" + zero},
      {"1/000000000000000000000", "hibas elem: '1/000000000000000000000'" + zero},
      // A minus sign written otherwise stands only where a sign may.
      {"1\u22122", "hibas elem: '1\\xe2\\x88\\x922'" + malformed},
      {"\u2212\u22121", "hibas elem: '\\xe2\\x88\\x92\\xe2\\x88\\x921'" + malformed},
      // The byte 0x96 inside another character (U+2016) is no minus sign.
      {"\u20161", "hibas elem: '\\xe2\\x80\\x961'" + malformed},
      // A dash that only looks like one is named.
      {"\u20141", "hibas elem: '\\xe2\\x80\\x941' (a '\\xe2\\x80\\x94' jel helyett ezt ird: -)"},
      {"\u20101/2",
       "hibas elem: '\\xe2\\x80\\x901/2' (a '\\xe2\\x80\\x90' jel helyett ezt ird: -)"},
      {"1/\uff0d2",
       "hibas elem: '1/\\xef\\xbc\\x8d2' (a '\\xef\\xbc\\x8d' jel helyett ezt ird: -)"},
  };
  for (const Case& c : cases) {
    const TokenRead read = read_rational(c.token);
    ASSERT_FALSE(read.ok()) << c.token;
    EXPECT_EQ(token_problem_text(read.problem, c.token), c.error) << c.token;
  }
}

TEST(RationalTextTest, QuotesTokensSafelyForAnyTerminal) {
  const std::string forty(40, '7');
  struct Case {
    std::string token;
    // The limit of 40 counts bytes of the token, not characters shown: 39 letters and one escape
    // byte print as 43 characters without dots, and one more byte brings the dots.
    std::string quoted;
  };
  // The token with a zero byte is built with its length, 2, since a plain literal would end at
  // that byte.
  const Case cases[] = {
      {"abc", "abc"},
      {"!~", "!~"},
      {std::string("1\x00", 2), "1\\x00"},
      {"\x1b[2J", "\\x1b[2J"},  // an escape sequence
      {"\x1b[A", "\\x1b[A"},    // an arrow key
      {"a\rb\x7f", "a\\x0db\\x7f"},
      {"\xc3\xa9", "\\xc3\\xa9"},  // a UTF-8 letter
      {"\xff\x80", "\\xff\\x80"},
      {forty, forty},
      {forty + "8", forty + "..."},
      {std::string(39, 'x') + "\x1b", std::string(39, 'x') + "\\x1b"},
      {std::string(39, 'x') + "\x1b[2J", std::string(39, 'x') + "\\x1b..."},
      {std::string(5000000, '\x01'),
       [] {
         std::string shown;
         for (int i = 0; i < 40; ++i) shown += "\\x01";
         // Five million bytes come out as 40 escapes of four characters and three dots, 163
         // characters in all.
         return shown + "...";
       }()},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(quote_token(c.token), c.quoted) << c.quoted;
  }
  // The error message quotes the same way.
  EXPECT_EQ(token_problem_text(read_rational("\x1b[A").problem, "\x1b[A"),
            "hibas elem: '\\x1b[A' (egesz szam, tort vagy tizedes tort kell, peldaul 3, -2, "
            "1/2 vagy 0,5)");
}

TEST(RationalTextTest, WritesCellsWithTheSignPosition) {
  struct Case {
    Rational value;
    // The first column is blank unless the value is below zero, so 3/-4 has no blank and -3/-4 has
    // one. A denominator of 1 is left out and a second space ends the cell instead.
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
    // Writing the bar through the returned stream also checks that write_cell hands back the
    // stream it was given.
    write_cell(out, c.value) << "|";
    EXPECT_EQ(out.str(), c.cell + "|") << c.cell;
  }
}

}  // namespace
