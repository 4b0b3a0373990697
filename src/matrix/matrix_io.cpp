#include "matrix/matrix_io.h"

#include <algorithm>
#include <cassert>

#include "rational/rational_text.h"

InputEndedError::InputEndedError() : std::runtime_error("a bemenet veget ert az end sor elott") {}

bool read_line(std::istream& in, std::string& line) {
  if (!std::getline(in, line)) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

RowRead read_row(std::string_view line, std::size_t required_length) {
  RowRead result;
  std::size_t start = 0;
  while (true) {
    const std::size_t space = std::min(line.find(' ', start), line.size());
    TokenRead token = read_rational(line.substr(start, space - start));
    if (!token.ok()) return RowRead{{}, std::move(token.error)};
    result.row.push_back(token.value);
    if (space == line.size()) break;
    start = space + 1;
  }
  if (required_length != 0 && result.row.size() != required_length) {
    return RowRead{{},
                   "a sornak " + std::to_string(result.row.size()) +
                       " eleme van, de az elso sornak " + std::to_string(required_length)};
  }
  return result;
}

std::istream& read_matrix(std::istream& in, std::ostream& out, Matrix& m) {
  std::string line;
  while (true) {
    if (!read_line(in, line)) throw InputEndedError();
    if (line == "end") return in;
    RowRead read = read_row(line, column_count(m));
    if (read.ok()) {
      m.rows.push_back(std::move(read.row));
    } else {
      out << read.error << std::endl << "add meg ujra ezt a sort" << std::endl;
    }
  }
}

std::ostream& write_matrix(std::ostream& out, const Matrix& m) {
  assert(is_rectangular(m));
  out << std::endl;
  // A verbose elimination prints millions of cells, so each row is formatted
  // into one buffer and written at once.
  const std::size_t columns = column_count(m);
  std::string line;
  for (const Row& row : m.rows) {
    std::size_t room = 0;
    for (std::size_t j = 0; j < columns; ++j) room += cell_length_bound(row[j]);
    if (line.size() < room) line.resize(room);
    char* end = line.data();
    for (std::size_t j = 0; j < columns; ++j) end = format_cell(end, row[j]);
    out.write(line.data(), end - line.data()) << std::endl;
  }
  return out << std::endl << std::endl;
}
