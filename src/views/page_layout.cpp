#include "views/page_layout.h"

#include <algorithm>
#include <cassert>
#include <string>

#include "views/tex.h"

std::size_t matrix_row_tenths(bool fractions) { return fractions ? 15 : 13; }
std::size_t formula_row_tenths(bool fractions) { return fractions ? 14 : 13; }

std::size_t tex_field_width(const QuadraticMatrix& m) {
  std::size_t width = 0;
  std::string scratch;
  for (const QuadraticRow& row : m.rows)
    width = std::max(width, append_tex_field_row(scratch, row));
  return width;
}

void separate_block(PageLayout& page, const Markup& markup, DocumentLines& lines) {
  if (markup.blank_before && page.written) lines.write("");
  page.written = true;
}

void keep_room(const Markup& markup, DocumentLines& lines, std::size_t text_lines, std::size_t rows,
               std::size_t row_tenths) {
  if (!markup.keep_room) return;
  markup.keep_room(lines, text_lines + (rows * row_tenths + 9) / 10);
}

void open_unit(PageLayout& page, const Markup& markup, DocumentLines& lines) {
  close_unit(page, markup, lines);
  end_step_line(page, markup, lines);
  if (markup.begin_unit) lines.write(markup.begin_unit);
  page.unit_open = true;
  page.part_unit = false;
}

void open_step_unit(PageLayout& page, const Markup& markup, DocumentLines& lines, std::size_t width,
                    std::size_t columns) {
  if (!markup.begin_step_line) return open_unit(page, markup, lines);
  // A digit is about half an em, the space between two columns an em and
  // the parentheses two: half a line holds some 40 digits' worth, a third
  // some 26, a 4 x 4 of small fractions. Its sentence then takes four lines
  // instead of two, still less than the third saves.
  constexpr std::size_t kHalfLine = 40;
  constexpr std::size_t kThirdLine = 26;
  const std::size_t digits = width + 2 * columns;
  if (digits > kHalfLine) return open_unit(page, markup, lines);
  // A line of halves with room left takes a narrower step too, so that a
  // line's steps stand at one width.
  const bool halves = page.line_steps == 1 && page.line_parts == 2;
  const std::size_t parts = digits <= kThirdLine && !halves ? 3 : 2;
  close_unit(page, markup, lines);
  if (page.line_steps == page.line_parts || parts != page.line_parts)
    end_step_line(page, markup, lines);
  if (page.line_steps == 0) {
    separate_block(page, markup, lines);
    lines.write(markup.begin_step_line);
    page.line_parts = parts;
  } else {
    lines.write(markup.between_steps);
  }
  ++page.line_steps;
  lines.write(parts == 3 ? markup.begin_third_unit : markup.begin_half_unit);
  page.unit_open = true;
  page.part_unit = true;
}

void close_unit(PageLayout& page, const Markup& markup, DocumentLines& lines) {
  if (!page.unit_open) return;
  if (page.part_unit) {
    lines.write(markup.end_part_unit);
  } else if (markup.end_unit) {
    lines.write(markup.end_unit);
  }
  page.unit_open = false;
}

void end_step_line(PageLayout& page, const Markup& markup, DocumentLines& lines) {
  assert(!(page.unit_open && page.part_unit));
  if (page.line_steps == 0) return;
  // Empty places fill a line of thirds, so that its steps stand where those
  // of a full line do rather than spread over the line.
  for (; page.line_parts == 3 && page.line_steps < 3; ++page.line_steps) {
    lines.write(markup.between_steps);
    lines.write(markup.empty_third_unit);
  }
  lines.write(markup.end_step_line);
  page.line_steps = 0;
}
