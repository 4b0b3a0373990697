#include "dialogue/command_readings.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace {

// The plain letter or dash of a code point, or 0 where it has none.
char plain_of_code_point(std::uint32_t c) {
  switch (c) {
    case 0xE1:
    case 0xC1:
      return 'a';  // á Á
    case 0xE9:
    case 0xC9:
      return 'e';  // é É
    case 0xED:
    case 0xCD:
      return 'i';  // í Í
    case 0xF3:
    case 0xD3:
    case 0xF6:
    case 0xD6:  // ó Ó ö Ö
    case 0x151:
    case 0x150:
      return 'o';  // ő Ő
    case 0xFA:
    case 0xDA:
    case 0xFC:
    case 0xDC:  // ú Ú ü Ü
    case 0x171:
    case 0x170:
      return 'u';  // ű Ű
    case 0x2010:
    case 0x2011:
    case 0x2012:
    case 0x2013:
    case 0x2014:
    case 0x2015:
    case 0x2212:
      return '-';  // dashes, minus
    default:
      return 0;
  }
}

// Code page 852's bytes for the accented vowels.
char plain_of_cp852(unsigned char b) {
  switch (b) {
    case 0xA0:
    case 0xB5:
      return 'a';
    case 0x82:
    case 0x90:
      return 'e';
    case 0xA1:
    case 0xD6:
      return 'i';
    case 0xA2:
    case 0xE0:
    case 0x94:
    case 0x99:
    case 0x8B:
    case 0x8A:
      return 'o';
    case 0xA3:
    case 0xE9:
    case 0x81:
    case 0x9A:
    case 0xFB:
    case 0xEB:
      return 'u';
    default:
      return 0;
  }
}

// Code page 1250's bytes: Latin-2's letters, and its two dashes.
char plain_of_cp1250(unsigned char b) {
  if (b == 0x96 || b == 0x97) return '-';
  switch (b) {
    case 0xF5:
    case 0xD5:
      return 'o';  // ő Ő
    case 0xFB:
    case 0xDB:
      return 'u';  // ű Ű
    default:
      return b >= 0xC0 ? plain_of_code_point(b) : 0;
  }
}

// The UTF-8 reading, or nothing where the line is not valid UTF-8.
std::optional<std::string> utf8_reading(std::string_view line) {
  std::string plain;
  for (std::size_t i = 0; i < line.size();) {
    const auto lead = static_cast<unsigned char>(line[i]);
    if (lead < 0x80) {
      plain += line[i++];
      continue;
    }
    std::size_t length = 0;
    std::uint32_t c = 0;
    if ((lead & 0xE0) == 0xC0) {
      length = 2;
      c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3;
      c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4;
      c = lead & 0x07;
    } else {
      return std::nullopt;
    }
    if (i + length > line.size()) return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(line[i + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      c = (c << 6) | (next & 0x3F);
    }
    // Overlong forms and surrogates are not UTF-8.
    static const std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kSmallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    const char p = plain_of_code_point(c);
    if (p != 0) {
      plain += p;
    } else {
      plain.append(line.substr(i, length));
    }
    i += length;
  }
  return plain;
}

template <typename Plain>
std::string byte_reading(std::string_view line, Plain plain_of) {
  std::string plain;
  for (const char c : line) {
    const char p = plain_of(static_cast<unsigned char>(c));
    plain += p != 0 ? p : c;
  }
  return plain;
}

}  // namespace

std::vector<std::string> plain_readings(std::string_view line) {
  if (std::all_of(line.begin(), line.end(),
                  [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    return {std::string(line)};
  }
  std::vector<std::string> readings;
  if (std::optional<std::string> utf8 = utf8_reading(line)) readings.push_back(std::move(*utf8));
  readings.push_back(byte_reading(line, plain_of_cp852));
  readings.push_back(byte_reading(line, plain_of_cp1250));
  return readings;
}

std::string_view without_byte_order_mark(std::string_view line) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  if (line.substr(0, kMark.size()) == kMark) line.remove_prefix(kMark.size());
  return line;
}
