#include <algorithm>
#include <cstdio>
#include <string>

#include "rational/rational_text.h"
#include "views/markup.h"
#include "views/tex.h"

namespace {

// The matrix environments keep their contents in a box, so that a matrix
// wider than the text can be scaled down to its width, and one taller than
// the page, with the lines above it, to the page's height; a framed one
// leaves room for the frame. A step is set in a box of the text's width,
// which a page break cannot part.
// fix-cm lets the fonts take any size: a matrix too wide for TeX's largest
// dimension is set small first and then scaled.
const char* const kPreamble[] = {
    "\\RequirePackage{fix-cm}",
    "\\documentclass[a4paper]{article}",
    "\\usepackage[utf8]{inputenc}",
    "\\usepackage[margin=2cm]{geometry}",
    "\\usepackage{amsmath}",
    "\\usepackage{amssymb}",
    "\\usepackage{graphicx}",
    "\\setlength{\\parindent}{0pt}",
    "\\setlength{\\parskip}{0.5\\baselineskip}",
    "\\renewcommand{\\arraystretch}{1.2}",
    "\\newsavebox{\\matcalcbox}",
    "\\newlength{\\matcalcroom}",
    "\\newlength{\\matcalctall}",
    "\\newcommand{\\matcalcshow}[1]{\\setlength{\\matcalcroom}{\\linewidth}%",
    "  \\addtolength{\\matcalcroom}{-2\\fboxsep}\\addtolength{\\matcalcroom}{-2\\fboxrule}%",
    "  \\ifdim\\wd\\matcalcbox>\\matcalcroom"
    "\\sbox{\\matcalcbox}{\\resizebox{\\matcalcroom}{!}{\\usebox{\\matcalcbox}}}\\fi",
    "  \\setlength{\\matcalctall}{\\textheight}\\addtolength{\\matcalctall}{-8\\baselineskip}%",
    "  \\ifdim\\dimexpr\\ht\\matcalcbox+\\dp\\matcalcbox\\relax>\\matcalctall"
    "\\sbox{\\matcalcbox}{\\resizebox*{!}{\\matcalctall}{\\usebox{\\matcalcbox}}}\\fi",
    "  \\par{\\centering#1{\\usebox{\\matcalcbox}}\\par}}",
    "\\newenvironment{matcalcunit}{\\par\\noindent\\begin{minipage}{\\linewidth}%",
    "  \\setlength{\\parskip}{0.5\\baselineskip}}{\\end{minipage}\\par}",
    // Where less than #1 is left on the page, the page ends here. The room
    // left is measured (the penalty brings the page up to date first), not
    // left to the page builder: stretch offered at this point only would
    // make it the one good break on the page, and every page on which the
    // text then overflowed would end here, half empty. Right after a
    // heading nothing is done, so that no break parts the two.
    "\\makeatletter",
    "\\newcommand{\\matcalcneed}[1]{\\par\\if@nobreak\\else\\penalty\\z@\\begingroup",
    "  \\setlength{\\dimen@}{#1}\\dimen@ii\\pagegoal",
    "  \\advance\\dimen@ii-\\pagetotal\\advance\\dimen@ii-\\pagedepth",
    "  \\ifdim\\dimen@>\\dimen@ii\\ifdim\\dimen@ii>\\z@\\vfill\\fi\\break\\fi\\endgroup\\fi}",
    "\\makeatother",
    "\\newenvironment{matcalcpart}[1]{\\begin{minipage}[t]{#1}%",
    "  \\setlength{\\parskip}{0.5\\baselineskip}}{\\end{minipage}}",
    "\\newcommand{\\matcalcbegin}[2]{\\begin{lrbox}{\\matcalcbox}\\fontsize{#2}{#2}\\selectfont"
    "$\\displaystyle\\left(\\begin{array}{#1}}",
    "\\newcommand{\\matcalcend}{\\end{array}\\right)$\\end{lrbox}}",
    "\\newenvironment{matcalcmatrix}[2]{\\matcalcbegin{#1}{#2}}{\\matcalcend\\matcalcshow{\\mbox}}",
    "\\newenvironment{matcalcresult}[2]{\\matcalcbegin{#1}{#2}}{\\matcalcend\\matcalcshow{\\fbox}}",
    "\\newcommand{\\matcalcfactor}[2]{\\sbox{\\matcalcbox}{\\fontsize{#1}{#1}\\selectfont$#2$}%",
    "  \\resizebox{\\ifdim\\wd\\matcalcbox>0.5\\linewidth0.5\\linewidth\\else\\wd\\matcalcbox\\fi}"
    "{!}{\\usebox{\\matcalcbox}}}",
    "\\newcommand{\\matcalcformula}[3]{\\sbox{\\matcalcbox}{\\fontsize{#2}{#2}\\selectfont"
    "$\\displaystyle #3$}\\matcalcshow{#1}}",
    "\\begin{document}",
    // Ragged right: a formula of tall determinants breaks between its terms
    // wherever the line ends, however short that leaves it, where justified
    // lines could only run into the margin.
    "\\raggedright",
};

// The font size in points at which a row `width` digits wide stays well
// within TeX's largest dimension (about 16,000pt): the normal 10pt up to
// 2,400 digits, proportionally smaller beyond.
std::string font_size(std::size_t width) {
  constexpr double kNormal = 10;
  constexpr double kWidest = 2400;
  const double size = width <= kWidest ? kNormal : kNormal * kWidest / static_cast<double>(width);
  char text[32];
  const int length = std::snprintf(text, sizeof text, "%.4fpt", std::max(size, 0.0001));
  return std::string(text, static_cast<std::size_t>(length));
}

// Writes text, a line end after each of its lines. TeX reads lines of at
// most some 100,000 characters, so a long line is broken between two
// digits, where math mode ignores the line end; only math is ever that long.
void write_lines(DocumentLines& lines, std::string_view text) {
  constexpr std::size_t kLongest = 2000;
  while (!text.empty()) {
    std::string_view line = text.substr(0, text.find('\n'));
    text.remove_prefix(std::min(text.size(), line.size() + 1));
    while (line.size() > kLongest) {
      std::size_t cut = kLongest;
      while (cut + 1 < line.size() && !(is_ascii_digit(line[cut - 1]) && is_ascii_digit(line[cut])))
        ++cut;
      if (cut + 1 >= line.size()) break;
      lines.write(line.substr(0, cut));
      line.remove_prefix(cut);
    }
    lines.write(line);
  }
}

void begin(DocumentLines& lines) {
  for (const char* line : kPreamble) lines.write(line);
}

void end(DocumentLines& lines) { lines.write("\\end{document}"); }

void keep_room(DocumentLines& lines, std::size_t lines_of_text) {
  std::string need = "\\matcalcneed{";
  need += std::to_string(lines_of_text);
  need += "\\baselineskip}";
  write_lines(lines, need);
}

void end_line(DocumentLines& lines) {
  write_lines(lines, lines.line);
  lines.line.clear();
}

// The widest math that a line of text takes as it is, some 40 digits.
constexpr std::size_t kNarrowMath = 40;

void append_inline_math(DocumentLines& lines, std::string_view body, std::size_t width) {
  // A long number cannot break across lines; it is set in a box that is
  // scaled down to half the line.
  if (width <= kNarrowMath) {
    lines.line += '$';
    lines.line += body;
    lines.line += '$';
    return;
  }
  lines.line += "\\matcalcfactor{" + font_size(width) + "}{";
  lines.flush();
  write_lines(lines, body);
  lines.line += '}';
}

void append_long_number(std::string& math, std::string_view number, std::size_t width) {
  if (width <= kNarrowMath) {
    math += number;
    return;
  }
  math += "\\matcalcfactor{" + font_size(width) + "}{";
  math += number;
  math += '}';
}

void write_display(DocumentLines& lines, std::string_view content, std::size_t width) {
  lines.line += "\\matcalcformula{\\fbox}{" + font_size(width) + "}{";
  lines.flush();
  write_lines(lines, content);
  lines.write("}");
}

void write_matrix(DocumentLines& lines, const MatrixText& m) {
  if (m.rows.empty() || m.columns == 0) {
    lines.write("\\[\\left(\\;\\right)\\]");
    return;
  }
  // The environment names the font size that the rows' width needs.
  const char* environment = m.framed ? "matcalcresult" : "matcalcmatrix";
  std::string& line = lines.line;
  line += "\\begin{";
  line += environment;
  line += "}{";
  line.append(m.rule, 'r');
  if (m.rule > 0) line += '|';
  line.append(m.columns - m.rule, 'r');
  line += "}{";
  line += font_size(m.width);
  line += '}';
  lines.flush();
  for (std::size_t i = 0; i < m.rows.size(); ++i) {
    line += m.rows[i];
    if (i + 1 < m.rows.size()) line += m.fractions ? kFractionRowBreak : " \\\\";
    end_line(lines);
  }
  line += "\\end{";
  line += environment;
  line += '}';
  lines.flush();
}

// A piece has neither preamble nor end: it goes into a document that has.
void no_lines(DocumentLines&) {}

void append_piece_math(DocumentLines& lines, std::string_view body, std::size_t) {
  lines.line += '$';
  lines.line += body;
  lines.line += '$';
}

// A piece is never scaled, but it keeps the document's math around its
// numbers, so that a piece reads as the document does.
void append_piece_number(std::string& math, std::string_view number, std::size_t) {
  math += number;
}

void write_piece_display(DocumentLines& lines, std::string_view content, std::size_t) {
  lines.line += "\\[\\boxed{";
  lines.flush();
  write_lines(lines, content);
  lines.write("}\\]");
}

void write_piece_matrix(DocumentLines& lines, const MatrixText& m) {
  write_tex_array(lines, m, "\\[", "\\]", end_line);
}

// A piece is the document's text and mathematics, with nothing that the
// preamble defines.
Markup piece_of(const Markup& document) {
  Markup piece = document;
  piece.begin = no_lines;
  piece.end = no_lines;
  piece.begin_unit = nullptr;
  piece.end_unit = nullptr;
  piece.begin_step_line = nullptr;
  piece.between_steps = nullptr;
  piece.end_step_line = nullptr;
  piece.begin_half_unit = nullptr;
  piece.begin_third_unit = nullptr;
  piece.end_part_unit = nullptr;
  piece.empty_third_unit = nullptr;
  piece.keep_room = nullptr;
  piece.append_inline_math = append_piece_math;
  piece.append_long_number = append_piece_number;
  piece.write_display = write_piece_display;
  piece.write_matrix = write_piece_matrix;
  piece.piece = true;
  return piece;
}

}  // namespace

