/*
 * Turns the events of a run into one LaTeX document, written line by line as they arrive. Intro
 * must come first, since it writes the preamble that defines the matcalc commands used later, and
 * SignOff last, since it closes the document. Text and short markup gather in line_ until
 * flush_line; mathematics that may grow long is built in body_ and goes out through write_math.
 * Building it first gives the width from which font_size picks the size, which has to stand before
 * the content.
 */
#include "views/latex_view.h"

#include "commands/catalogue.h"
#include "rational/rational_text.h"
#include "views/tex.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

// The matrix environments keep their contents in a box, so that a matrix
// wider than the text can be scaled down to its width; a framed one leaves
// room for the frame.
// fix-cm lets the fonts take any size: a matrix too wide for TeX's largest
// dimension is set small first and then scaled.
const char* const kPreamble[] = {
    "\\RequirePackage{fix-cm}",
    "\\documentclass[a4paper]{article}",
    "\\usepackage[utf8]{inputenc}",
    "\\usepackage[margin=2cm]{geometry}",
    "\\usepackage{amsmath}",
    "\\usepackage{graphicx}",
    "\\setlength{\\parindent}{0pt}",
    "\\setlength{\\parskip}{0.5\\baselineskip}",
    "\\renewcommand{\\arraystretch}{1.3}",
    "\\newsavebox{\\matcalcbox}",
    "\\newlength{\\matcalcroom}",
    "\\newcommand{\\matcalcshow}[1]{\\setlength{\\matcalcroom}{\\linewidth}%",
    "  \\addtolength{\\matcalcroom}{-2\\fboxsep}\\addtolength{\\matcalcroom}{-2\\fboxrule}%",
    "  \\par\\begin{center}#1{\\resizebox{\\ifdim\\wd\\matcalcbox>\\matcalcroom"
    "\\matcalcroom\\else\\wd\\matcalcbox\\fi}{!}{\\usebox{\\matcalcbox}}}\\end{center}}",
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
    "\\section*{matcalc}",
};

// The font size in points at which a row `width` digits wide stays well
// within TeX's largest dimension (about 16,000pt): the normal 10pt up to
// 2,400 digits, proportionally smaller beyond.
std::string font_size(std::size_t width) {
  // A width of 4,800 gives 10 * 2400 / 4800, so "5.0000pt". The floor of 0.0001 is the smallest
  // size that four decimals can show; anything much smaller would print as a size of zero.
  constexpr double kNormal = 10;
  constexpr double kWidest = 2400;
  const double size = width <= kWidest ? kNormal : kNormal * kWidest / static_cast<double>(width);
  char text[32];
  const int length = std::snprintf(text, sizeof text, "%.4fpt", std::max(size, 0.0001));
  return std::string(text, static_cast<std::size_t>(length));
}

}  // namespace

// These lines are markup already and go out unescaped. They include \begin{document}, so whatever
// is written afterwards lands in the body.
void LatexView::on(const Intro&) {
  for (const char* line : kPreamble) write_line(line);
}

void LatexView::on(const CommandChosen& e) {
  const auto& [command] = e;
  follow_command(command);
  write_text_line("\\section*{", entry_of(command).document, "}");
}

void LatexView::on(const MatrixRead& e) {
  const auto& [m] = e;
  write_text_line("\\textit{", document_text_of(prompt_), "}\\par");
  write_matrix(m, false);
}

// A title with mathematics in it is set by append_tex_math_title; where that returns false, the
// heading's plain words are escaped and used instead. The matrix is optional, and a null m leaves
// the heading alone.
void LatexView::on(const HeadingShown& e) {
  const auto& [heading, m] = e;
  follow_heading(heading);
  line_ += "\\subsection*{";
  if (!append_tex_math_title(line_, heading)) append_tex_text(line_, document_text_of(heading));
  line_ += '}';
  flush_line();
  if (m) {
    write_matrix(*m, false);
  }
}

// Sets one row operation: a due phase title first, then the note on silent steps ahead of the
// first step that needs it, then the label, sentence, formula and resulting matrix. A step with
// console false carries a dagger. The words pass through append_tex_text, while the markup around
// them is appended raw, since escaping would destroy it.
void LatexView::show_step(const RowOperation& op, bool console, const Matrix& m) {
  if (const char* title = take_phase_title()) write_text_line("\\subsubsection*{", title, "}");
  if (first_silent_step(console)) write_text_line("\\textit{", kSilentStepNote, "}\\par");
  line_ += "\\textbf{";
  append_tex_text(line_, document_label(op.kind));
  if (!console) line_ += "$^{\\dagger}$";
  line_ += ":} ";
  append_tex_text(line_, document_step_sentence(op));
  line_ += ": ";
  // write_inline_math takes its formula from body_, so body_ has to be cleared and filled before
  // the call.
  body_.clear();
  const std::size_t width = append_operation(body_, op, kTex);
  write_inline_math("", width, "\\par");
  write_matrix(m, false);
}

void LatexView::on(const DeterminantMultiplier& e) {
  const auto& [multiplier] = e;
  body_.clear();
  const std::size_t width = append_multiplier(body_, multiplier, kDocumentAboveMatrix, kTex);
  write_inline_math("", width, "\\par");
}

