/*
 * Turns the events of a run into Markdown, one overload for each kind of event. Text is built up
 * in line_ and written by flush_line(), so a handler must not leave a half-built line behind for
 * the next one. Paragraphs, headings and $$ blocks are preceded by a blank line, without which
 * Markdown could join them to the text above. Words from the events go through
 * append_markdown_text, while formulas are appended unescaped, since escaping would spoil their
 * TeX. Handlers that show a matrix finish with write_matrix, which takes the row texts from the
 * cache in MatrixView.
 */
#include "views/markdown_view.h"

#include "commands/catalogue.h"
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

}  // namespace

void MarkdownView::on(const Intro&) { write_line("# matcalc"); }

void MarkdownView::on(const CommandChosen& e) {
  const auto& [command] = e;
  follow_command(command);
  write_paragraph("## ", entry_of(command).document, "");
}

void MarkdownView::on(const MatrixRead& e) {
  const auto& [m] = e;
  write_paragraph("*", document_text_of(prompt_), "*");
  write_matrix(m, false);
}

void MarkdownView::on(const HeadingShown& e) {
  const auto& [heading, m] = e;
  follow_heading(heading);
  write_line("");
  line_ += "### ";
  // A title that is itself a formula is appended with its dollar signs and backslashes intact. On
  // false nothing has been appended, so the words can follow the ### directly.
  if (!append_tex_math_title(line_, heading))
    append_markdown_text(line_, document_text_of(heading));
  flush_line();
  if (m) {
    write_matrix(*m, false);
  }
}

void MarkdownView::show_step(const RowOperation& op, bool console, const Matrix& m) {
  // A phase title and the note on silent steps are paragraphs of their own. Both must be written
  // before line_ is begun, because write_paragraph builds in line_ too and would flush a
  // half-built sentence along with its text.
  if (const char* title = take_phase_title()) write_paragraph("#### ", title, "");
  if (first_silent_step(console)) write_paragraph("*", kSilentStepNote, "*");
  write_line("");
  line_ += "**";
  append_markdown_text(line_, document_label(op.kind));
  // The mark stands inside the bold label, before the colon, and is appended without escaping.
  if (!console) line_ += kSilentStepMark;
  line_ += ":** ";
  append_markdown_text(line_, document_step_sentence(op));
  line_ += ": $";
  append_operation(line_, op, kTex);
  line_ += '$';
  flush_line();
  write_matrix(m, false);
}

void MarkdownView::on(const DeterminantMultiplier& e) {
  const auto& [multiplier] = e;
  write_line("");
  line_ += '$';
  append_multiplier(line_, multiplier, kDocumentAboveMatrix, kTex);
  line_ += '$';
  flush_line();
}

void MarkdownView::on(const ZeroColumn& e) {
  const auto& [column] = e;
  write_paragraph("> **", document_zero_column_sentence(column), "**");
}

void MarkdownView::on(const DeterminantValue& e) {
  const auto& [value] = e;
  write_line("");
  write_line("$$");
  line_ += "\\boxed{";
  append_determinant(line_, value, kTex);
  line_ += '}';
  flush_line();
  write_line("$$");
}

void MarkdownView::on(const RankFound& e) {
  const auto& [rank] = e;
  write_line("");
  line_ += '$';
  append_rank(line_, rank, kTex);
  line_ += '$';
  // The column count is written only where the event asks for it. Its label is prose, so the first
  // formula is closed before it and a second one opened for the number.
  if (rank.with_columns) {
    line_ += ", ";
    line_ += kDocumentColumns;
    line_ += ": $";
    line_ += std::to_string(rank.columns);
    line_ += '$';
  }
  flush_line();
}

void MarkdownView::on(const BasisFound& e) {
  const auto& [basis] = e;
  write_paragraph("**", document_basis_heading(basis.of), ":**");
  write_line("");
  // One line each: a trailing backslash breaks the line in Markdown.
  for (std::size_t k = 0; k < basis.dimension; ++k) {
    line_ += '$';
    append_vector(line_, basis.of, k, basis.vector(k), kTex);
    line_ += "$\\";
    flush_line();
  }
  // With dimension 0 the loop above writes nothing, and this sentence stands in for the vectors.
  // It ends in a backslash as they do, which keeps the dimension on a line of its own within the
  // same paragraph.
  if (basis.dimension == 0) {
    append_markdown_text(line_, document_zero_space_sentence(basis.of));
    line_ += '\\';
    flush_line();
  }
  // For eigenvectors the dimension of the space is the geometric multiplicity, so it appears under
  // that label instead of as a dimension formula.
  if (basis.of == Basis::Of::kEigenvectors) {
    line_ += kDocumentGeometricMultiplicity;
    line_ += ": $";
    line_ += std::to_string(basis.dimension);
    line_ += '$';
  } else {
    line_ += '$';
    append_dimension(line_, basis.of, basis.dimension, kTex);
    line_ += '$';
  }
  flush_line();
}

void MarkdownView::on(const PolynomialFound& e) {
  const auto& [p] = e;
  write_paragraph("", kDocumentCharacteristicHeading, ":");
  write_line("");
  line_ += '$';
  append_characteristic(line_, p, kTex);
  line_ += '$';
  flush_line();
}

