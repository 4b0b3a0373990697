/*
 * Appends pieces of JSON to the caller's string without clearing it, so the output follows the
 * order of the calls. Commas inside an array or a quadratic number are written here; the line's
 * opening brace and the commas between its fields are left to the caller. Text goes through
 * append_json_string, the one place that escapes.
 */
#include "views/json_writer.h"

#include <cassert>

#include "rational/rational_text.h"

void append_json_string(std::string& out, std::string_view text) {
  out += '"';
  for (const char c : text) {
    // Where char is signed, a UTF-8 byte such as 0xC3 is -61 and would count as a control byte
    // below 0x20; as unsigned it is 195 and is copied.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      out += "\\u00";
      append_hex_byte(out, byte);
    } else {
      out += c;
    }
  }
  out += '"';
}

void append_json_field(std::string& out, std::string_view key, std::string_view text) {
  append_json_string(out, key);
  out += ':';
  append_json_string(out, text);
}

void append_json_integers(std::string& out, const std::vector<std::size_t>& values,
                          std::size_t plus) {
  out += '[';
  for (std::size_t k = 0; k < values.size(); ++k) {
    if (k > 0) out += ',';
    out += std::to_string(values[k] + plus);
  }
  out += ']';
}

void append_json_strings(std::string& out, const std::vector<std::string>& texts) {
  out += '[';
  for (std::size_t k = 0; k < texts.size(); ++k) {
    if (k > 0) out += ',';
    append_json_string(out, texts[k]);
  }
  out += ']';
}

std::size_t append_json_row(std::string& out, const Row& row) {
  out += '[';
  for (std::size_t j = 0; j < row.size(); ++j) {
    if (j > 0) out += ',';
    out += '"';
    // Nothing is escaped here, so append_plain must yield no quote, backslash or control byte.
    append_plain(out, row[j]);
    out += '"';
  }
  out += ']';
  return 0;
}

void append_json_quadratic(std::string& out, const Quadratic& x) {
  out += '{';
  append_json_field(out, "rational", plain_text(x.a));
  out += ',';
  append_json_field(out, "sqrt", plain_text(x.b));
  out += ',';
  append_json_field(out, "of", to_string(x.d));
  out += '}';
}

void append_json_quadratic_row(std::string& out, const QuadraticRow& row) {
  out += '[';
  for (std::size_t j = 0; j < row.size(); ++j) {
    if (j > 0) out += ',';
    append_json_quadratic(out, row[j]);
  }
  out += ']';
}

void close_json_line(DocumentLines& lines) {
  assert(!lines.line.empty());
  // Closes one brace only: any nested array or object must be closed already.
  lines.line += '}';
  lines.flush();
}
