/*
 * Checks the Hungarian wording produced for matrix row operations: the article before an ordinal,
 * the suffixes after a number, and the whole sentences built from them. The tests are
 * table-driven. A row of a table is turned into a number or a RowOperation, passed to the wording
 * functions, and the result is compared with the exact expected text. Console wording is plain
 * ASCII, while document wording has accents, the true minus sign and √. RowOperation is given its
 * factors and terms by address, so those locals are declared before the operation and have to
 * outlive the calls that use it.
 */
#include <gtest/gtest.h>

#include <string>

#include "commands/catalogue.h"
#include "test_util.h"
#include "words/number_words.h"
#include "words/route_words.h"
#include "words/step_words.h"

namespace {

// The choice between "a" and "az" depends on the first sound of the spoken number, not on its
// first digit. 1 (egy), 5 (öt) and 1000 (ezer) begin with a vowel and take "az", but 10 (tíz), 100
// (száz) and 10000 (tízezer) take "a". So 1, 10, 100 and 1000 do not share an article, and a rule
// based on the leading digit alone would fail here.
TEST(WordsTest, AnOrdinalTakesTheArticleOfHowItIsSaid) {
  struct Case {
    std::size_t n;
    const char* text;
  };
  const Case cases[] = {
      {1, "az 1."},
      {2, "a 2."},
      {5, "az 5."},
      {10, "a 10."},
      {11, "a 11."},
      {50, "az 50."},
      {55, "az 55."},
      {100, "a 100."},
      {150, "a 150."},
      {500, "az 500."},
      {1000, "az 1000."},
      {1500, "az 1500."},
      {2000, "a 2000."},
      {5000, "az 5000."},
      {10000, "a 10000."},
      {100000, "a 100000."},
      {1000000, "az 1000000."},
  };
  for (const Case& c : cases) EXPECT_EQ(with_article(c.n), c.text) << c.n;
}

TEST(WordsTest, EachOperationHasTheDocumentsSentence) {
  using Kind = RowOperation::Kind;
  // Rows are counted from 0 in the operation and from 1 in the sentence, so row 1 is read as "a 2.
  // sort". For an elimination, row is the one multiplied and other is the one added to it.
  struct Case {
    Kind kind;
    std::size_t row;
    std::size_t other;
    const char* sentence;
  };
  // The factor is 2 throughout, yet the factor-out and addition sentences leave it out: on the
  // scaled route the document says "többszörösét" without a number. The exchange case shows that
  // each ordinal gets its own article, "az 1. és a 3.".
  const Case cases[] = {
      {Kind::kElimination, 1, 0, "a 2. sort szorzom 2-vel, majd hozzáadom az 1. sort"},
      {Kind::kElimination, 0, 1, "az 1. sort szorzom 2-vel, majd hozzáadom a 2. sort"},
      {Kind::kScaling, 11, 11, "a 12. sort szorzom 2-vel"},
      {Kind::kExchange, 0, 2, "felcserélem az 1. és a 3. sort"},
      {Kind::kFactorOut, 4, 4, "az 5. sorból kiemelek, a tényező a determináns elé kerül"},
      {Kind::kAddition, 2, 1, "a 3. sorhoz hozzáadom a 2. sor többszörösét"},
  };
  const Rational factor = value_of("2");
  for (const Case& c : cases) {
    // An exchange has no factor, so it carries a null pointer; the other kinds point at the shared
    // factor above.
    const RowOperation op{c.kind, c.row, c.other, c.kind == Kind::kExchange ? nullptr : &factor};
    EXPECT_EQ(document_step_text(Route::kScaled, op), c.sentence) << c.sentence;
  }
}

// A scaling says by what, the factor taking the suffix it is read with: a
// negative one in parentheses; an elimination by 1 is an addition.
TEST(WordsTest, AStepSaysItsFactorWithItsSuffix) {
  using Kind = RowOperation::Kind;
  struct Case {
    Kind kind;
    const char* factor;
    const char* sentence;
  };
  // Parentheses do not change the suffix: −1/2 is still read by "ketted" and takes -del, and −4 by
  // "négy" and takes -gyel. With a factor of 1 the multiplication is dropped and the row changes
  // case, from "sort szorzom" to "sorhoz hozzáadom".
  const Case cases[] = {
      {Kind::kScaling, "-1/2", "a 2. sort szorzom (−1/2)-del"},
      {Kind::kScaling, "3", "a 2. sort szorzom 3-mal"},
      {Kind::kScaling, "1/3", "a 2. sort szorzom 1/3-dal"},
      {Kind::kElimination, "1", "a 2. sorhoz hozzáadom az 1. sort"},
      {Kind::kElimination, "-4", "a 2. sort szorzom (−4)-gyel, majd hozzáadom az 1. sort"},
  };
  for (const Case& c : cases) {
    const Rational factor = value_of(c.factor);
    // Row 1 with other 0 is used for both kinds. The scaling sentence mentions row 1 alone, so the
    // other index has no effect on it.
    const RowOperation op{c.kind, 1, 0, &factor};
    EXPECT_EQ(document_step_text(Route::kScaled, op), c.sentence) << c.factor;
  }
  // This is 1 − √2. A field factor goes in through field_factor while the rational factor stays
  // null. The suffix follows the last number read, the 2 under the root, which gives -vel after
  // the closing parenthesis.
  const Quadratic two_terms{value_of("1"), value_of("-1"), 2};
  RowOperation field{Kind::kScaling, 0, 0, nullptr};
  field.field_factor = &two_terms;
  EXPECT_EQ(document_step_text(Route::kScaled, field), "az 1. sort szorzom (1 − √2)-vel");
}

// The suffix "-val"/"-vel" as the number is read aloud: by its last word, a
// fraction by its denominator's.
TEST(WordsTest, TheInstrumentalSuffixFollowsTheLastWordRead) {
  struct Case {
    const char* number;
    const char* suffix;
  };
  // The v of -val/-vel turns into the final consonant of the spoken word, and the vowel agrees
  // with that word: három gives "mal", húsz gives "szal", ezer gives "rel". Millió ends in a vowel
  // and keeps the v, while milliárd gives "dal". The sign plays no part, so −12 is read by its
  // "kettő". The strings hold no hyphen; the sentence supplies it.
  const Case cases[] = {
      {"1", "gyel"},   {"2", "vel"},     {"3", "mal"},       {"4", "gyel"},         {"5", "tel"},
      {"6", "tal"},    {"7", "tel"},     {"8", "cal"},       {"9", "cel"},          {"10", "zel"},
      {"20", "szal"},  {"30", "cal"},    {"40", "nel"},      {"50", "nel"},         {"60", "nal"},
      {"70", "nel"},   {"80", "nal"},    {"90", "nel"},      {"100", "zal"},        {"300", "zal"},
      {"1000", "rel"}, {"20000", "rel"}, {"1000000", "val"}, {"3000000000", "dal"}, {"-12", "vel"},
      {"13", "mal"},   {"25", "tel"},    {"1/2", "del"},     {"-1/3", "dal"},       {"3/4", "del"},
      {"1/5", "del"},  {"5/6", "dal"},   {"1/7", "del"},     {"1/8", "dal"},        {"1/9", "del"},
      {"1/10", "del"}, {"1/20", "dal"},  {"1/100", "dal"},   {"1/1000", "del"},
  };
  for (const Case& c : cases)
    EXPECT_STREQ(instrumental_suffix(value_of(c.number)), c.suffix) << c.number;
  // A typed pair is read as written: két ketted, négy hatod.
  EXPECT_STREQ(instrumental_suffix(Rational{2, 2, false}), "del");
  // 4/6 is read by "hatod" and takes "dal", which reduced 2/3 (harmad) would take as well. The 2/2
  // pair above is the one that separates the two readings, since reduced to 1 it would take
  // "gyel".
  EXPECT_STREQ(instrumental_suffix(Rational{4, 6, false}), "dal");
  // 2 + √5 is read to its end, so the 5 under the root decides, not the 2 in front.
  EXPECT_STREQ(instrumental_suffix(Quadratic{value_of("2"), value_of("1"), 5}), "tel");
  // This is −√−1, the negative of the imaginary unit. It takes "vel", not the "gyel" that reading
  // the −1 under the root by its last word would give.
  EXPECT_STREQ(instrumental_suffix(Quadratic{value_of("0"), value_of("-1"), -1}), "vel");
}

// Both suffixes a number takes in the sentences, by how a Hungarian reads
// it aloud: each last digit, the tens, száz, ezer and the powers of a
// million, whole and as the denominator of a fraction, whose word (ketted,
// tizenegyed, század) decides the vowels and the sound -val/-vel takes.
TEST(WordsTest, EverySuffixFollowsTheNumberAsItIsRead) {
  struct Case {
    const char* number;
    const char* with;      // -val/-vel
    const char* multiple;  // -szorosát/-szeresét/-szörösét
  };
  // The two columns cannot be derived from each other. 5 and 7 share "tel", but öt has a rounded
  // vowel and takes "szörösét" where hét takes "szeresét". Only the last word counts: 50 ends in
  // -ven and takes "szeresét" in spite of its ö, and 500 ends in száz and takes "szorosát".
  // Fractions follow the same rule through the denominator word, so 1/5 and 1/15 (ötöd) are
  // rounded and 1/50 (ötvened) is not.
  const Case cases[] = {
      {"0", "val", "szorosát"},  // nulla
      {"1", "gyel", "szeresét"},
      {"2", "vel", "szeresét"},  // kettő, kétszeres
      {"3", "mal", "szorosát"},
      {"4", "gyel", "szeresét"},
      {"5", "tel", "szörösét"},
      {"6", "tal", "szorosát"},
      {"7", "tel", "szeresét"},
      {"8", "cal", "szorosát"},
      {"9", "cel", "szeresét"},
      {"11", "gyel", "szeresét"},  // tizenegy
      {"21", "gyel", "szeresét"},
      {"15", "tel", "szörösét"},
      {"101", "gyel", "szeresét"},
      {"10", "zel", "szeresét"},
      {"20", "szal", "szorosát"},
      {"30", "cal", "szorosát"},
      {"40", "nel", "szeresét"},
      {"50", "nel", "szeresét"},
      {"60", "nal", "szorosát"},
      {"70", "nel", "szeresét"},
      {"80", "nal", "szorosát"},
      {"90", "nel", "szeresét"},
      {"100", "zal", "szorosát"},
      {"500", "zal", "szorosát"},  // ötszáz
      {"1000", "rel", "szeresét"},
      {"5000", "rel", "szeresét"},
      {"1100", "zal", "szorosát"},  // ezeregyszáz
      {"1000000", "val", "szorosát"},
      {"1000000000", "dal", "szorosát"},     // milliárd
      {"1000000000000", "val", "szorosát"},  // billió
      {"1000000000000000", "dal", "szorosát"},
      {"-7", "tel", "szeresét"},
      {"1/2", "del", "szeresét"},  // ketted
      {"1/3", "dal", "szorosát"},  // harmad
      {"1/4", "del", "szeresét"},
      {"1/5", "del", "szörösét"},  // ötöd
      {"1/6", "dal", "szorosát"},
      {"1/7", "del", "szeresét"},
      {"1/8", "dal", "szorosát"},
      {"1/9", "del", "szeresét"},
      {"1/11", "del", "szeresét"},  // tizenegyed
      {"2/21", "del", "szeresét"},  // huszonegyed
      {"1/31", "del", "szeresét"},
      {"1/101", "del", "szeresét"},  // százegyed
      {"-5/438188727931", "del", "szeresét"},
      {"1/15", "del", "szörösét"},  // tizenötöd
      {"1/10", "del", "szeresét"},
      {"1/20", "dal", "szorosát"},  // huszad
      {"1/30", "dal", "szorosát"},
      {"1/40", "del", "szeresét"},
      {"1/50", "del", "szeresét"},  // ötvened
      {"1/60", "dal", "szorosát"},
      {"1/70", "del", "szeresét"},
      {"1/80", "dal", "szorosát"},
      {"1/90", "del", "szeresét"},
      {"1/100", "dal", "szorosát"},         // század
      {"1/1000", "del", "szeresét"},        // ezred
      {"3/1000000", "dal", "szorosát"},     // milliomod
      {"1/1000000000", "dal", "szorosát"},  // milliárdod
  };
  for (const Case& c : cases) {
    const Rational n = value_of(c.number);
    EXPECT_STREQ(instrumental_suffix(n), c.with) << c.number;
    // The second argument selects accented spelling; with false the same suffix comes back in
    // ASCII, as "szereset" for "szeresét".
    EXPECT_STREQ(multiple_suffix(n, true), c.multiple) << c.number;
  }
}

// A fraction whose denominator ends in 1 is read by its -egyed word.
TEST(WordsTest, ADenominatorEndingInOneTakesItsSuffix) {
  const Rational eleventh = value_of("1/11");
  const RowOperation scaling{RowOperation::Kind::kScaling, 0, 0, &eleventh};
  EXPECT_EQ(document_step_text(Route::kScaled, scaling), "az 1. sort szorzom 1/11-del");
  // The denominator ends in 31, so its last word is "egyed" and the suffix is -del, however long
  // the number before it.
  const Rational own = value_of("5/438188727931");
  // A term pairs a row index with its coefficient. The −2 is worded as a subtraction of the
  // absolute value: "kivonom belőle az 1. sor 2-szeresét".
  const std::vector<RowTerm> terms{{0, value_of("-2")}};
  // In a combination the fourth value is the changed row's own factor and the fifth is the list of
  // terms added to it. The source row is named in the terms, so the third value just repeats the
  // changed row.
  const RowOperation combination{RowOperation::Kind::kCombination, 1, 1, &own, &terms};
  // The flag picks accented or plain words and the second argument of joined picks how the numbers
  // are written. The two are passed as matching pairs, true with kUnicodeText and false with
  // kPlainText.
  EXPECT_EQ(joined(route_step_sentence(combination, true), kUnicodeText),
            "a 2. sort szorzom 5/438188727931-del, majd kivonom belőle az 1. sor 2-szeresét");
  EXPECT_EQ(joined(route_step_sentence(combination, false), kPlainText),
            "a 2. sort szorzom 5/438188727931-del, majd kivonom belole az 1. sor 2-szereset");
}

}  // namespace