void MarkdownView::on(const RootsSplit& e) {
  const auto& [split] = e;
  write_line("");
  line_ += '$';
  append_factors(line_, split, kTex);
  line_ += '$';
  flush_line();
}

void MarkdownView::on(const EigenvalueFound& e) {
  const auto& [root] = e;
  write_line("");
  // The heading holds a formula, so it is put together by hand: passed as the text of
  // write_paragraph, its dollar signs and backslashes would be escaped.
  line_ += "### $\\lambda = ";
  append_number(line_, root.value, kTex);
  line_ += '$';
  flush_line();
  write_line("");
  line_ += kDocumentAlgebraicMultiplicity;
  line_ += ": $";
  line_ += std::to_string(root.multiplicity);
  line_ += '$';
  flush_line();
  write_line("");
  line_ += '$';
  append_shifted_matrix(line_, root.value, kTex);
  line_ += "$:";
  flush_line();
}

void MarkdownView::on(const Diagonalization& e) {
  const auto& [p, d] = e;
  // The two matrices are useful only together. If either is absent the verdict is all that is
  // written, and the return keeps the dereferences below from being reached.
  if (!p || !d) {
    write_paragraph("**", kDocumentNotDiagonalizable, "**");
    return;
  }
  write_line("");
  write_line("---");
  // The formula travels as the closing part, and the labels below as the opening part, because
  // write_paragraph leaves those two unescaped.
  write_paragraph("### ", kDocumentDiagonalizable, ": $P^{-1}AP = D$");
  write_paragraph("$P$:", "", "");
  write_matrix(*p, true);
  write_paragraph("$D$:", "", "");
  write_matrix(*d, true);
}

void MarkdownView::on(const RanksFound& e) {
  const auto& [ranks] = e;
  write_line("");
  append_tex_ranks(line_, ranks);
  flush_line();
  write_paragraph("> **", document_text_of(ranks.verdict), "**");
}

void MarkdownView::on(const SolutionFound& e) {
  const auto& [solution] = e;
  write_paragraph("### ", kDocumentSolutionHeading, "");
  write_line("");
  write_line("$$");
  // One boxed array with a single left-aligned column holds the whole solution, a row for each
  // unknown.
  write_line("\\boxed{\\begin{array}{l}");
  for (std::size_t j = 0; j < solution.size(); ++j) {
    append_unknown(line_, j, solution[j], kTex);
    if (solution[j].free) {
      line_ += "\\ \\text{";
      line_ += kDocumentFreeUnknown;
      line_ += '}';
    }
    // The break separates rows, so three unknowns get two breaks and the last row none.
    if (j + 1 < solution.size()) line_ += " \\\\[1ex]";
    flush_line();
  }
  write_line("\\end{array}}");
  write_line("$$");
}

void MarkdownView::on(const MessageShown& e) {
  const auto& [message] = e;
  write_paragraph("> **", document_text_of(message), "**");
}

void MarkdownView::on(const ResultShown& e) {
  const auto& [result, m] = e;
  write_line("");
  write_line("---");
  write_paragraph("### ", document_text_of(result), "");
  follow_result();
  write_matrix(m, true);
}

// The console's closing line has no counterpart in the Markdown document.
void MarkdownView::on(const SignOff&) {}

// Only text is escaped; before and after are written as given, so markup and math belong in them.
// For example "*", "a_b" and "*" give a blank line and then *a\_b*.
void MarkdownView::write_paragraph(std::string_view before, std::string_view text,
                                   std::string_view after) {
  write_line("");
  line_ += before;
  append_markdown_text(line_, text);
  line_ += after;
  flush_line();
}

void MarkdownView::write_matrix(const Matrix& m, bool framed) {
  write_line("");
  write_line("$$");
  // A matrix without rows becomes empty parentheses on one line. This branch closes its own $$
  // block before it returns.
  if (m.rows.empty()) {
    write_line(framed ? "\\boxed{\\left(\\;\\right)}" : "\\left(\\;\\right)");
    write_line("$$");
    return;
  }
  // One fraction anywhere widens every row break, which keeps the rows evenly spaced. The answer
  // is needed before the first break is written, hence a pass of its own; rows formatted here come
  // back from the cache in the loop below.
  bool fractions = false;
  for (const Row& row : m.rows) {
    fractions = fractions || has_tex_fraction(row_text(row, append_tex_row).text);
  }
  if (framed) line_ += "\\boxed{";
  line_ += "\\left(\\begin{array}{";
  const std::size_t columns = column_count(m);
  const std::size_t rule = rule_after(m);
  // With four columns and a rule after the third the column specification is rrr|r; with rule 0 it
  // is rrrr. The rule must not exceed the column count, because the subtraction is unsigned.
  line_.append(rule, 'r');
  if (rule > 0) line_ += '|';
  line_.append(columns - rule, 'r');
  line_ += '}';
  flush_line();
  for (std::size_t i = 0; i < m.rows.size(); ++i) {
    line_ += row_text(m.rows[i], append_tex_row).text;
    if (i + 1 < m.rows.size()) line_ += fractions ? kFractionRowBreak : " \\\\";
    flush_line();
  }
  write_line(framed ? "\\end{array}\\right)}" : "\\end{array}\\right)");
  write_line("$$");
}