void LatexView::on(const ZeroColumn& e) {
  const auto& [column] = e;
  write_text_line("\\textbf{", document_zero_column_sentence(column), "}\\par");
}

void LatexView::on(const DeterminantValue& e) {
  const auto& [value] = e;
  body_.clear();
  const std::size_t width = append_determinant(body_, value, kTex);
  // The size is an argument ahead of the formula, which is why the value was set into body_ first.
  // line_ is flushed before write_math, which writes past it; otherwise the formula would come out
  // ahead of its own opening command.
  line_ += "\\matcalcformula{\\fbox}{" + font_size(width) + "}{";
  flush_line();
  write_math(body_ + "\n");
  write_line("}");
}

void LatexView::on(const RankFound& e) {
  const auto& [rank] = e;
  line_ += '$';
  append_rank(line_, rank, kTex);
  line_ += '$';
  if (rank.with_columns) {
    line_ += ", ";
    line_ += kDocumentColumns;
    line_ += ": $";
    line_ += std::to_string(rank.columns);
    line_ += '$';
  }
  line_ += "\\par";
  flush_line();
}

// Gives each vector a paragraph of its own, or one sentence where the space has only the zero
// vector. The closing line depends on the kind of basis: for eigenvectors the dimension is named
// as the geometric multiplicity, for others it is given by append_dimension.
void LatexView::on(const BasisFound& e) {
  const auto& [basis] = e;
  write_text_line("\\textbf{", document_basis_heading(basis.of), ":}\\par");
  for (std::size_t k = 0; k < basis.dimension; ++k) {
    // assign both empties body_ of the previous vector and opens the math.
    body_.assign(1, '$');
    append_vector(body_, basis.of, k, basis.vector(k), kTex);
    body_ += "$\\par\n";
    write_math(body_);
  }
  if (basis.dimension == 0) write_text_line("", document_zero_space_sentence(basis.of), "\\par");
  if (basis.of == Basis::Of::kEigenvectors) {
    line_ += kDocumentGeometricMultiplicity;
    line_ += ": $";
    line_ += std::to_string(basis.dimension);
    line_ += "$\\par";
    flush_line();
    return;
  }
  line_ += '$';
  append_dimension(line_, basis.of, basis.dimension, kTex);
  line_ += "$\\par";
  flush_line();
}

void LatexView::on(const PolynomialFound& e) {
  const auto& [p] = e;
  write_text_line("", kDocumentCharacteristicHeading, ":\\par");
  // Inline math, so that a long polynomial breaks after a sign.
  body_.assign(1, '$');
  append_characteristic(body_, p, kTex);
  body_ += "$\\par\n";
  write_math(body_);
}

// The dollar signs are part of body_, so that a cut made by write_math falls inside the math.
void LatexView::on(const RootsSplit& e) {
  const auto& [split] = e;
  body_.assign(1, '$');
  append_factors(body_, split, kTex);
  body_ += "$\\par\n";
  write_math(body_);
}

// Ends in a colon after the shifted matrix's formula, as a lead-in; no matrix is written here.
void LatexView::on(const EigenvalueFound& e) {
  const auto& [root] = e;
  line_ += "\\subsection*{$\\lambda = ";
  append_number(line_, root.value, kTex);
  line_ += "$}";
  flush_line();
  line_ += kDocumentAlgebraicMultiplicity;
  line_ += ": $";
  line_ += std::to_string(root.multiplicity);
  line_ += "$\\par";
  flush_line();
  line_ += '$';
  append_shifted_matrix(line_, root.value, kTex);
  line_ += "$:\\par";
  flush_line();
}

void LatexView::on(const Diagonalization& e) {
  const auto& [p, d] = e;
  // Both matrices are needed to show the diagonalization; if either is null, the event is set as
  // the negative answer.
  if (!p || !d) {
    write_text_line("\\textbf{", kDocumentNotDiagonalizable, "}\\par");
    return;
  }
  write_text_line("\\subsection*{", kDocumentDiagonalizable, ": $P^{-1}AP = D$}");
  write_line("$P$:\\par");
  write_matrix(*p, true);
  write_line("$D$:\\par");
  write_matrix(*d, true);
}

// Writes body_ as inline math and ends the line with space and after. Up to a width of 40 it
// stands between dollar signs; from 41 on it becomes the argument of \matcalcfactor.
void LatexView::write_inline_math(std::string_view space, std::size_t width,
                                  std::string_view after) {
  // A long number cannot break across lines; it is set in a box that is
  // scaled down to half the line.
  if (width <= 40) {
    line_ += '$';
    line_ += body_;
    line_ += '$';
  } else {
    line_ += "\\matcalcfactor{" + font_size(width) + "}{";
    flush_line();
    write_math(body_ + "\n");
    // The brace stays in line_ so that after joins it on the same output line.
    line_ += '}';
  }
  line_ += space;
  line_ += after;
  flush_line();
}

