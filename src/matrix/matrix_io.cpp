/*
 * Reads typed matrix text: read_line takes a line from a stream, read_row makes it a row of
 * fractions or a described refusal, and is_end_line recognises the line that closes a matrix.
 * Splitting yields views into the line, so its text must outlive the words.
 */
#include "matrix/matrix_io.h"

#include <algorithm>
#include <cassert>
#include <ios>
#include <streambuf>
#include <string>

#include "rational/rational_text.h"

bool read_line(std::istream& in, std::string& line) {
  std::streambuf* const buffer = in.rdbuf();
  assert(buffer != nullptr);
  line.clear();
  if (!in.good()) {
    in.setstate(std::ios::failbit);
    return false;
  }
  // Straight from the buffer, as std::getline would take any exception below
  // it (a failed read, a failed allocation) for badbit, and badbit for the
  // end of the input.
  for (int c = buffer->sbumpc();; c = buffer->sbumpc()) {
    if (c == std::char_traits<char>::eof()) {
      // A last line without a line end is still returned, with only eofbit set; the next call then
      // finds the stream not good and fails. With nothing read there is no line, so failbit is set
      // too.
      in.setstate(line.empty() ? std::ios::eofbit | std::ios::failbit : std::ios::eofbit);
      if (line.empty()) return false;
      break;
    }
    if (c == '\n') break;
    line.push_back(static_cast<char>(c));
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

std::vector<std::string_view> split_at_blanks(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t start = line.find_first_not_of(kBlanks);
  while (start != std::string_view::npos) {
    // The last word may run to the end of the line, where find_first_of gives npos; min turns that
    // into the line's length.
    const std::size_t end = std::min(line.find_first_of(kBlanks, start), line.size());
    words.push_back(line.substr(start, end - start));
    start = line.find_first_not_of(kBlanks, end);
  }
  return words;
}

std::string lower_ascii(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

RowRead read_row(std::string_view line, std::size_t required_length) {
  RowRead result;
  // A bar between entries, as in [A | b], parts them as a blank does.
  std::string unbarred;
  // The copy is declared outside this block because line, and the words split from it, go on
  // viewing it. "1 2 | 3" reads as three entries.
  if (line.find('|') != std::string_view::npos) {
    unbarred = line;
    std::replace(unbarred.begin(), unbarred.end(), '|', ' ');
    line = unbarred;
  }
  for (const std::string_view word : split_at_blanks(line)) {
    TokenRead token = read_rational(word);
    if (!token.ok()) {
      RowRead refused;
      refused.problem = RowRead::Problem::kToken;
      refused.token_problem = token.problem;
      refused.token = word;
      return refused;
    }
    result.row.push_back(std::move(token.value));
  }
  // A required length of 0 accepts any length, and a blank line passes as an empty row without a
  // problem. A bad token is reported before a wrong length, as this is reached only when every
  // word was read.
  if (required_length != 0 && !result.row.empty() && result.row.size() != required_length) {
    RowRead refused;
    refused.problem = RowRead::Problem::kLength;
    refused.length = result.row.size();
    refused.required_length = required_length;
    return refused;
  }
  return result;
}

bool is_end_line(std::string_view line) {
  const std::vector<std::string_view> words = split_at_blanks(line);
  // "  END " closes the matrix, "end 1" does not.
  return words.size() == 1 && lower_ascii(words.front()) == "end";
}
