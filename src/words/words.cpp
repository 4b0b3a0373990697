/*
 * Gives the program's Hungarian words in two forms, unaccented for the console and accented UTF-8
 * for the documents, with stable English names for programs beside many of them. Fixed words stand
 * in tables looked up by an enumeration's value, and sentences with numbers are built around them,
 * the math in them mostly written by the append_ functions in the notation they are given. Row and
 * column indexes come in counting from 0 and are shown counting from 1, while step numbers are
 * shown as they come. The lines about a checked step are chosen once, in check_line_parts, for
 * both forms: the console joins the pieces into plain lines, the documents get them with the math
 * marked. Nothing here keeps state between calls.
 */
#include "words/words.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "rational/rational_text.h"

namespace {

// Why a number, or an operation that divides, is refused where it divides
// by 0: the console's words and the documents'.
constexpr char kZeroDenominatorText[] = "a nevezo nem lehet 0";
constexpr char kZeroDenominatorWords[] = "a nevező nem lehet 0";

// One row of a table below. The members point to string literals or constant arrays, so the
// pointers handed out by the lookups stay valid for the whole run.
struct Words {
  const char* text;
  const char* name;
  const char* document;  // the documents' words: Hungarian with accents, UTF-8
};

// Looked up by position, so the entries must stand in the order of Prompt: one put in the middle
// without its enumerator would shift the words of those after it. The first two differ just in the
// capital letter the console shows.
const Words kPrompts[] = {
    {"add meg a matrixot", "matrix", "A mátrix"},
    {"Add meg a matrixot", "matrix", "A mátrix"},
    {"add meg a baloldali matrixot:", "left", "A bal oldali mátrix"},
    {"add meg a jobboldali matrixot:", "right", "A jobb oldali mátrix"},
    {"add meg a kiindulasi ter bazisait (S matrix): ", "source-basis",
     "A kiindulási tér bázisa (S mátrix)"},
    {"add meg a lekepezes matrixat", "map", "A leképezés mátrixa (A)"},
    {"add meg a kepter bazisait (T matrix): ", "target-basis", "A képtér bázisa (T mátrix)"},
    {"add meg az egyenletrendszer bovitett matrixat (utolso oszlop: a jobb oldal)", "augmented",
     "Az egyenletrendszer bővített mátrixa [A | b]"},
    {"add meg a kiindulo matrixot", "start", "A kiinduló mátrix"},
    // The console says the step's number (prompt_text); this is the page's
    // label of the box that holds every step's matrix.
    {"a lepesek utani matrixok, egy ures sorral elvalasztva", "step", "A lépés utáni mátrix"},
};

// In the order of Heading. The entry named t-inverse has empty words, and title_of supplies a
// title for Heading::kTInverse instead.
const Words kHeadings[] = {
    {"GAUSSOLOM", "forward", "Gauss-elimináció"},
    {"MEGVAN A FOATLO", "diagonal-reached", "Megvan a főátló"},
    {"JORDANELEM", "backward", "Jordan-elimináció"},
    {"kibovitem egysegmatrixxal", "widened", "Kibővítés egységmátrixszal"},
    {"Gaussolom", "widened-forward", "A Gauss-elimináció után"},
    {"Jordanelem", "widened-backward", "A Jordan-elimináció után"},
    {"Invertalom T-t", "inverting-t", "T invertálása"},
    {"", "t-inverse", ""},
    {"szorzom A-val", "times-a", "Szorzás A-val"},
    {"szorzom S-sel", "times-s", "Szorzás S-sel"},
    {"MEGVAN A LEPCSOS ALAK", "echelon-reached", "Megvan a lépcsős alak"},
    {"MEGVAN A FELSO HAROMSZOG ALAK", "triangular-reached", "Megvan a felső háromszög alak"},
};

// In the order of Message. Names need not differ between entries: three messages share
// "not-square", so a program that reads the name learns the cause but not which computation was
// refused.
const Words kMessages[] = {
    {"a matrix szingularis ", "singular", "A mátrix szinguláris"},
    {"nem negyzetes, igy nem invertalhato", "not-square", "Nem négyzetes, így nem invertálható"},
    {"T nem invertalhato, igy a lekepezes matrixa nem szamithato ki", "t-not-invertible",
     "T nem invertálható, így a leképezés mátrixa nem számítható ki"},
    {"nem megfeleloek a matrixok", "size-mismatch",
     "A mátrixok mérete nem illik össze, a szorzat nem létezik"},
    {"a bemenet veget ert az end sor elott", "input-ended", "A bemenet véget ért az end sor előtt"},
    {"a bovitett matrixnak legalabb egy sora es ket oszlopa kell", "system-shape",
     "A bővített mátrixnak legalább egy sora és két oszlopa kell"},
    {"a matrixnak legalabb egy sora kell", "no-rows", "A mátrixnak legalább egy sora kell"},
    {"nem negyzetes, igy nincs determinansa", "not-square",
     "Nem négyzetes, így nincs determinánsa"},
    {"nem negyzetes, igy nincsenek sajatertekei", "not-square",
     "Nem négyzetes, így nincsenek sajátértékei"},
    {"nincs racionalis sajaterteke", "no-rational-eigenvalue", "Nincs racionális sajátértéke"},
    {"nincs ellenorizendo lepes", "no-steps", "Nincs ellenőrizendő lépés"},
    {"a matrix nelkuli sormuveleteket nem hasznaltam fel", "unused-operations",
     "A mátrix nélküli sorműveleteket nem használtam fel"},
};

// In the order of Result. Several entries share the same console words, "Az eredmeny:", so it is
// the name that tells these results apart.
const Words kResults[] = {
    {"AZ EREDMENY: ", "gauss", "Az eredmény"},
    {"Az eredmeny:", "gauss-jordan", "Az eredmény"},
    {"az eredemeny matrix: ", "product", "Az eredménymátrix"},
    {"a matrix jobb oldala az inverz", "inverse", "Az inverz (a mátrix jobb oldala)"},
    {"a megadott kiindulasi ter bazisabol a kepter bazisaba kepezo Linearis Trnaszformacio "
     "matrixa:",
     "linear-map",
     "A megadott kiindulási tér bázisából a képtér bázisába képező lineáris transzformáció "
     "mátrixa"},
    {"Az eredmeny:", "linear-system", "Az eredmény"},
    {"Az eredmeny:", "kernel", "Az eredmény"},
    {"a kiindulo matrix redukalt lepcsos alakja:", "check",
     "A kiinduló mátrix redukált lépcsős alakja"},
};

const Words kStepVerdicts[] = {
    {"a matrix nem valtozott", "unchanged", "A mátrix nem változott"},
    {"helyes", "correct", "Helyes"},
    {"valoszinuleg hibas", "likely-wrong", "Valószínűleg hibás"},
    {"hibas", "wrong", "Hibás"},
};

const Words kMatrixForms[] = {
    {"a vegso matrix redukalt lepcsos alaku", "reduced", "A végső mátrix redukált lépcsős alakú"},
    {"a vegso matrix lepcsos alaku, vezeregyesekkel, de nem redukalt", "echelon-leading-ones",
     "A végső mátrix lépcsős alakú, vezéregyesekkel, de nem redukált"},
    {"a vegso matrix lepcsos alaku, de nem minden vezeto eleme 1", "echelon",
     "A végső mátrix lépcsős alakú, de nem minden vezető eleme 1"},
    {"a vegso matrix nem lepcsos alaku", "none", "A végső mátrix nem lépcsős alakú"},
};

// Pieces of lines rather than whole lines. Those that check_line_parts uses are lowercase in both
// forms, since it capitalizes the start of a document line itself; those that chain_lines uses
// carry their own capital in the documents' form, because nothing capitalizes them later.
const Words kCheckPhrases[] = {
    {"valoszinuleg", "likely", "valószínűleg"},
    {"helyesen", "right", "helyesen"},
    {"nem talalok sormuveletet, amely ezt adna", "no-operation",
     "nem találok sorműveletet, amely ezt adná"},
    {"a lepes nem visszafordithato", "singular", "a lépés nem visszafordítható"},
    {"elhagyva (nullsor)", "dropped", "elhagyva (nullsor)"},
    {"minden lepes helyes", "all-correct", "Minden lépés helyes"},
    {"hibas lepes", "wrong-step", "Hibás lépés"},
    {"hibas lepesek", "wrong-steps", "Hibás lépések"},
    {"valoszinuleg hibas lepes", "likely-wrong-step", "Valószínűleg hibás lépés"},
    {"valoszinuleg hibas lepesek", "likely-wrong-steps", "Valószínűleg hibás lépések"},
    {"csak igy jon ki", "only-so", "csak így jön ki"},
    {"valtozatlan", "unchanged", "változatlan"},
    {"a beirt matrix ezzel jon ki", "typed-matrix-gives", "a beírt mátrix ezzel jön ki"},
    {"lepes", "step", "lépés"},
    {"sor", "row", "sor"},
    {"elem", "entry", "elem"},
};

// The documents' words are lowercase here, unlike those of the step verdicts above, so a caller
// that starts a sentence with them has to capitalize them.
const Words kVerdicts[] = {
    {"nincs megoldas", "none", "nincs megoldás"},
    {"egyetlen megoldas", "unique", "egyetlen megoldás"},
    {"vegtelen sok megoldas", "infinitely-many", "végtelen sok megoldás"},
};

// before, n and after in one text: "a 2. sorhoz". (Built by appending:
// g++ 12 warns wrongly about "literal" + std::string at -O3.)
std::string numbered(std::string_view before, std::size_t n, std::string_view after) {
  std::string text(before);
  text += std::to_string(n);
  text += after;
  return text;
}

// N is deduced from the array, so the bound follows the table when entries are added. The assert
// catches a value beyond the table, but not entries in the wrong order.
template <typename Entry, typename Kind, std::size_t N>
const Entry& words(const Entry (&table)[N], Kind kind) {
  const auto index = static_cast<std::size_t>(kind);
  assert(index < N);
  return table[index];
}

}  // namespace

