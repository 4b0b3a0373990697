#include "words/refusal_words.h"

#include <cassert>

#include "words/number_words.h"
#include "words/word_table.h"

namespace {

// Why a number, or an operation that divides, is refused where it divides
// by 0: the console's words and the documents'.
constexpr char kZeroDenominatorText[] = "a nevezo nem lehet 0";

constexpr char kZeroDenominatorWords[] = "a nevező nem lehet 0";

}  // namespace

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
  const std::string_view first = look_alike_minus(token);
  if (!first.empty()) return first;
  const std::size_t slash = token.find('/');
  return slash == std::string_view::npos ? std::string_view()
                                         : look_alike_minus(token.substr(slash + 1));
}

}  // namespace

std::string token_problem_text(TokenProblem problem, std::string_view token) {
  assert(problem != TokenProblem::kNone);
  std::string text = "hibas elem: '" + quote_token(token) + "' (";
  switch (problem) {
    case TokenProblem::kZeroDenominator:
      text += kZeroDenominatorText;
      break;
    case TokenProblem::kLookAlikeMinus:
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
  const Words& why = words(kOperationProblems, read.operation_problem);
  std::string text = document ? "nem értelmezhető sorművelet: „" : "nem ertelmezheto sormuvelet: '";
  text += words_quoted(read.token, quote);
  text += document ? "” (" : "' (";
  text += document ? why.document : why.text;
  if (read.operation_problem == RowRead::OperationProblem::kNoSuchRow)
    text += numbered("", read.required_length, " sora van");
  return text += ')';
}

}  // namespace

std::string row_problem_text(const RowRead& read) {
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
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead >= 0x21 && lead <= 0x7e) return 1;
  const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                             : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                            : 0;
  if (length == 0 || text.size() < length) return 0;
  char32_t code = lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    const auto byte = static_cast<unsigned char>(text[k]);
    if ((byte & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte & 0x3F);
  }
  const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  const bool control = code <= 0x9F || code == 0xA0;
  // Marks that turn the direction of the text around it would make the
  // message read in another order than it was written.
  const bool direction = code == 0x200E || code == 0x200F || (code >= 0x202A && code <= 0x202E) ||
                         (code >= 0x2066 && code <= 0x2069);
  if (overlong || surrogate || control || direction || code > 0x10FFFF) return 0;
  return length;
}

std::string token_as_typed(std::string_view token) {
  constexpr std::size_t kShown = 40;
  std::string shown;
  std::size_t characters = 0;
  while (!token.empty() && characters < kShown) {
    const std::size_t length = shown_character(token);
    if (length == 0) {
      shown += "\\x";
      append_hex_byte(shown, static_cast<unsigned char>(token[0]));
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