const Markup kLatexMarkup = {
    .begin = begin,
    .end = end,
    .append_text = append_tex_text,
    .headings = {{"\\section*{", "}"}, {"\\subsection*{", "}"}, {"\\subsubsection*{", "}"}},
    .blank_before = false,
    .paragraph_end = "\\par",
    .styles = {{"", ""},
               {"\\textit{", "}"},
               {"\\textbf{", "}"},
               {"\\textbf{", "}"},
               {"\\fbox{\\textbf{", "}}"}},
    .line_break = nullptr,
    .rule = nullptr,
    .begin_unit = "\\begin{matcalcunit}",
    .end_unit = "\\end{matcalcunit}",
    .begin_step_line = "\\par\\noindent",
    .between_steps = "\\hfill",
    .end_step_line = "\\par",
    .begin_half_unit = "\\begin{matcalcpart}{0.48\\linewidth}",
    .begin_third_unit = "\\begin{matcalcpart}{0.32\\linewidth}",
    .end_part_unit = "\\end{matcalcpart}",
    .empty_third_unit = "\\hspace*{0.32\\linewidth}",
    .keep_room = keep_room,
    .append_inline_math = append_inline_math,
    .append_long_number = append_long_number,
    .write_display = write_display,
    .write_matrix = write_matrix,
    .end_line = end_line,
    .piece = false,
};

const Markup kLatexPieceMarkup = piece_of(kLatexMarkup);
