#include "views/console_text.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <optional>
#include <system_error>

namespace {

// Writes x's digits at dest and returns their end.
// REQUIRES: [dest, limit) has room for x's decimal form.
char* write_decimal(char* dest, char* limit, const Integer& x) {
  if (const std::optional<std::int64_t> word = to_word(x)) {
    const std::to_chars_result written = std::to_chars(dest, limit, *word);
    assert(written.ec == std::errc());
    return written.ptr;
  }
  const std::string digits = to_string(x);
  assert(digits.size() <= static_cast<std::size_t>(limit - dest));
  return std::copy(digits.begin(), digits.end(), dest);
}

}  // namespace

char* format_cell(char* dest, char* limit, const Rational& r) {
  assert(static_cast<std::size_t>(limit - dest) >= cell_length_bound(r));
  // Most cells of an exercise are one-digit integers: 0, 1, -1.
  const std::optional<std::int64_t> n = to_word(r.numerator);
  if (n && *n > -10 && *n < 10 && r.denominator == 1) {
    dest[0] = *n < 0 ? '-' : ' ';
    dest[1] = static_cast<char>('0' + (*n < 0 ? -*n : *n));
    dest[2] = ' ';
    dest[3] = ' ';
    return dest + 4;
  }
  // The sign is judged on the exact value, so 65535/65537 keeps its space; a
  // negative stored denominator (3/-4) prints its own minus sign later.
  if (sign(r.numerator) * sign(r.denominator) >= 0) *dest++ = ' ';
  dest = write_decimal(dest, limit, r.numerator);
  if (r.denominator == 1) {
    *dest++ = ' ';
  } else {
    *dest++ = '/';
    dest = write_decimal(dest, limit, r.denominator);
  }
  assert(dest < limit);
  *dest++ = ' ';
  return dest;
}

std::ostream& write_cell(std::ostream& out, const Rational& r) {
  std::string cell(cell_length_bound(r), ' ');
  char* begin = cell.data();
  return out.write(begin, format_cell(begin, begin + cell.size(), r) - begin);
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