// Makes a token printable ASCII for the console: bytes 0x21 to 0x7e stand as they are, and the
// others, the blank among them, are escaped one by one, so "é" becomes two escapes. The limit
// counts bytes of the token, not characters of the result, which can therefore be longer than 40.
std::string quote_token(std::string_view token) {
  constexpr std::size_t kShown = 40;
  std::string quoted;
  for (const char c : token.substr(0, kShown)) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x21 && byte <= 0x7e) {
      quoted += c;
    } else {
      quoted += "\\x";
      append_hex_byte(quoted, byte);
    }
  }
  if (token.size() > kShown) quoted += "...";
  return quoted;
}

namespace {

// The dash in a sign's place of a token refused as kLookAlikeMinus.
std::string_view refused_dash(std::string_view token) {
  // The sign's place of the whole token is tried first, then the place right after the first
  // slash, so a dash in a denominator is found too. A token without a slash gives an empty view. A
  // slash at the very end is no trouble: substr at the size of the view yields an empty one.
  const std::string_view first = look_alike_minus(token);
  if (!first.empty()) return first;
  const std::size_t slash = token.find('/');
  return slash == std::string_view::npos ? std::string_view() : look_alike_minus(token.substr(slash + 1));
}

}  // namespace

// Calling it with kNone breaks the precondition; the default branch would then print the general
// hint about number formats. That branch also serves each problem without a case of its own.
std::string token_problem_text(TokenProblem problem, std::string_view token) {
  assert(problem != TokenProblem::kNone);
  std::string text = "hibas elem: '" + quote_token(token) + "' (";
  switch (problem) {
    case TokenProblem::kZeroDenominator:
      text += kZeroDenominatorText;
      break;
    case TokenProblem::kLookAlikeMinus:
      // The offending dash is quoted like the token, so one outside ASCII appears as its escaped
      // bytes, with the plain '-' to type instead after it.
      text += "a '" + quote_token(refused_dash(token)) + "' jel helyett ezt ird: -";
      break;
    default:
      text += "egesz szam, tort vagy tizedes tort kell, peldaul 3, -2, 1/2 vagy 0,5";
      break;
  }
  return text += ')';
}

