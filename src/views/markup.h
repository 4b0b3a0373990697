#ifndef MATCALC_VIEWS_MARKUP_H_
#define MATCALC_VIEWS_MARKUP_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "views/document_base.h"

// A matrix as the document view hands it to the markup: its rows already set
// in TeX math (append_tex_row), and what the markup needs to know of them.
struct MatrixText {
  std::vector<std::string_view> rows;
  std::size_t columns = 0;
  std::size_t rule = 0;    // columns left of a vertical rule; 0 for none
  std::size_t width = 0;   // the widest row's width in digits
  bool fractions = false;  // some row holds a fraction
  bool framed = false;     // a result, set in a frame
};

// What differs between the LaTeX and the Markdown document: how each part of
// the document is marked up. The document view writes every event once in
// these parts; the mathematics is TeX in both. Every function writes to the
// document's lines and leaves the line empty unless it says otherwise.
struct Markup {
  // A span of text in a paragraph or heading: what opens and closes it.
  struct Span {
    const char* open;
    const char* close;
  };
  // The kinds of paragraph: the prompt's italic, a heading of lines in bold,
  // a notice (bold, and a quote in Markdown), the verdict of a system.
  enum class Style { kPlain, kEmphasis, kStrong, kNotice, kVerdict };

  // Writes what comes before the first event, and after the last.
  void (*begin)(DocumentLines& lines);
  void (*end)(DocumentLines& lines);
  // Appends text, every character that the markup would read as markup
  // escaped so that it shows as it reads.
  void (*append_text)(std::string& out, std::string_view text);
  // The command's section, a stage's subsection and a phase's subsubsection.
  Span headings[3];
  // True where a blank line comes before each paragraph, heading, rule and
  // group of lines (Markdown); LaTeX ends a paragraph instead.
  bool blank_before;
  const char* paragraph_end;
  Span styles[5];  // by Style
  // Between two lines of a group (a basis's vectors), where the markup
  // breaks lines itself; null where each line ends as a paragraph.
  const char* line_break;
  // The line before a result and a diagonalisation; null for none.
  const char* rule;
  // The lines around what must not be parted by a page break (a step's
  // label, sentence and notation, its matrix and the determinant's line
  // after it); null where the markup has no pages.
  const char* begin_unit;
  const char* end_unit;
  // Steps whose matrices are narrow are set two or three to a line, read
  // left to right: the lines that start and end such a line, go between its
  // steps, begin a step at half or at a third of the width, and end it,
  // and what keeps the place of a third where a line has fewer steps.
  // Null where the markup has no pages.
  const char* begin_step_line;
  const char* between_steps;
  const char* end_step_line;
  const char* begin_half_unit;
  const char* begin_third_unit;
  const char* end_part_unit;
  const char* empty_third_unit;
  // Writes what breaks the page before what follows unless the page has
  // room for that many lines of text; null where the markup has no pages.
  void (*keep_room)(DocumentLines& lines, std::size_t lines_of_text);
  // Appends math that stands in a line of text: "$body$"; a markup may set
  // a wide one (width digits) in a scaled box over lines of its own, ending
  // the line, and appends what closes the box to the line.
  void (*append_inline_math)(DocumentLines& lines, std::string_view body, std::size_t width);
  // Appends to math a number that cannot break across lines (digits, or a
  // fraction in TeX), as append_inline_math would set it alone: a long one
  // (width digits) in a scaled box, so that the formula around it still
  // breaks after its signs. Null where every number is written as it is
  // and a number in a sentence stays text; a markup that sets it alone
  // takes such a number into math.
  void (*append_long_number)(std::string& math, std::string_view number, std::size_t width);
  // Writes a framed formula on lines of its own; content may hold line ends.
  void (*write_display)(DocumentLines& lines, std::string_view content, std::size_t width);
  // Writes a matrix in parentheses, with its rule, on lines of its own.
  void (*write_matrix)(DocumentLines& lines, const MatrixText& m);
  // Writes the line and a line end and empties it.
  void (*end_line)(DocumentLines& lines);
  // True where what is written is a piece to paste into another document
  // (one step, one result) rather than a document: a step then comes
  // without the title of the phase that it opens.
  bool piece;
};

// Writes m as an array in parentheses, in \boxed where it is framed, on
// lines of its own: `before` and the opening, each row (ended by end_row),
// the closing and `after`; a matrix without rows or columns as empty
// parentheses on one line. Markdown's $$ blocks and a LaTeX piece's
// displays write a matrix so.
void write_tex_array(DocumentLines& lines, const MatrixText& m, std::string_view before,
                     std::string_view after, void (*end_row)(DocumentLines& lines));

// A complete LaTeX document for pdflatex with the base and the recommended
// packages only: the command as a section, its stages as subsections, the
// result framed; a matrix or number wider than the text is scaled down.
extern const Markup kLatexMarkup;

// One step or result of the LaTeX document, to paste into a student's own
// document: the same text and mathematics, with nothing that the preamble
// defines; it compiles with the amsmath and amssymb packages. A matrix and a framed
// formula are displayed as they are, never scaled.
extern const Markup kLatexPieceMarkup;

// Markdown for notes apps and repositories: headings, paragraphs, each
// matrix as a $$ block (TeX math as KaTeX reads it), the result after a
// rule.
extern const Markup kMarkdownMarkup;

#endif  // MATCALC_VIEWS_MARKUP_H_
