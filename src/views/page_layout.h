#ifndef MATCALC_VIEWS_PAGE_LAYOUT_H_
#define MATCALC_VIEWS_PAGE_LAYOUT_H_

#include <cstddef>

#include "matrix/quadratic_matrix.h"
#include "views/document_base.h"
#include "views/markup.h"

// How a document's blocks fall on its pages: the blank line between two
// blocks, the units that a page break cannot part, steps with narrow
// matrices set two or three to a line, and the room a page must have left
// for what may not be parted from what follows. Each function writes what
// the markup asks for; a markup without pages writes nothing of it.

// Where the document stands between its blocks.
struct PageLayout {
  bool written = false;  // a block was written since the introduction
  bool unit_open = false;
  bool part_unit = false;      // the unit open is a half or a third of a line of steps
  std::size_t line_steps = 0;  // steps begun on the line of steps open; 0 for none
  std::size_t line_parts = 2;  // the steps that the line of steps open has room for
};

// The height of a row in tenths of a line of text: of a matrix, where
// fractions have a gap below them, and of a determinant in a formula; a row
// of whole numbers is as high in both.
std::size_t matrix_row_tenths(bool fractions);
std::size_t formula_row_tenths(bool fractions);

// The width of m's widest row as append_tex_field_row weighs it, in digits.
std::size_t tex_field_width(const QuadraticMatrix& m);

// Starts a block: a blank line before it where the markup wants one, never
// before the first.
void separate_block(PageLayout& page, const Markup& markup, DocumentLines& lines);

// Breaks the page before what comes next unless the page has room for
// `text_lines` lines of text and `rows` rows of a matrix, each row_tenths
// tenths of a line high: a heading or a line that introduces a matrix is
// never left at the foot of a page without it.
void keep_room(const Markup& markup, DocumentLines& lines, std::size_t text_lines, std::size_t rows,
               std::size_t row_tenths);

// Opens a unit that a page break cannot part (a step, its matrix and the
// line after it), across the whole width; closes the unit and the line of
// steps open.
void open_unit(PageLayout& page, const Markup& markup, DocumentLines& lines);

// Opens a step's unit for a matrix whose widest row is `width` digits wide:
// at half or a third of the width, beside the steps before it, where the
// matrix is narrow and the markup sets such steps side by side; across the
// whole width otherwise.
void open_step_unit(PageLayout& page, const Markup& markup, DocumentLines& lines, std::size_t width,
                    std::size_t columns);

// Closes the unit open, if one is.
void close_unit(PageLayout& page, const Markup& markup, DocumentLines& lines);

// Ends the line of steps open, also where fewer came than it had room for.
// REQUIRES: no unit of the line is open.
void end_step_line(PageLayout& page, const Markup& markup, DocumentLines& lines);

#endif  // MATCALC_VIEWS_PAGE_LAYOUT_H_