namespace {

// The words of a refused operation, each quoted as a refused token is, one
// blank between them.
template <typename Quote>
std::string words_quoted(std::string_view text, const Quote& quote) {
  // Splitting first keeps the blanks between the words readable, since quote_token would escape
  // them. It also means that a run of blanks becomes a single one and that the length limit of
  // quote holds for each word, not for the whole operation.
  std::string quoted;
  for (const std::string_view word : split_at_blanks(text)) {
    if (!quoted.empty()) quoted += ' ';
    quoted += quote(word);
  }
  return quoted;
}

// Why an operation is refused, in the console's words and the documents'.
const Words kOperationProblems[] = {
    {"", "none", ""},
    {"peldaul S2 <- S2 - 2*S1, S1 <-> S3 vagy S1 <- 1/2*S1", "unreadable",
     "például S₂ ← S₂ − 2·S₁, S₁ ↔ S₃ vagy S₁ ← 1/2·S₁"},
    {"a matrixnak ", "no-such-row", "a mátrixnak "},
    {"a sort 0-val nem szorozhatom", "times-zero", "a sort 0-val nem szorozhatom"},
    {kZeroDenominatorText, "zero-denominator", kZeroDenominatorWords},
};

// "nem ertelmezheto sormuvelet: 'S9 <- S1' (a matrixnak 3 sora van)", its
// words quoted as quote quotes a refused token.
template <typename Quote>
std::string operation_problem_text(const RowRead& read, bool document, const Quote& quote) {
  // Both forms share this one path: document picks the words and quotation marks, and quote must
  // be the matching escaper, quote_token for the console and token_as_typed for the documents.
  const Words& why = words(kOperationProblems, read.operation_problem);
  std::string text = document ? "nem értelmezhető sorművelet: „" : "nem ertelmezheto sormuvelet: '";
  text += words_quoted(read.token, quote);
  text += document ? "” (" : "' (";
  text += document ? why.document : why.text;
  // The table's entry for this problem stops after "a matrixnak ", so the count is added here:
  // with required_length 3 it reads "a matrixnak 3 sora van". The ending has no accents and serves
  // both forms.
  if (read.operation_problem == RowRead::OperationProblem::kNoSuchRow)
    text += numbered("", read.required_length, " sora van");
  return text += ')';
}

}  // namespace

std::string row_problem_text(const RowRead& read) {
  // A read without a problem would fall through to the sentence about lengths at the end, so
  // callers check ok() first.
  assert(!read.ok());
  if (read.problem == RowRead::Problem::kToken)
    return token_problem_text(read.token_problem, read.token);
  if (read.problem == RowRead::Problem::kOperation)
    return operation_problem_text(read, false, quote_token);
  return numbered("a sornak ", read.length, " eleme van, de az elso sornak ") +
         std::to_string(read.required_length);
}

namespace {

// The length of the whole UTF-8 character at the start of text that may be
// shown as it is; 0 where its first byte must be escaped.
std::size_t shown_character(std::string_view text) {
  // Reads the first byte at once, so text must not be empty. For "é", bytes C3 A9, the length is
  // 2, the lead's payload is C3 & 1F = 3, and the next byte makes (3 << 6) | 29 = E9, which may be
  // shown, so 2 is returned.
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead >= 0x21 && lead <= 0x7e) return 1;
  // The ranges leave out bytes that cannot start a valid character: 80 to BF are continuation
  // bytes, C0 and C1 could only start overlong two-byte forms, and F5 and above would lie past
  // U+10FFFF. Blanks and ASCII control characters also end up with length 0.
  const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                             : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                            : 0;
  // A character cut off by the end of the token is refused here, before the loop would read past
  // the view.
  if (length == 0 || text.size() < length) return 0;
  // The shift leaves just the payload bits of the lead byte: 1F for two bytes, 0F for three and 07
  // for four.
  char32_t code = lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    const auto byte = static_cast<unsigned char>(text[k]);
    if ((byte & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte & 0x3F);
  }
  // An overlong form spells a small code with too many bytes: E0 80 AF would decode to 2F, a plain
  // slash. Two-byte forms need no test, since the leads C0 and C1 were refused above.
  const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  // Covers the control codes 80 to 9F and the no-break space U+00A0, which would look like an
  // ordinary blank in the message.
  const bool control = code <= 0x9F || code == 0xA0;
  // Marks that turn the direction of the text around it would make the
  // message read in another order than it was written.
  const bool direction = code == 0x200E || code == 0x200F || (code >= 0x202A && code <= 0x202E) ||
                         (code >= 0x2066 && code <= 0x2069);
  if (overlong || surrogate || control || direction || code > 0x10FFFF) return 0;
  return length;
}

// Counterpart of quote_token for the documents: readable UTF-8 is kept, and what shown_character
// refuses is escaped. The limit counts shown characters, an escaped byte being one, so the cut
// never falls inside a character. Each turn removes at least one byte, so the loop ends.
std::string token_as_typed(std::string_view token) {
  constexpr std::size_t kShown = 40;
  std::string shown;
  std::size_t characters = 0;
  while (!token.empty() && characters < kShown) {
    const std::size_t length = shown_character(token);
    if (length == 0) {
      shown += "\\x";
      append_hex_byte(shown, static_cast<unsigned char>(token[0]));
      // Just the one refused byte is dropped, and the next turn tries again from the byte after
      // it, so a valid character behind a broken one is still shown whole.
      token.remove_prefix(1);
    } else {
      shown += token.substr(0, length);
      token.remove_prefix(length);
    }
    ++characters;
  }
  if (!token.empty()) shown += "…";
  return shown;
}

}  // namespace

// Same cases as row_problem_text, but the length is tested by name and the token problem comes
// last. Tokens go through token_as_typed, so accented letters and dashes appear as typed where
// they may be shown.
std::string document_row_problem_text(const RowRead& read) {
  assert(!read.ok());
  if (read.problem == RowRead::Problem::kOperation)
    return operation_problem_text(read, true, token_as_typed);
  if (read.problem == RowRead::Problem::kLength) {
    return numbered("a sornak ", read.length, " eleme van, de az első sornak ") +
           std::to_string(read.required_length);
  }
  std::string text = "hibás elem: „" + token_as_typed(read.token) + "” (";
  switch (read.token_problem) {
    case TokenProblem::kZeroDenominator:
      text += kZeroDenominatorWords;
      break;
    case TokenProblem::kLookAlikeMinus:
      text += "a „" + token_as_typed(refused_dash(read.token)) + "” jel helyett ezt írd: -";
      break;
    default:
      text += "egész szám, tört vagy tizedes tört kell, például 3, -2, 1/2 vagy 0,5";
      break;
  }
  return text += ')';
}

const char kBanner[] = "=====ZEM PUL=====";
const char kMenuQuestion[] = "melyik muveletet hajtsam vegre?";
const char kUnknownCommand[] = "nem ertelmezheto a parancs";
const char kTypeRowAgain[] = "add meg ujra ezt a sort";

