#include "views/markdown_view.h"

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

void MarkdownView::intro() { write_line("# matcalc"); }

void MarkdownView::command(Command command) { write_paragraph("## ", text_of(command), ""); }

void MarkdownView::show_matrix_read(const Matrix& m) {
  write_paragraph("*", trimmed(text_of(prompt_)), "*");
  write_matrix(m);
}

void MarkdownView::show_heading(Heading heading, const Matrix* m) {
  write_line("");
  line_ += "### ";
  if (!append_tex_math_title(line_, heading))
    append_markdown_text(line_, trimmed(text_of(heading)));
  flush_line();
  if (m) {
    write_matrix(*m);
  }
}

void MarkdownView::show_scaling(std::size_t row, const Rational& factor, const Matrix& m) {
  write_sentence(scaling_words(row), factor);
  write_matrix(m);
}

void MarkdownView::show_elimination(std::size_t changed, const Rational& factor, std::size_t pivot,
                                    const Matrix& m) {
  write_sentence(elimination_words(changed, pivot), factor);
  write_matrix(m);
}

void MarkdownView::show_exchange(std::size_t row, std::size_t other, const Matrix& m) {
  write_paragraph("", exchange_sentence(row, other), "");
  write_matrix(m);
}

void MarkdownView::show_factor_out(std::size_t row, const Rational& factor, const Matrix& m) {
  write_sentence(factor_out_words(row), factor);
  write_matrix(m);
}

void MarkdownView::show_addition(std::size_t changed, const Rational& factor, std::size_t pivot,
                                 const Matrix& m) {
  write_sentence(addition_words(changed, pivot), factor);
  write_matrix(m);
}

void MarkdownView::determinant_multiplier(const Rational& multiplier) {
  write_line("");
  line_ += '$';
  append_tex_multiplier(line_, multiplier);
  line_ += '$';
  flush_line();
}

void MarkdownView::zero_column(std::size_t column) {
  write_paragraph("> **", zero_column_sentence(column), "**");
}

void MarkdownView::determinant(const Rational& value) {
  write_line("");
  write_line("$$");
  line_ += "\\boxed{";
  append_tex_determinant(line_, value);
  line_ += '}';
  flush_line();
  write_line("$$");
}

void MarkdownView::rank(const RankLine& rank) {
  write_line("");
  line_ += '$';
  append_tex_rank(line_, rank);
  line_ += '$';
  if (rank.with_columns) line_ += ", oszlopok szama: $" + std::to_string(rank.columns) + '$';
  flush_line();
}

void MarkdownView::basis(const Basis& basis) {
  write_paragraph("**", basis_heading(basis.of), "**");
  write_line("");
  // One line each: a trailing backslash breaks the line in Markdown.
  for (std::size_t k = 0; k < basis.vectors.size(); ++k) {
    line_ += '$';
    append_tex_vector(line_, basis.of, k, basis.vectors[k]);
    line_ += "$\\";
    flush_line();
  }
  if (basis.vectors.empty()) {
    append_markdown_text(line_, zero_space_sentence(basis.of));
    line_ += '\\';
    flush_line();
  }
  if (basis.of == Basis::Of::kEigenvectors) {
    append_markdown_text(line_, dimension_sentence(basis.of, basis.vectors.size()));
  } else {
    line_ += '$';
    append_tex_dimension(line_, basis.of, basis.vectors.size());
    line_ += '$';
  }
  flush_line();
}

void MarkdownView::characteristic_polynomial(const Polynomial& p) {
  write_paragraph("", kCharacteristicHeading, "");
  write_line("");
  line_ += '$';
  append_tex_characteristic(line_, p);
  line_ += '$';
  flush_line();
}

void MarkdownView::root_split(const RootSplit& split) {
  write_line("");
  line_ += '$';
  append_tex_factors(line_, split);
  line_ += '$';
  flush_line();
}

void MarkdownView::eigenvalue(const RationalRoot& root) {
  write_line("");
  line_ += "### $\\lambda = ";
  append_tex_number(line_, root.value);
  line_ += '$';
  flush_line();
  write_paragraph("", eigenvalue_sentence(root), "");
  write_line("");
  line_ += '$';
  append_tex_shifted_matrix(line_, root.value);
  line_ += "$:";
  flush_line();
}

void MarkdownView::show_diagonalization(const Matrix* p, const Matrix* d) {
  if (!p || !d) {
    write_paragraph("**", kNotDiagonalizable, "**");
    return;
  }
  write_line("");
  write_line("---");
  write_paragraph("### diagonalizalhato: $P^{-1}AP = D$", "", "");
  write_paragraph("$P$:", "", "");
  write_matrix(*p);
  write_paragraph("$D$:", "", "");
  write_matrix(*d);
}

void MarkdownView::ranks(const Ranks& ranks) {
  write_paragraph("", ranks_sentence(ranks), "");
  write_paragraph("**", text_of(ranks.verdict), "**");
}

void MarkdownView::solution(const Solution& solution) {
  write_paragraph("### ", kSolutionHeading, "");
  write_line("");
  // One unknown a line: a trailing backslash breaks the line in Markdown.
  for (std::size_t j = 0; j < solution.size(); ++j) {
    append_markdown_text(line_, unknown_sentence(j, solution[j]));
    if (j + 1 < solution.size()) line_ += '\\';
    flush_line();
  }
}

void MarkdownView::message(Message message) {
  write_paragraph("> **", trimmed(text_of(message)), "**");
}

void MarkdownView::show_result(Result result, const Matrix& m) {
  write_line("");
  write_line("---");
  write_paragraph("### ", trimmed(text_of(result)), "");
  write_matrix(m);
}

void MarkdownView::sign_off() {}

void MarkdownView::write_paragraph(std::string_view before, std::string_view text,
                                   std::string_view after) {
  write_line("");
  line_ += before;
  append_markdown_text(line_, text);
  line_ += after;
  flush_line();
}

void MarkdownView::write_sentence(const StepWords& words, const Rational& factor) {
  write_line("");
  line_ += words.before;
  line_ += '$';
  append_tex_number(line_, factor);
  line_ += words.product ? "\\cdot{}$" : "$";
  if (!words.after.empty()) line_ += ' ';
  line_ += words.after;
  flush_line();
}

void MarkdownView::write_matrix(const Matrix& m) {
  write_line("");
  write_line("$$");
  if (m.rows.empty()) {
    write_line("\\left(\\;\\right)");
  } else {
    write_line("\\begin{pmatrix}");
    for (std::size_t i = 0; i < m.rows.size(); ++i) {
      line_ += row_text(m.rows[i], append_tex_row).text;
      if (i + 1 < m.rows.size()) line_ += " \\\\";
      flush_line();
    }
    write_line("\\end{pmatrix}");
  }
  write_line("$$");
}
