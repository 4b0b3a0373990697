/*
 * Writes a matrix as a right-aligned TeX array, adding to whatever lines.line already holds and
 * flushing at the end of each finished line; the caller decides what surrounds the array and how a
 * row's line ends.
 */
#include "views/markup.h"

#include "views/tex.h"

void write_tex_array(DocumentLines& lines, const MatrixText& m, std::string_view before,
                     std::string_view after, void (*end_row)(DocumentLines& lines)) {
  std::string& line = lines.line;
  line += before;
  if (m.framed) line += "\\boxed{";
  if (m.rows.empty() || m.columns == 0) {
    line += "\\left(\\;\\right)";
    if (m.framed) line += '}';
    line += after;
    lines.flush();
    return;
  }
  line += "\\left(\\begin{array}{";
  // Five columns with rule 3 give rrr|rr. A rule beyond columns would wrap the unsigned
  // subtraction.
  line.append(m.rule, 'r');
  if (m.rule > 0) line += '|';
  line.append(m.columns - m.rule, 'r');
  line += '}';
  lines.flush();
  for (std::size_t i = 0; i < m.rows.size(); ++i) {
    line += m.rows[i];
    if (i + 1 < m.rows.size()) line += m.fractions ? kFractionRowBreak : " \\\\";
    end_row(lines);
  }
  line += "\\end{array}\\right)";
  if (m.framed) line += '}';
  line += after;
  lines.flush();
}