// The lookups come in three families: text_of gives the console's words, name_of the stable name
// and document_text_of the documents' words. Each reads one column of the same entry, so a new
// enumerator needs one table row to serve all of them.
const char* text_of(Prompt prompt) { return words(kPrompts, prompt).text; }
const char* name_of(Prompt prompt) { return words(kPrompts, prompt).name; }
const char* text_of(Heading heading) { return words(kHeadings, heading).text; }
const char* name_of(Heading heading) { return words(kHeadings, heading).name; }
// The table's text for this heading is empty, so the title is given here; every other heading uses
// its console words as title.
const char* title_of(Heading heading) {
  return heading == Heading::kTInverse ? "T^-1" : text_of(heading);
}
const char* text_of(Message message) { return words(kMessages, message).text; }
const char* name_of(Message message) { return words(kMessages, message).name; }
const char* text_of(Result result) { return words(kResults, result).text; }
const char* name_of(Result result) { return words(kResults, result).name; }
const char* text_of(Verdict verdict) { return words(kVerdicts, verdict).text; }
const char* name_of(Verdict verdict) { return words(kVerdicts, verdict).name; }

const char* text_of(StepCheck::Verdict verdict) { return words(kStepVerdicts, verdict).text; }
const char* name_of(StepCheck::Verdict verdict) { return words(kStepVerdicts, verdict).name; }
const char* text_of(MatrixForm form) { return words(kMatrixForms, form).text; }
const char* name_of(MatrixForm form) { return words(kMatrixForms, form).name; }
const char* text_of(CheckPhrase phrase) { return words(kCheckPhrases, phrase).text; }

const char* document_text_of(StepCheck::Verdict verdict) {
  return words(kStepVerdicts, verdict).document;
}
const char* document_text_of(MatrixForm form) { return words(kMatrixForms, form).document; }
const char* document_text_of(CheckPhrase phrase) { return words(kCheckPhrases, phrase).document; }

const char* document_text_of(Prompt prompt) { return words(kPrompts, prompt).document; }
const char* document_text_of(Heading heading) { return words(kHeadings, heading).document; }
const char* document_text_of(Message message) { return words(kMessages, message).document; }
const char* document_text_of(Result result) { return words(kResults, result).document; }
const char* document_text_of(Verdict verdict) { return words(kVerdicts, verdict).document; }

// An empty second piece tells sentence that nothing follows the factor. Row 1 gives "szorzom a 2.
// sort: ".
StepWords scaling_words(std::size_t row) {
  return {numbered("szorzom a ", row + 1, ". sort: "), ""};
}

// With changed 2, pivot 0 and the factor -1, sentence makes "hozzaadom a 3. sorhoz, -1 szor a 1.
// sort". The blank given last is not written by sentence; a caller that needs it adds it.
StepWords elimination_words(std::size_t changed, std::size_t pivot) {
  return {numbered("hozzaadom a ", changed + 1, ". sorhoz, "),
          numbered("szor a ", pivot + 1, ". sort"), false, " "};
}

StepWords factor_out_words(std::size_t row) {
  return {numbered("kiemelem a ", row + 1, ". sorbol: "), ""};
}

// The true sets product, so sentence puts a star between the factor and the second piece: "a 3.
// sorhoz hozzaadom: 2 * (1. sor)".
StepWords addition_words(std::size_t changed, std::size_t pivot) {
  return {numbered("a ", changed + 1, ". sorhoz hozzaadom: "), numbered("(", pivot + 1, ". sor)"),
          true};
}

// The first piece brings its own blank before the factor, while the joint after the factor is
// added here, " * " for a product and one blank otherwise. Without a second piece the text ends
// with the factor, with no blank left over.
std::string sentence(const StepWords& words, std::string_view factor) {
  std::string text = words.before;
  text.append(factor);
  if (words.after.empty()) return text;
  text += words.product ? " * " : " ";
  return text.append(words.after);
}

// The smaller row is named first whichever way round the two are given, so rows 2 and 0 read
// "felcserelem a 1. es a 3. sort".
std::string exchange_sentence(std::size_t row, std::size_t other) {
  return "felcserelem a " + std::to_string(std::min(row, other) + 1) + ". es a " +
         std::to_string(std::max(row, other) + 1) + ". sort";
}

// The pattern of the console sentences from here on: an append_ function adds to a string that
// starts empty, and kPlainText picks the console's notation. Wording shared with other notations
// therefore belongs in the append_ function, and just what the console adds stands here.
std::string ranks_sentence(const Ranks& ranks) {
  std::string text;
  append_ranks(text, ranks, ", ", kPlainText);
  return text + ", ismeretlenek: " + std::to_string(ranks.unknowns);
}

std::string multiplier_sentence(const Rational& multiplier) {
  std::string text;
  append_multiplier(text, multiplier, "a fenti matrix", kPlainText);
  return text;
}

std::string determinant_sentence(const Rational& value) {
  std::string text;
  append_determinant(text, value, kPlainText);
  return text;
}

std::string zero_column_sentence(std::size_t column) {
  return numbered("a ", column + 1, ". oszlopban a foatlon es alatta minden elem 0");
}

// The number of columns is added just where with_columns is set, so columns has no effect
// otherwise.
std::string rank_sentence(const RankLine& rank) {
  std::string text;
  append_rank(text, rank, kPlainText);
  if (rank.with_columns) text += ", oszlopok szama: " + std::to_string(rank.columns);
  return text;
}

// The switch has no default, so a compiler that checks enumerations can point out a value left
// without words. The empty string at the end is reached just by a value that is none of the cases.
const char* basis_heading(Basis::Of of) {
  switch (of) {
    case Basis::Of::kKernel:
      return "a magter bazisa:";
    case Basis::Of::kImage:
      return "a kepter bazisa (A oszlopai):";
    case Basis::Of::kEigenvectors:
      return "sajatvektorok:";
  }
  return "";
}

const char* name_of(Basis::Of of) {
  switch (of) {
    case Basis::Of::kKernel:
      return "kernel";
    case Basis::Of::kImage:
      return "image";
    case Basis::Of::kEigenvectors:
      return "eigenvectors";
  }
  return "";
}

std::string basis_vector_sentence(Basis::Of of, std::size_t index, const Row& vector) {
  std::string text;
  append_vector(text, of, index, vector, kPlainText);
  return text;
}

namespace {

// "egesz szamokkal: 4*v1 = (1, 4)" with the vector written by append.
template <typename Append>
std::string whole_sentence(const Rational& factor, Append append) {
  // A factor of exactly 1 is left out together with its star, so a vector that is whole already
  // reads "egesz szamokkal: v1 = ..." and not "1*v1 = ...".
  std::string text = "egesz szamokkal: ";
  if (!is_exactly_one(factor)) {
    append_number(text, factor, kPlainText);
    text += '*';
  }
  std::string vector;
  append(vector);
  // The vector's own name stands before its entries.
  return text + vector;
}

}  // namespace