void LatexView::on(const RanksFound& e) {
  const auto& [ranks] = e;
  append_tex_ranks(line_, ranks);
  line_ += "\\par";
  flush_line();
  write_text_line("\\fbox{\\textbf{", document_text_of(ranks.verdict), "}}\\par");
}

void LatexView::on(const SolutionFound& e) {
  const auto& [solution] = e;
  write_text_line("\\subsection*{", kDocumentSolutionHeading, "}");
  // One framed column of equations, scaled down to the line where it is
  // wider; a free unknown's words are text inside the math.
  body_ = "\\begin{array}{l}\n";
  std::size_t width = 0;
  for (std::size_t j = 0; j < solution.size(); ++j) {
    // Measures the row in bytes of markup, commands included, so the width exceeds what is printed
    // and the font shrinks early rather than late. The row break is added after measuring and does
    // not count.
    const std::size_t start = body_.size();
    append_unknown(body_, j, solution[j], kTex);
    if (solution[j].free) {
      body_ += "\\ \\text{";
      body_ += kDocumentFreeUnknown;
      body_ += '}';
    }
    width = std::max(width, body_.size() - start);
    body_ += j + 1 < solution.size() ? " \\\\[1ex]\n" : "\n";
  }
  body_ += "\\end{array}\n";
  line_ += "\\matcalcformula{\\fbox}{" + font_size(width) + "}{";
  flush_line();
  write_math(body_);
  write_line("}");
}

void LatexView::on(const MessageShown& e) {
  const auto& [message] = e;
  write_text_line("\\textbf{", document_text_of(message), "}\\par");
}

void LatexView::on(const ResultShown& e) {
  const auto& [result, m] = e;
  write_text_line("\\subsection*{", document_text_of(result), "}");
  follow_result();
  write_matrix(m, true);
}

void LatexView::on(const SignOff&) { write_line("\\end{document}"); }

// Only the middle part is escaped; before and after must be valid TeX. The result is added to
// whatever line_ holds, so callers flush anything that belongs on an earlier line.
void LatexView::write_text_line(std::string_view before, std::string_view text,
                                std::string_view after) {
  line_ += before;
  append_tex_text(line_, text);
  line_ += after;
  flush_line();
}

// Sets the matrix in parentheses, framed for results. One without rows or columns becomes an empty
// pair of parentheses, as there would be no column to declare.
void LatexView::write_matrix(const Matrix& m, bool framed) {
  const std::size_t columns = column_count(m);
  if (m.rows.empty() || columns == 0) {
    write_line("\\[\\left(\\;\\right)\\]");
    return;
  }
  // The rows are set before the environment starts, which names the font
  // size that their width needs.
  body_.clear();
  std::size_t width = 0;
  // A separate pass, because one fraction in any row changes the break after every row, including
  // those already set by the time it is found.
  bool fractions = false;
  for (const Row& row : m.rows) {
    fractions = fractions || has_tex_fraction(row_text(row, append_tex_row).text);
  }
  for (std::size_t i = 0; i < m.rows.size(); ++i) {
    const RowCache::Text& row = row_text(m.rows[i], append_tex_row);
    width = std::max(width, row.width);
    body_ += row.text;
    if (i + 1 < m.rows.size()) body_ += fractions ? kFractionRowBreak : " \\\\";
    body_ += '\n';
  }
  const char* environment = framed ? "matcalcresult" : "matcalcmatrix";
  line_ += "\\begin{";
  line_ += environment;
  line_ += "}{";
  // rule is the number of columns left of the vertical line: 4 columns with rule 3 give "rrr|r",
  // with rule 0 "rrrr". It must not exceed columns, or the unsigned difference would wrap.
  const std::size_t rule = rule_after(m);
  line_.append(rule, 'r');
  if (rule > 0) line_ += '|';
  line_.append(columns - rule, 'r');
  line_ += "}{";
  line_ += font_size(width);
  line_ += '}';
  flush_line();
  write_math(body_);
  line_ += "\\end{";
  line_ += environment;
  line_ += '}';
  flush_line();
}

// Writes each line of text on its own, cutting those over kLongest. 4,500 digits in a row go out
// as 2,000, 2,000 and 500.
void LatexView::write_math(std::string_view text) {
  // TeX reads lines of at most some 100,000 characters, so a long row is
  // broken between two digits, where math mode ignores the line end.
  constexpr std::size_t kLongest = 2000;
  while (!text.empty()) {
    std::string_view line = text.substr(0, text.find('\n'));
    // The last line may lack a newline; min keeps the prefix from running past the end of text.
    text.remove_prefix(std::min(text.size(), line.size() + 1));
    while (line.size() > kLongest) {
      // Moves right from kLongest to the first gap between two digits, so that no command name is
      // torn apart.
      std::size_t cut = kLongest;
      while (cut + 1 < line.size() && !(is_ascii_digit(line[cut - 1]) && is_ascii_digit(line[cut])))
        ++cut;
      // No gap was found before the last character, so the remainder stays whole, even over the
      // limit: a line of 2,001 digits is not cut.
      if (cut + 1 >= line.size()) break;
      write_line(line.substr(0, cut));
      line.remove_prefix(cut);
    }
    write_line(line);
  }
}
