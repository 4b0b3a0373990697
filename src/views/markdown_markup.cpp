/*
 * Supplies the Markdown entries of the Markup table. Mathematics stays TeX, between $ signs in a
 * sentence or between $$ lines in a block, while prose gets backslash escapes. The widths passed
 * in are ignored, as nothing is scaled.
 */
#include <string>

#include "views/markup.h"
#include "views/tex.h"

namespace {

// text with every character that Markdown may read as markup escaped by a
// backslash, so that it shows as it reads.
void append_markdown_text(std::string& out, std::string_view text) {
  for (const char c : text) {
    if (std::string_view("\\`*_[]<>#|$~").find(c) != std::string_view::npos) out += '\\';
    out += c;
  }
}

// Empty rather than null, since Markup gives null no meaning for begin and end.
void begin(DocumentLines&) {}

void end(DocumentLines&) {}

void end_line(DocumentLines& lines) { lines.flush(); }

void append_inline_math(DocumentLines& lines, std::string_view body, std::size_t) {
  lines.line += '$';
  lines.line += body;
  lines.line += '$';
}

void write_display(DocumentLines& lines, std::string_view content, std::size_t) {
  lines.write("");
  lines.write("$$");
  lines.line += "\\boxed{";
  lines.line += content;
  lines.line += '}';
  lines.flush();
  lines.write("$$");
}

void write_matrix(DocumentLines& lines, const MatrixText& m) {
  lines.write("");
  lines.write("$$");
  // The delimiters are empty because each $$ has its own line. The lambda captures nothing, so it
  // converts to the plain function pointer that end_row is.
  write_tex_array(lines, m, "", "", [](DocumentLines& rows) { rows.flush(); });
  lines.write("$$");
}

}  // namespace

// The initialisers must keep Markup's member order, and styles the order of Style: indexes 3 and
// 4, kNotice and kVerdict, both give a bold quote.
const Markup kMarkdownMarkup = {
    .begin = begin,
    .end = end,
    .append_text = append_markdown_text,
    .headings = {{"# ", ""}, {"## ", ""}, {"### ", ""}},
    .blank_before = true,
    .paragraph_end = "",
    .styles = {{"", ""}, {"*", "*"}, {"**", "**"}, {"> **", "**"}, {"> **", "**"}},
    .line_break = "\\",
    .rule = "---",
    .begin_unit = nullptr,
    .end_unit = nullptr,
    .begin_step_line = nullptr,
    .between_steps = nullptr,
    .end_step_line = nullptr,
    .begin_half_unit = nullptr,
    .begin_third_unit = nullptr,
    .end_part_unit = nullptr,
    .empty_third_unit = nullptr,
    .keep_room = nullptr,
    .append_inline_math = append_inline_math,
    .append_long_number = nullptr,
    .write_display = write_display,
    .write_matrix = write_matrix,
    .end_line = end_line,
    .piece = false,
};