// No Basis::Of comes in here, so the vector is written in the kernel's form whatever basis it
// belongs to.
std::string whole_vector_sentence(std::size_t index, const WholeMultiple& multiple) {
  return whole_sentence(multiple.factor, [&](std::string& out) {
    append_vector(out, Basis::Of::kKernel, index, multiple.vector, kPlainText);
  });
}

std::string whole_vector_sentence(std::size_t index, const QuadraticWholeMultiple& multiple) {
  return whole_sentence(multiple.factor, [&](std::string& out) {
    append_vector(out, index, multiple.vector, kPlainText);
  });
}

const char kDocumentInWholeNumbers[] = "egész számokkal";

// Meant for the kernel and the image: each value other than kKernel gets the image's sentence.
const char* zero_space_sentence(Basis::Of of) {
  return of == Basis::Of::kKernel ? "a magter csak a nullvektor" : "a kepter csak a nullvektor";
}

// For eigenvectors the dimension of the space is the geometric multiplicity of the eigenvalue, so
// it is said under that name and append_dimension is not asked.
std::string dimension_sentence(Basis::Of of, std::size_t dimension) {
  if (of == Basis::Of::kEigenvectors)
    return "geometriai multiplicitas: " + std::to_string(dimension);
  std::string text;
  append_dimension(text, of, dimension, kPlainText);
  return text;
}

std::string polynomial_text(const Polynomial& p) {
  std::string text;
  append_polynomial(text, p, kPlainText);
  return text;
}

const char kCharacteristicHeading[] = "a karakterisztikus polinom:";

std::string characteristic_sentence(const Polynomial& p) {
  std::string text;
  append_characteristic(text, p, kPlainText);
  return text;
}

std::string factors_sentence(const RootSplit& split) {
  std::string text;
  append_factors(text, split, kPlainText);
  return text;
}

std::string factor_step_sentence(const Polynomial& whole, const std::vector<FactorPower>& factors) {
  std::string text;
  append_factor_step(text, whole, factors, kPlainText);
  return text;
}

std::string eigenvalue_sentence(const RationalRoot& root) {
  return "sajatertek: " + plain_text(root.value) +
         ", algebrai multiplicitas: " + std::to_string(root.multiplicity);
}

std::string shifted_matrix_name(const Rational& value) {
  std::string text;
  append_shifted_matrix(text, value, kPlainText);
  return text;
}

std::string shifted_matrix_name(const Quadratic& value) {
  std::string text;
  append_shifted_matrix(text, value, kPlainText);
  return text;
}

const char kDiagonalizable[] = "diagonalizalhato: P^-1 * A * P = D";
const char kMatrixPLabel[] = "P:";
const char kMatrixDLabel[] = "D:";

const char kSolutionHeading[] = "a megoldas:";

std::string unknown_name(std::size_t index) {
  std::string name;
  append_unknown_name(name, index, kPlainText);
  return name;
}

std::string vector_form_sentence(const VectorForm& form) {
  std::string text = "a megoldas vektoros alakban: ";
  append_vector_form(text, form, kPlainText);
  return text;
}

const char kDocumentVectorForm[] = "A megoldás vektoros alakban";

// A free unknown gets the word "tetszoleges" (arbitrary) after whatever append_unknown wrote for
// it.
std::string unknown_sentence(std::size_t index, const UnknownValue& value) {
  std::string sentence;
  append_unknown(sentence, index, value, kPlainText);
  if (value.free) sentence += " tetszoleges";
  return sentence;
}

// The title names the steps that follow the heading, not the heading itself: after kWidened come
// the Gauss steps, after kWidenedForward the Jordan steps. Other headings give nullptr, so the
// caller must test the result before making a string of it.
const char* document_phase_title(Heading heading) {
  switch (heading) {
    case Heading::kWidened:
      return "A Gauss-elimináció lépései";
    case Heading::kWidenedForward:
      return "A Jordan-elimináció lépései";
    default:
      return nullptr;
  }
}

const char* document_label(RowOperation::Kind kind) {
  switch (kind) {
    case RowOperation::Kind::kScaling:
      return "Sor szorzása";
    case RowOperation::Kind::kElimination:
      return "Elimináció";
    case RowOperation::Kind::kExchange:
      return "Sorcsere";
    case RowOperation::Kind::kFactorOut:
      return "Kiemelés";
    case RowOperation::Kind::kAddition:
      return "Hozzáadás";
    case RowOperation::Kind::kCombination:
      return "Sorművelet";
  }
  return "";
}

// Gives the Hungarian article, the number and a period. The result is plain ASCII, so the
// console's prompts can use it as well as the documents.
std::string with_article(std::size_t n) {
  // Said from its leading group of up to three digits: "egy" before a
  // higher power (ezer, egymillió) and every number from 5, 5x or 5xx (öt,
  // ötven, ötszáz) start with a vowel; 1x is tíz/tizen-, 1xx is száz.
  const std::string digits = std::to_string(n);
  // A length divisible by 3 has a full leading group, hence 3 instead of 0. 1000 has the leading
  // group "1" and gives "az 1000."; 100 has "100" and gives "a 100."; 15 gives "a 15." and 50
  // gives "az 50.".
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
  // All four tables are indexed by the last digit that is not 0, so entry 0 is a filler that is
  // not reached. The suffixes stand without a hyphen, which document_step_words puts before them.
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
  // For "120" the last digit that is not 0 is the 2, with one zero after it, so kTens[2] gives
  // "szal" (százhússzal). As a denominator the same digits give kTenFractions[2], "dal"
  // (százhuszad).
  const std::size_t last = digits.find_last_not_of('0');
  if (last == std::string::npos) return fraction ? "dal" : "val";  // nulla
  const std::size_t zeros = digits.size() - 1 - last;
  const int digit = digits[last] - '0';
  if (zeros == 0) return (fraction ? kUnitFractions : kUnits)[digit];
  if (zeros == 1) return (fraction ? kTenFractions : kTens)[digit];
  // With two zeros the last word is száz whichever digit stands before it, so the digit is not
  // looked at.
  if (zeros == 2) return fraction ? "dal" : "zal";  // száz, század
  // Whatever stands before them, the last word is the power: húszezer.
  const std::size_t groups = zeros / 3;
  if (groups == 1) return fraction ? "del" : "rel";  // ezer, ezred
  // millió, milliárd, billió, ...: -val, -dal; as fractions -omod, -árdod.
  return fraction ? "dal" : (groups % 2 == 0 ? "val" : "dal");
}

// The sign is dropped because whole_suffix expects digits alone, and a minus sign does not change
// the word that the number ends with.
std::string magnitude_digits(const Integer& x) { return to_string(absolute(x)); }

