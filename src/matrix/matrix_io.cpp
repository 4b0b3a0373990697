#include "matrix/matrix_io.h"

#include <algorithm>
#include <cassert>

#include "rational/rational_text.h"

InputEndedError::InputEndedError() : std::runtime_error("the input ended inside a matrix") {}

bool read_line(std::istream& in, std::string& line) {
  if (!std::getline(in, line)) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

std::vector<std::string_view> split_at_blanks(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t start = line.find_first_not_of(kBlanks);
  while (start != std::string_view::npos) {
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
  for (const std::string_view word : split_at_blanks(line)) {
    TokenRead token = read_rational(word);
    if (!token.ok()) return RowRead{{}, std::move(token.error)};
    result.row.push_back(std::move(token.value));
  }
  if (required_length != 0 && !result.row.empty() && result.row.size() != required_length) {
    return RowRead{{},
                   "a sornak " + std::to_string(result.row.size()) +
                       " eleme van, de az elso sornak " + std::to_string(required_length)};
  }
  return result;
}

bool is_end_line(std::string_view line) {
  const std::vector<std::string_view> words = split_at_blanks(line);
  return words.size() == 1 && lower_ascii(words.front()) == "end";
}

std::istream& read_matrix(std::istream& in, Report& report, Matrix& m) {
  std::string line;
  while (true) {
    if (!read_line(in, line)) throw InputEndedError();
    if (is_end_line(line)) {
      report.matrix_read(m);
      return in;
    }
    RowRead read = read_row(line, column_count(m));
    if (!read.ok()) {
      report.row_refused(read.error);
    } else if (!read.row.empty()) {
      m.rows.push_back(std::move(read.row));
    }
  }
}

Matrix ask_for_matrix(std::istream& in, Report& report, Prompt prompt) {
  report.prompt(prompt);
  Matrix m;
  read_matrix(in, report, m);
  return m;
}

void append_row_display(std::string& line, const Row& row, std::size_t columns) {
  assert(row.size() >= columns);
  std::size_t room = 0;
  for (std::size_t j = 0; j < columns; ++j) {
    if (__builtin_add_overflow(room, cell_length_bound(row[j]), &room)) {
      throw std::length_error("matrix row");
    }
  }
  // The cells are formatted straight into the line, then it is cut to size.
  const std::size_t start = line.size();
  line.resize(start + room);
  char* const begin = line.data() + start;
  char* end = begin;
  for (std::size_t j = 0; j < columns; ++j) end = format_cell(end, begin + room, row[j]);
  line.resize(start + static_cast<std::size_t>(end - begin));
}

std::ostream& write_matrix(std::ostream& out, const Matrix& m) {
  assert(is_rectangular(m));
  out << std::endl;
  const std::size_t columns = column_count(m);
  std::string line;
  for (const Row& row : m.rows) {
    line.clear();
    append_row_display(line, row, columns);
    out.write(line.data(), static_cast<std::streamsize>(line.size())) << std::endl;
  }
  return out << std::endl << std::endl;
}