namespace {

TEST(RouteWordsTest, EachStepIsReadAsItsNotation) {
  struct Case {
    RowOperation::Kind kind;
    std::size_t row, other;
    // For a combination this is the multiplier of the other row, while the changed row's
    // multiplier is in own.
    const char* factor;
    const char* own;  // a combination's own factor
    const char* console;
    const char* document;
  };
  using Kind = RowOperation::Kind;
  // A scaling by 1/n is read as a division by n, so −1/3 becomes "elosztom (-3)-mal", but 3/2
  // stays a multiplication. A negative coefficient turns adding into subtracting and loses its
  // sign: −5/2 gives "kivonom ... 5/2-szereset". With −1 the multiple vanishes and the whole row
  // is subtracted, "kivonom a 3. sort".
  const Case cases[] = {
      {Kind::kScaling, 0, 0, "1/2", nullptr, "az 1. sort elosztom 2-vel",
       "az 1. sort elosztom 2-vel"},
      {Kind::kScaling, 1, 1, "-1/3", nullptr, "a 2. sort elosztom (-3)-mal",
       "a 2. sort elosztom (−3)-mal"},
      {Kind::kScaling, 4, 4, "3/2", nullptr, "az 5. sort szorzom 3/2-del",
       "az 5. sort szorzom 3/2-del"},
      {Kind::kScaling, 2, 2, "-36/25", nullptr, "a 3. sort szorzom (-36/25)-del",
       "a 3. sort szorzom (−36/25)-del"},
      {Kind::kAddition, 2, 0, "-2", nullptr, "a 3. sorbol kivonom az 1. sor 2-szereset",
       "a 3. sorból kivonom az 1. sor 2-szeresét"},
      {Kind::kAddition, 1, 0, "3", nullptr, "a 2. sorhoz hozzaadom az 1. sor 3-szorosat",
       "a 2. sorhoz hozzáadom az 1. sor 3-szorosát"},
      {Kind::kAddition, 0, 2, "-1", nullptr, "az 1. sorbol kivonom a 3. sort",
       "az 1. sorból kivonom a 3. sort"},
      {Kind::kAddition, 0, 1, "-5/2", nullptr, "az 1. sorbol kivonom a 2. sor 5/2-szereset",
       "az 1. sorból kivonom a 2. sor 5/2-szeresét"},
      {Kind::kCombination, 2, 0, "-2", "3",
       "a 3. sort szorzom 3-mal, majd kivonom belole az 1. sor 2-szereset",
       "a 3. sort szorzom 3-mal, majd kivonom belőle az 1. sor 2-szeresét"},
      {Kind::kCombination, 1, 0, "5", "10",
       "a 2. sort szorzom 10-zel, majd hozzaadom az 1. sor 5-szoroset",
       "a 2. sort szorzom 10-zel, majd hozzáadom az 1. sor 5-szörösét"},
      {Kind::kExchange, 0, 4, "1", nullptr, "felcserelem az 1. es az 5. sort",
       "felcserélem az 1. és az 5. sort"},
      {Kind::kCombination, 1, 0, "-1", "4",
       "a 2. sort szorzom 4-gyel, majd kivonom belole az 1. sort",
       "a 2. sort szorzom 4-gyel, majd kivonom belőle az 1. sort"},
  };
  for (const Case& c : cases) {
    // The text is parsed as a matrix with one entry, and that entry is taken. An exchange
    // therefore still needs a readable number in its case, "1", although its operation gets a null
    // factor.
    const Rational factor = parse_matrix({c.factor}).rows[0][0];
    const Rational own = c.own ? parse_matrix({c.own}).rows[0][0] : Rational{};
    // The term list is built for each case but used by combinations alone; it has to stay alive
    // until both sentences have been made.
    const std::vector<RowTerm> terms{{c.other, factor}};
    const RowOperation op =
        c.kind == Kind::kCombination
            ? RowOperation{c.kind, c.row, c.row, &own, &terms}
            : RowOperation{c.kind, c.row, c.other, c.kind == Kind::kExchange ? nullptr : &factor};
    EXPECT_EQ(joined(route_step_sentence(op, false), kPlainText), c.console) << c.console;
    EXPECT_EQ(joined(route_step_sentence(op, true), kUnicodeText), c.document) << c.console;
  }
}

// The route and the kind choose the words: the scaled route's own, or a
// route's sentence as the notation reads; an elimination and the
// determinant's division are said in the scaled route's words on every
// route, a combination in the integer route's.
TEST(StepWordsTest, TheRouteAndTheKindChooseTheWords) {
  using Kind = RowOperation::Kind;
  struct Case {
    Route route;
    Kind kind;
    const char* console;
    const char* document;
    const char* label;
  };
  // The scaled console lines write a fixed "a" before the ordinal, as in "felcserelem a 1. es a 3.
  // sort", where the integer route chooses "az 1.". The label can depend on the route too: an
  // addition by −2 is "Hozzáadás" on the scaled route but "Kivonás" on the leading-one route,
  // matching the verb of its sentence.
  const Case cases[] = {
      {Route::kScaled, Kind::kScaling, "szorzom a 3. sort: -2", "a 3. sort szorzom (−2)-vel",
       "Sor szorzása"},
      {Route::kLeadingOne, Kind::kScaling, "a 3. sort szorzom (-2)-vel",
       "a 3. sort szorzom (−2)-vel", "Sor szorzása"},
      {Route::kInteger, Kind::kScaling, "a 3. sort szorzom (-2)-vel", "a 3. sort szorzom (−2)-vel",
       "Sor szorzása"},
      {Route::kScaled, Kind::kElimination, "hozzaadom a 3. sorhoz, -2 szor a 1. sort",
       "a 3. sort szorzom (−2)-vel, majd hozzáadom az 1. sort", "Elimináció"},
      {Route::kLeadingOne, Kind::kElimination, "hozzaadom a 3. sorhoz, -2 szor a 1. sort",
       "a 3. sort szorzom (−2)-vel, majd hozzáadom az 1. sort", "Elimináció"},
      {Route::kScaled, Kind::kExchange, "felcserelem a 1. es a 3. sort",
       "felcserélem az 1. és a 3. sort", "Sorcsere"},
      {Route::kInteger, Kind::kExchange, "felcserelem az 1. es a 3. sort",
       "felcserélem az 1. és a 3. sort", "Sorcsere"},
      {Route::kScaled, Kind::kFactorOut, "kiemelem a 3. sorbol: -2",
       "a 3. sorból kiemelek, a tényező a determináns elé kerül", "Kiemelés"},
      {Route::kInteger, Kind::kFactorOut, "kiemelem a 3. sorbol: -2",
       "a 3. sorból kiemelek, a tényező a determináns elé kerül", "Kiemelés"},
      {Route::kScaled, Kind::kAddition, "a 3. sorhoz hozzaadom: -2 * (1. sor)",
       "a 3. sorhoz hozzáadom az 1. sor többszörösét", "Hozzáadás"},
      {Route::kLeadingOne, Kind::kAddition, "a 3. sorbol kivonom az 1. sor 2-szereset",
       "a 3. sorból kivonom az 1. sor 2-szeresét", "Kivonás"},
      {Route::kScaled, Kind::kCombination,
       "a 3. sort szorzom (-2)-vel, majd hozzaadom az 1. sor 3-szorosat",
       "a 3. sort szorzom (−2)-vel, majd hozzáadom az 1. sor 3-szorosát", "Szorzás és hozzáadás"},
      {Route::kInteger, Kind::kCombination,
       "a 3. sort szorzom (-2)-vel, majd hozzaadom az 1. sor 3-szorosat",
       "a 3. sort szorzom (−2)-vel, majd hozzáadom az 1. sor 3-szorosát", "Szorzás és hozzáadás"},
  };
  // Combinations use both values: −2 multiplies the changed row and 3 is the coefficient of row 0.
  // The other kinds with a factor see just the −2.
  const Rational factor = value_of("-2");
  const std::vector<RowTerm> terms{{0, value_of("3")}};
  for (const Case& c : cases) {
    // An exchange names its upper row first.
    const RowOperation op =
        c.kind == Kind::kExchange
            ? RowOperation{c.kind, 0, 2}
            : RowOperation{c.kind, 2, 0, &factor, c.kind == Kind::kCombination ? &terms : nullptr};
    const std::string route = entry_of(c.route).name;
    EXPECT_EQ(console_step_text(c.route, op), c.console) << route << ": " << c.console;
    EXPECT_EQ(document_step_text(c.route, op), c.document) << route << ": " << c.console;
    EXPECT_STREQ(document_step_label(c.route, op), c.label) << route << ": " << c.console;
  }
}

// The console writes the scaled route's factor of a scaling and of an
// elimination as a padded cell, which parts it from the words after; an
// elimination's line ends in a blank; the other steps' numbers, and every
// number of a route's sentence, are written as they read.
TEST(StepWordsTest, TheConsoleLineMarksItsCells) {
  using Kind = RowOperation::Kind;
  const Rational factor = value_of("3/4");
  // Reduces a line to one letter per piece, so the cases check the split into words and numbers
  // without repeating the text. A scaled elimination is words, padded factor, words, hence "wcw".
  // Whether a piece is a number is tested first, and the cell flag is read for numbers alone.
  const auto cells = [](const ConsoleStepLine& line) {
    std::string marks;
    for (const SentencePiece& piece : line.sentence) {
      marks += !is_number(piece) ? 'w' : piece.cell ? 'c' : 'n';
    }
    return marks;
  };
  struct Case {
    Route route;
    Kind kind;
    const char* marks;  // w words, c a number as a cell, n a number as it reads
    // Text kept apart from the sentence pieces; it does not show up in the marks and is compared
    // separately.
    const char* end;
  };
  const Case cases[] = {
      {Route::kScaled, Kind::kScaling, "wc", ""},
      {Route::kScaled, Kind::kElimination, "wcw", " "},
      {Route::kScaled, Kind::kExchange, "w", ""},
      {Route::kScaled, Kind::kFactorOut, "wn", ""},
      {Route::kScaled, Kind::kAddition, "wnw", ""},
      {Route::kLeadingOne, Kind::kScaling, "wnw", ""},
      {Route::kLeadingOne, Kind::kElimination, "wcw", " "},
      {Route::kInteger, Kind::kAddition, "wnw", ""},
  };
  for (const Case& c : cases) {
    const RowOperation op{c.kind, 1, 0, c.kind == Kind::kExchange ? nullptr : &factor};
    const ConsoleStepLine line = console_step_line(c.route, op);
    EXPECT_EQ(cells(line), c.marks) << entry_of(c.route).name << " " << name_of(c.kind);
    EXPECT_STREQ(line.end, c.end) << entry_of(c.route).name << " " << name_of(c.kind);
  }
}

// A factor of a quadratic field stands in parentheses where it has two
// terms, on the console as after an operator; written unpadded, a blank
// parts a cell from the words after it.
TEST(StepWordsTest, AFieldFactorOfTwoTermsIsParenthesized) {
  using Kind = RowOperation::Kind;
  // The three shapes a field factor can have here: two terms (1 − √2), a root alone (1/2·√3) and a
  // plain rational (−3 with a zero root part). The last is written as −3 and takes its suffix from
  // the 3, so the 5 under the vanished root is not read.
  const Quadratic two_terms{value_of("1"), value_of("-1"), 2};
  const Quadratic root{value_of("0"), value_of("1/2"), 3};
  const Quadratic rational{value_of("-3"), value_of("0"), 5};
  struct Case {
    // Refers to the locals above, which outlive the table.
    const Quadratic& factor;
    Kind kind;
    const char* console;
    const char* document;
  };
  const Case cases[] = {
      {two_terms, Kind::kScaling, "szorzom a 1. sort: (1 - sqrt(2))",
       "az 1. sort szorzom (1 − √2)-vel"},
      {two_terms, Kind::kElimination, "hozzaadom a 1. sorhoz, (1 - sqrt(2)) szor a 2. sort",
       "az 1. sort szorzom (1 − √2)-vel, majd hozzáadom a 2. sort"},
      {root, Kind::kElimination, "hozzaadom a 1. sorhoz, 1/2*sqrt(3) szor a 2. sort",
       "az 1. sort szorzom 1/2·√3-mal, majd hozzáadom a 2. sort"},
      {rational, Kind::kScaling, "szorzom a 1. sort: -3", "az 1. sort szorzom (−3)-mal"},
  };
  for (const Case& c : cases) {
    // A scaling names its own row as the other one, and an elimination takes row 1, read as "a 2.
    // sort".
    const RowOperation op = field_operation(c.kind, 0, c.kind == Kind::kScaling ? 0 : 1, c.factor);
    EXPECT_EQ(console_step_text(Route::kScaled, op), c.console) << c.console;
    EXPECT_EQ(document_step_text(Route::kScaled, op), c.document) << c.console;
    // Piece 0 holds the opening words and piece 1 the factor, which has to be a cell for field
    // factors just as for rational ones.
    EXPECT_TRUE(console_step_line(Route::kScaled, op).sentence[1].cell) << c.console;
  }
}

// These names are fixed identifiers in lower case with a hyphen, compared letter for letter, and
// are independent of the Hungarian labels.
TEST(StepWordsTest, EachKindHasItsNameForPrograms) {
  using Kind = RowOperation::Kind;
  struct Case {
    Kind kind;
    const char* name;
  };
  const Case cases[] = {
      {Kind::kScaling, "scaling"},   {Kind::kElimination, "elimination"},
      {Kind::kExchange, "exchange"}, {Kind::kFactorOut, "factor-out"},
      {Kind::kAddition, "addition"}, {Kind::kCombination, "combination"},
  };
  for (const Case& c : cases) EXPECT_STREQ(name_of(c.kind), c.name) << c.name;
}

TEST(RouteWordsTest, TheMultipleTakesTheVowelsOfTheLastWordRead) {
  struct Case {
    const char* n;
    const char* suffix;
  };
  // The unaccented forms keep three distinct spellings, since dropping the accents of "szörösét"
  // gives "szoroset", not "szorosat". So 5, 15 and 2/5 differ from 3 and 7/100 even in plain text.
  const Case cases[] = {
      {"1", "szereset"},   {"2", "szereset"},    {"3", "szorosat"},       {"5", "szoroset"},
      {"6", "szorosat"},   {"10", "szereset"},   {"20", "szorosat"},      {"50", "szereset"},
      {"100", "szorosat"}, {"1000", "szereset"}, {"2000000", "szorosat"}, {"15", "szoroset"},
      {"1/2", "szereset"}, {"1/3", "szorosat"},  {"2/5", "szoroset"},     {"7/100", "szorosat"},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(multiple_suffix(parse_matrix({c.n}).rows[0][0], false), c.suffix) << c.n;
  }
  // The same 5 with the flag set returns the accented form.
  EXPECT_STREQ(multiple_suffix(Rational{5, 1, true}, true), "szörösét");
}

}  // namespace