// The factor as the sentence writes it, in Unicode: "−1/2", "2 + √2".
std::string factor_text(const RowOperation& op) {
  // The field factor goes first where it is set; otherwise op.factor is read without a test, so
  // one of the two must be there.
  std::string text;
  if (op.field_factor) {
    append_quadratic(text, *op.field_factor, kUnicodeText);
  } else {
    append_number(text, *op.factor, kUnicodeText);
  }
  return text;
}

}  // namespace

const char* instrumental_suffix(const Rational& r) {
  // Read as written: a typed 2/6 is két hatod.
  const std::string denominator = magnitude_digits(r.denominator);
  // With denominator 1 the number is read as whole: 3 gives "mal". Otherwise the denominator's
  // fraction word decides alone: 1/2 gives "del" and 2/6 gives "dal", whatever the numerator.
  // Because signs were dropped, a denominator of -1 counts as whole too.
  if (denominator == "1") return whole_suffix(magnitude_digits(r.numerator), false);
  return whole_suffix(denominator, true);
}

// With no root part the rational reading applies. Otherwise the number under the root decides,
// whatever the other numbers are: 2 + √2 gives "vel" and 1 + √3 gives "mal".
const char* instrumental_suffix(const Quadratic& x) {
  if (is_zero(x.b)) return instrumental_suffix(x.a);
  const Integer under = absolute(x.d);
  return under == 1 ? "vel" : whole_suffix(magnitude_digits(under), false);
}

// Cuts the sentence around the factor: the words before it, whether a factor is written, whether
// it needs parentheses, and the words after it. The factor itself is not in the result, so the
// caller can set it in its own notation, as document_step_sentence does in Unicode.
DocumentStepWords document_step_words(const RowOperation& op) {
  const std::string row = with_article(op.row + 1);
  const std::string other = with_article(op.other + 1);
  // Used by the kinds whose sentence shows the factor. The last piece starts as a hyphen and gets
  // the suffix and then the rest: for the factor 2 in an elimination, "-vel, majd hozzáadom az 1.
  // sort".
  const auto with_factor = [&](std::string before, const std::string& rest) {
    DocumentStepWords words{std::move(before), true, false, "-"};
    // A negative factor, or one of two terms, is put in parentheses.
    if (!op.field_factor) {
      // Both signs are multiplied because the factor is kept as written and may have a negative
      // denominator: 1/-2 is negative and gets parentheses, while -1/-2 is not and gets none.
      words.parenthesized = sign(op.factor->numerator) * sign(op.factor->denominator) < 0;
    } else {
      const Quadratic& f = *op.field_factor;
      // With one part missing, the sign of the other decides; with both present there are two
      // terms and the parentheses are always set. Just the numerators are looked at, so the
      // denominators are taken to be positive here.
      words.parenthesized = is_zero(f.b)   ? sign(f.a.numerator) < 0
                            : is_zero(f.a) ? sign(f.b.numerator) < 0
                                           : true;
    }
    words.after +=
        op.field_factor ? instrumental_suffix(*op.field_factor) : instrumental_suffix(*op.factor);
    words.after += rest;
    return words;
  };
  // The factor may be unreduced, so it is normalized before the comparison, and 2/2 counts as 1.
  // The test of op.factor itself is needed because an exchange has none, and this is computed
  // before the kind is known.
  const bool one =
      op.field_factor
          ? is_rational(*op.field_factor) && is_exactly_one(op.field_factor->a)
          : op.factor && is_exactly_one(normalize(op.factor->numerator, op.factor->denominator));
  switch (op.kind) {
    case RowOperation::Kind::kScaling:
      return with_factor(row + " sort szorzom ", "");
    case RowOperation::Kind::kElimination:
      // Adding the row once needs no multiplication, so the sentence names just the two rows and
      // the caller writes no factor.
      if (one) return {row + " sorhoz hozzáadom " + other + " sort", false, false, ""};
      return with_factor(row + " sort szorzom ", ", majd hozzáadom " + other + " sort");
    // The rows are named in the order the operation holds them, unlike exchange_sentence, which
    // puts the smaller first.
    case RowOperation::Kind::kExchange:
      return {"felcserélem " + row + " és " + other + " sort", false, false, ""};
    // This kind and the two after it describe the step without its number: the flag for the factor
    // is false, so a view that wants the number has to show it elsewhere, for example through
    // operation_notation.
    case RowOperation::Kind::kFactorOut:
      return {row + " sorból kiemelek, a tényező a determináns elé kerül", false, false, ""};
    case RowOperation::Kind::kAddition:
      return {row + " sorhoz hozzáadom " + other + " sor többszörösét", false, false, ""};
    case RowOperation::Kind::kCombination:
      return {row + " sor helyére a régi sorokból kapott sor kerül", false, false, ""};
  }
  return {};
}

const char kDocumentElementaryOperations[] =
    "Minden lépés egy elemi sorművelet: egy sor szorzása egy 0-tól különböző számmal, két sor "
    "cseréje, vagy egy sor többszörösének hozzáadása egy másik sorhoz; utána a teljes mátrix.";

// Joins the pieces of document_step_words. Scaling row 1 by −1/2 gives "a 2. sort szorzom " +
// "(−1/2)" + "-del". The factor's text is made after the early return, because an exchange has no
// factor to read.
std::string document_step_sentence(const RowOperation& op) {
  const DocumentStepWords words = document_step_words(op);
  if (!words.factor) return words.before + words.after;
  const std::string factor = factor_text(op);
  return words.before + (words.parenthesized ? "(" + factor + ")" : factor) + words.after;
}

std::string operation_notation(const RowOperation& op) {
  std::string text;
  append_operation(text, op, kUnicodeText);
  return text;
}

const char kSilentStepMark[] = "†";
const char kSilentStepNote[] =
    "A †-tel jelölt lépéseket a konzol csak a --all-steps kapcsolóval mutatja.";
const char kDocumentAboveMatrix[] = "a fenti mátrix";
const char kDocumentPreviousMatrix[] = "az előző mátrix";
const char kDocumentColumns[] = "oszlopok száma";
const char kDocumentUnknowns[] = "ismeretlenek száma";
const char kDocumentCharacteristicHeading[] = "A karakterisztikus polinom";
const char kDocumentAlgebraicMultiplicity[] = "algebrai multiplicitás";
const char kDocumentGeometricMultiplicity[] = "geometriai multiplicitás";
const char kDocumentDiagonalizable[] = "Diagonalizálható";
const char kDocumentNotDiagonalizable[] = "Nem diagonalizálható";
const char kDocumentSolutionHeading[] = "A megoldás";
const char kDocumentFreeUnknown[] = "szabadon választható";

const char* document_basis_heading(Basis::Of of) {
  switch (of) {
    case Basis::Of::kKernel:
      return "A magtér bázisa";
    case Basis::Of::kImage:
      return "A képtér bázisa (A oszlopai)";
    case Basis::Of::kEigenvectors:
      return "Sajátvektorok";
  }
  return "";
}

const char* document_zero_space_sentence(Basis::Of of) {
  return of == Basis::Of::kKernel ? "A magtér csak a nullvektor." : "A képtér csak a nullvektor.";
}

std::string document_zero_column_sentence(std::size_t column) {
  // The article comes first, so capitalizing turns it into "A" or "Az": column 0 gives "Az 1.
  // oszlopban".
  return capitalized(with_article(column + 1)) + " oszlopban a főátlón és alatta minden elem 0.";
}

// The step matters just for kStepMatrix and is shown as given, so it must count from 1 already:
// step 1 gives "add meg az 1. lepes utani matrixot".
std::string prompt_text(Prompt prompt, std::size_t step) {
  if (prompt != Prompt::kStepMatrix) return text_of(prompt);
  return "add meg " + with_article(step) +
         " lepes utani matrixot, vagy csak egy end sort, ha nincs tobb lepes";
}

std::string step_verdict_line(std::size_t step, StepCheck::Verdict verdict) {
  return std::to_string(step) + ". " + text_of(CheckPhrase::kStep) + ": " + text_of(verdict);
}

// combination turns the form into a RowOperation, so checked steps and ordinary ones are written
// by the same append_operation and look alike in any notation n.
std::string row_operation_text(const RowForm& form, const Notation& n) {
  std::string text;
  append_operation(text, combination(form), n);
  return text;
}

std::string exchange_text(const std::pair<std::size_t, std::size_t>& rows, const Notation& n) {
  std::string text;
  // Kind, row and other are filled in this order; the factor stays unset, which an exchange
  // permits.
  append_operation(text, {RowOperation::Kind::kExchange, rows.first, rows.second}, n);
  return text;
}

std::string shape_sentence(const StepCheck& check) {
  return "a matrix merete " + std::to_string(check.row_count) + " x " +
         std::to_string(check.column_count) + ", az elozo matrixe " +
         std::to_string(check.before_row_count) + " x " + std::to_string(check.before_column_count);
}

// Meant for a list that is not empty, as chain_lines makes sure: one is used for exactly one step
// and more otherwise. Steps 2 and 5 give the plural words followed by ": 2, 5".
std::string wrong_steps_text(const std::vector<std::size_t>& steps, const char* one,
                             const char* more) {
  std::string text = steps.size() == 1 ? one : more;
  text += ": ";
  for (std::size_t k = 0; k < steps.size(); ++k) {
    if (k > 0) text += ", ";
    text += std::to_string(steps[k]);
  }
  return text;
}

namespace {

// The lines under a checked step, in the console's words (indented, as
// plain text) or the documents' (capitalized, math in n).
std::vector<WordsLine> check_line_parts(const StepCheck& check, const Notation& n, bool console) {
  // A line is a row of parts, each marked as words (false) or math (true), so the documents can
  // set the math apart. There are four cases, tested in order: the size is wrong; the typed
  // operations give the matrix; operations were typed but do not give it; none were typed. The
  // note that the step cannot be inverted may follow the last three.
  std::vector<WordsLine> lines;
  // Returns a std::string rather than the pointer, since the lines below add characters and
  // literals to it with +, which on a const char* would move the pointer or not compile.
  const auto phrase = [console](CheckPhrase p) -> std::string {
    return console ? text_of(p) : document_text_of(p);
  };
  // A line's opening words: indented at the console, capitalized in the
  // documents.
  const auto opening = [console](const std::string& words, bool deeper) {
    // The console indents by two blanks, or four for the entries under a row; the documents ignore
    // deeper and get a capital instead. With empty words the console still gets its indent, while
    // the documents get an empty part before the math.
    WordsPart part{false, console ? (deeper ? "    " : "  ") : ""};
    part.text += words;
    if (!console) part.text = capitalized(part.text);
    return part;
  };
  const auto text = [](std::string words) { return WordsPart{false, std::move(words)}; };
  const auto number = [&n](const Rational& r) {
    WordsPart part{true, {}};
    append_number(part.text, r, n);
    return part;
  };
  const auto operation = [&n](const RowOperation& op) {
    WordsPart part{true, {}};
    append_operation(part.text, op, n);
    return part;
  };
  const auto size = [&n](std::size_t rows, std::size_t columns) {
    const char* by = n.form == Notation::Form::kTex       ? " \\times "
                     : n.form == Notation::Form::kUnicode ? " × "
                                                          : " x ";
    return WordsPart{true, std::to_string(rows) + by + std::to_string(columns)};
  };
  // Adds one line for each wrong entry of a row, such as "    a 2. elem: 5, helyesen: 3" at the
  // console: first the typed value, then the expected one.
  const auto entries = [&](const RowCheck& r) {
    for (const WrongEntry& entry : r.entries) {
      lines.push_back(
          {opening(with_article(entry.column + 1) + ' ' + phrase(CheckPhrase::kEntry) + ": ", true),
           number(entry.typed), text(", " + phrase(CheckPhrase::kRight) + ": "),
           number(entry.expected)});
    }
  };
  const std::string row = phrase(CheckPhrase::kRow);
  // With different sizes there are no rows to compare, so the two sizes are the one line given,
  // and the function returns before the note about invertibility.
  if (check.reason == StepCheck::Reason::kShape) {
    lines.push_back({opening(console ? "a matrix merete " : "a mátrix mérete ", false),
                     size(check.row_count, check.column_count),
                     text(console ? ", az elozo matrixe " : ", az előző mátrixé "),
                     size(check.before_row_count, check.before_column_count)});
    return lines;
  }
  if (check.typed_match) {
    // The student's own operations, written back, after the exchange that
    // they need and leave unwritten.
    for (const auto& exchange : check.exchanges) {
      lines.push_back({opening("", false), operation({RowOperation::Kind::kExchange, exchange.first,
                                                      exchange.second})});
    }
    for (const TypedOperation& op : check.typed) {
      // A typed operation is either an exchange, whose rows are form.row and other, or a form that
      // combination turns into an operation. Its form is not used as a combination when it is an
      // exchange.
      lines.push_back(
          {opening("", false), operation(op.exchange ? RowOperation{RowOperation::Kind::kExchange,
                                                                    op.form.row, op.other}
                                                     : combination(op.form))});
    }
  } else if (!check.typed.empty()) {
    // Where the typed operations do not give the matrix typed: its rows
    // that differ, and what gives them where the step is right anyway.
    for (const RowCheck& r : check.rows) {
      lines.push_back({opening(with_article(r.row + 1) + ' ' + row + ':', false)});
      entries(r);
      if (r.exact) {
        lines.push_back({opening(phrase(CheckPhrase::kTypedMatrixGives) + ": ", false),
                         operation(combination(*r.exact))});
      }
    }
  } else {
    // Dropped rows and exchanges come before the row operations.
    for (const std::size_t i : check.dropped) {
      lines.push_back(
          {opening(with_article(i + 1) + ' ' + row + ' ' + phrase(CheckPhrase::kDropped), false)});
    }
    for (const auto& exchange : check.exchanges) {
      lines.push_back({opening("", false), operation({RowOperation::Kind::kExchange, exchange.first,
                                                      exchange.second})});
    }
    for (const RowCheck& r : check.rows) {
      const std::string named = with_article(r.row + 1) + ' ' + row;
      // The pair exact and likely decides what is said of a row. Exact alone: the row is right and
      // its operation stands by itself. Both: the exact operation is given as the one way to get
      // the typed row, then the likely intended one. Likely alone: just that one. Neither: no
      // operation was found.
      if (r.exact && !r.likely) {
        lines.push_back({opening("", false), operation(combination(*r.exact))});
        continue;
      }
      if (r.exact) {
        lines.push_back({opening(named + ' ' + phrase(CheckPhrase::kOnlySo) + ": ", false),
                         operation(combination(*r.exact))});
      }
      // A row with just an exact form has already gone on to the next, so this is reached without
      // a likely form just when both are unset.
      if (!r.likely) {
        lines.push_back({opening(named + ": " + phrase(CheckPhrase::kNoOperation), false)});
        continue;
      }
      const RowForm& likely = *r.likely;
      // A form of 1 without further terms leaves the row as it was, so the words for "probably
      // unchanged" are clearer than an operation that sets the row to itself.
      if (is_exactly_one(likely.a) && likely.terms.empty()) {
        lines.push_back({opening(
            named + ": " + phrase(CheckPhrase::kLikely) + ' ' + phrase(CheckPhrase::kUnchanged),
            false)});
      } else {
        lines.push_back({opening(named + ": " + phrase(CheckPhrase::kLikely) + ' ', false),
                         operation(combination(likely))});
      }
      // The wrong entries follow the likely operation, since that is what their expected values
      // are about.
      entries(r);
    }
  }
  if (check.singular) lines.push_back({opening(phrase(CheckPhrase::kNotInvertible), false)});
  return lines;
}

// The lines after a chain: the wrong steps, the probably wrong ones, or
// that every step is right; then the last matrix's form.
std::vector<std::string> chain_lines(const CheckSummary& summary, bool console) {
  // Returns plain pointers, unlike the helper in check_line_parts: the phrases are passed on whole
  // here and nothing is added to them.
  const auto phrase = [console](CheckPhrase p) {
    return console ? text_of(p) : document_text_of(p);
  };
  std::vector<std::string> lines;
  if (!summary.wrong_steps.empty()) {
    lines.push_back(wrong_steps_text(summary.wrong_steps, phrase(CheckPhrase::kWrongStep),
                                     phrase(CheckPhrase::kWrongSteps)));
  }
  if (!summary.likely_wrong_steps.empty()) {
    lines.push_back(wrong_steps_text(summary.likely_wrong_steps,
                                     phrase(CheckPhrase::kLikelyWrongStep),
                                     phrase(CheckPhrase::kLikelyWrongSteps)));
  }
  // Says that every step is right when neither list above gave a line. The test is on lines
  // itself, so it has to stay before the line about the final form is added.
  if (lines.empty()) lines.emplace_back(phrase(CheckPhrase::kAllCorrect));
  lines.emplace_back(console ? text_of(summary.final_form) : document_text_of(summary.final_form));
  return lines;
}

}  // namespace

// Joins the parts of each line and drops the math marks, which plain text has no use for; the
// indent is already in the first part.
std::vector<std::string> check_lines(const StepCheck& check) {
  std::vector<std::string> lines;
  for (const WordsLine& parts : check_line_parts(check, kPlainText, true)) {
    std::string& line = lines.emplace_back();
    for (const WordsPart& part : parts) line += part.text;
  }
  return lines;
}

std::vector<std::string> summary_lines(const CheckSummary& summary) {
  return chain_lines(summary, true);
}

std::string document_step_verdict_line(std::size_t step, StepCheck::Verdict verdict) {
  return std::to_string(step) + ". " + document_text_of(CheckPhrase::kStep) + ": " +
         document_text_of(verdict);
}

// Leaves the parts separate, with the math written in n, so the view can set words and math each
// in its own way.
std::vector<WordsLine> document_check_lines(const StepCheck& check, const Notation& n) {
  return check_line_parts(check, n, false);
}

std::string document_summary_status(const CheckSummary& summary) {
  // A step is expected on one of the two lists at most. The smaller of doubtful and steps is
  // subtracted below, because the unsigned difference would otherwise wrap to a huge number when
  // the lists hold more than steps.
  const std::size_t doubtful = summary.wrong_steps.size() + summary.likely_wrong_steps.size();
  std::string text =
      std::to_string(summary.steps - std::min(doubtful, summary.steps)) + " lépés helyes";
  // Adds nothing for an empty list. With 5 steps, step 2 wrong and step 4 probably wrong, the
  // whole text is "3 lépés helyes, 1 hibás: a 2., 1 valószínűleg hibás: a 4.".
  const auto which = [&text](const std::vector<std::size_t>& steps, const char* what) {
    if (steps.empty()) return;
    text += ", " + std::to_string(steps.size()) + what + ": ";
    for (std::size_t k = 0; k < steps.size(); ++k) {
      if (k > 0) text += ", ";
      text += with_article(steps[k]);
    }
  };
  which(summary.wrong_steps, " hibás");
  which(summary.likely_wrong_steps, " valószínűleg hibás");
  return text;
}

std::vector<std::string> document_summary_lines(const CheckSummary& summary) {
  return chain_lines(summary, false);
}

// Changes just an ASCII letter in the first place. An empty text, a digit or an accented letter,
// whose first UTF-8 byte lies outside a to z, comes back unchanged, so words that start with an
// accent need their capital in the table.
std::string capitalized(std::string text) {
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
    text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text;
}
