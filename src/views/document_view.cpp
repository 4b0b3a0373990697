/*
 * Turns the events of a run into a written document, one on() handler for each kind of event. A
 * handler collects text in line_ and math in body_, and markup_ supplies the syntax of the target
 * format and writes the result through lines_. Blocks are built between a begin and an end call,
 * and matrices go through write_matrix, which remembers the rows so that a later stage can refer
 * to the matrix above. The handlers share state: CommandChosen resets it and has to come before a
 * command's steps, and in_eigenvalue_ moves headings one level down until Diagonalization clears
 * it.
 */
#include "views/document_view.h"

#include "polynomial/real_roots.h"
#include "rational/rational_text.h"
#include "words/eigen_words.h"

#include <algorithm>
#include <string>

#include "commands/catalogue.h"
#include "elimination/linear_system.h"
#include "views/page_layout.h"
#include "views/tex.h"
#include "views/tex_math.h"
#include "words/check_words.h"
#include "words/event_words.h"
#include "words/polynomial_words.h"
#include "words/result_words.h"
#include "words/step_words.h"

void DocumentView::on(const Intro&) {
  markup_.begin(lines_);
  // on(SignOff) reads this flag at the end: if it is still false, the document gets the title
  // "matcalc", so it has to start out false for every document.
  page_.written = false;
}

void DocumentView::on(const CommandChosen& e) {
  const Command command = e.command;
  // Kept because the steps arrive without their route; show_step needs it for both the label and
  // the sentence of a step.
  route_ = e.route;
  follow_command(command);
  // A command that ends without a Diagonalization event leaves this flag set. Without the reset,
  // the next command's headings would be put on level 2 and its result would be taken for a stage
  // of an eigenvalue.
  in_eigenvalue_ = false;
  steps_named_ = false;
  heading(0, entry_of(command).document);
}

// The words over the matrix come from prompt_, which the base stores when PromptShown arrives. The
// prompt therefore has to come before its matrix, or the words of an earlier prompt would stand
// above it.
void DocumentView::on(const MatrixRead& e) {
  const auto& [m] = e;
  // A checked step's matrix is shown with its verdict.
  if (prompt_ == Prompt::kStepMatrix) return;
  paragraph(Markup::Style::kEmphasis, document_text_of(prompt_));
  write_matrix(m, false);
}

namespace {

bool has_fraction(const Matrix& m) {
  for (const Row& row : m.rows) {
    for (const Rational& x : row) {
      if (!is_whole(x)) return true;
    }
  }
  return false;
}

// The headings of a form reached, rather than of a phase that starts.
bool is_reached(Heading heading) {
  return heading == Heading::kDiagonalReached || heading == Heading::kEchelonReached ||
         heading == Heading::kTriangularReached;
}

}  // namespace

void DocumentView::on(const HeadingShown& e) {
  const auto& [heading, m] = e;
  // Has to run before shown_above, which compares rule_after(*m) with the rule last drawn. On
  // kWidened this call sets widened_, so a matrix of 2 rows and 4 columns gets its rule after
  // column 2 and does not pass for the same entries shown without a rule.
  follow_heading(heading);
  // An eigenvalue's stages are parts of its section.
  const int level = in_eigenvalue_ ? 2 : 1;
  // The matrix a stage starts from or reaches is not shown again right
  // under the same matrix: a stage reached says that it is the one above.
  const bool above = m && shown_above(*m);
  begin_heading(level);
  // The words are the fallback: they are written when append_tex_math_title returns false, which
  // means that it has no title in math for this heading.
  if (!append_tex_math_title(line_, heading)) markup_.append_text(line_, document_text_of(heading));
  if (above && is_reached(heading))
    markup_.append_text(line_, std::string(" (") + kDocumentPreviousMatrix + ")");
  end_heading(level);
  // m is null for a stage that shows no matrix. above is then false as well, so the pointer has to
  // be tested again here.
  if (m && !above) write_matrix(*m, false);
}

// A document shows every step alike, also those the console shows only
// with --all-steps: its reader has no console.
template <typename M>
void DocumentView::show_step(const RowOperation& op, bool /*console*/, const M& m) {
  // Taken before markup_.piece is looked at, because taking the title also clears it. A piece
  // drops the title for good, and it cannot turn up above a later step.
  const char* title = take_phase_title();
  if (title && !markup_.piece) heading(2, title);
  // The first step of a document says what its steps are.
  if (!steps_named_ && !markup_.piece) {
    end_step_line(page_, markup_, lines_);
    paragraph(Markup::Style::kEmphasis, kDocumentElementaryOperations);
  }
  steps_named_ = true;
  // The unit is opened before any text of the step, since it holds both the sentence and the
  // matrix. A markup that sets steps side by side needs the width of m at this point, although the
  // matrix itself is written last.
  open_unit_for(m);
  const Markup::Span& strong = markup_.styles[static_cast<int>(Markup::Style::kStrong)];
  begin_paragraph();
  line_ += strong.open;
  markup_.append_text(line_, document_step_label(route_, op));
  line_ += ':';
  line_ += strong.close;
  line_ += ' ';
  fill_document_step_sentence(route_, op, step_sentence_);
  write_step_sentence(step_sentence_);
  line_ += ": ";
  // write_step_sentence uses body_ as scratch space for the numbers in the sentence. The operation
  // can therefore be built only once the sentence is complete in line_; built earlier, it would be
  // overwritten.
  body_.clear();
  const std::size_t width = append_operation(body_, op, kTexMath);
  markup_.append_inline_math(lines_, body_, width);
  end_paragraph();
  write_matrix(m, false);
}

void DocumentView::write_step_sentence(const StepSentence& sentence) {
  for (const SentencePiece& piece : sentence) {
    if (!is_number(piece)) {
      markup_.append_text(line_, piece.text);
      continue;
    }
    // Within the sentence a fraction is as high as the text around it.
    body_.clear();
    append_piece(body_, piece, kTexTextMath);
    append_math(body_);
  }
}

// The base's steps come here from other units.
template void DocumentView::show_step(const RowOperation& op, bool, const Matrix& m);
template void DocumentView::show_step(const RowOperation& op, bool, const QuadraticMatrix& m);

void DocumentView::on(const DeterminantMultiplier& e) {
  const auto& [multiplier] = e;
  body_.clear();
  const std::size_t width = append_multiplier(body_, multiplier, kDocumentAboveMatrix, kTexMath);
  begin_paragraph();
  markup_.append_inline_math(lines_, body_, width);
  end_paragraph();
  // Closed after the paragraph, so that the multiplier is written before the unit ends.
  close_unit(page_, markup_, lines_);
}

void DocumentView::on(const ZeroColumn& e) {
  const auto& [column] = e;
  paragraph(Markup::Style::kNotice, document_zero_column_sentence(column));
}

void DocumentView::on(const DeterminantValue& e) {
  const auto& [value] = e;
  body_.clear();
  const std::size_t width = append_determinant(body_, value, kTexMath);
  markup_.write_display(lines_, body_, width);
}

void DocumentView::on(const RankFound& e) {
  const auto& [rank] = e;
  begin_paragraph();
  body_.clear();
  append_rank(body_, rank, kTexMath);
  append_breaking_math(body_);
  if (rank.with_columns) {
    line_ += ", ";
    markup_.append_text(line_, kDocumentColumns);
    line_ += ": $";
    line_ += std::to_string(rank.columns);
    line_ += '$';
  }
  end_paragraph();
}

void DocumentView::on(const BasisFound& e) {
  const auto& [basis] = e;
  // The heading and the first vector at least (a line of text each).
  keep_room(markup_, lines_, 3, 0, 0);
  paragraph(Markup::Style::kStrong, document_basis_heading(basis.of), ":");
  begin_lines();
  for (std::size_t k = 0; k < basis.dimension; ++k) {
    const Row v = basis.vector(k);
    body_.clear();
    append_vector(body_, basis.of, k, v, kTexMath);
    append_breaking_math(body_);
    // A vector of the image is left as it is. For the kernel and the eigenvectors any nonzero
    // multiple serves as well, so a vector with fractions also gets a form in whole numbers: (1/2,
    // 1) has the multiple (1, 2).
    if (basis.of != Basis::Of::kImage && !is_whole_row(v)) {
      const WholeMultiple multiple = whole_multiple(v);
      append_whole(multiple.factor, [&](std::string& math) {
        append_vector(math, e.basis.of, k, multiple.vector, kTexMath);
      });
    }
    // No vector is the last line of the group, because the geometric multiplicity or the dimension
    // still follows and ends it with true.
    end_group_line(false);
  }
  // With dimension 0 the loop has written nothing, and this sentence takes the place of the
  // vectors. The dimension is still given below, as 0.
  if (basis.dimension == 0) {
    markup_.append_text(line_, document_zero_space_sentence(basis.of));
    end_group_line(false);
  }
  if (basis.of == Basis::Of::kEigenvectors) {
    markup_.append_text(line_, kDocumentGeometricMultiplicity);
    line_ += ": $";
    line_ += std::to_string(basis.dimension);
    line_ += '$';
  } else {
    line_ += '$';
    append_dimension(line_, basis.of, basis.dimension, kTexMath);
    line_ += '$';
  }
  end_group_line(true);
}

namespace {

// Counts from 1, so index 1 becomes "2." with its article. The article is chosen from the number
// because the Hungarian a or az depends on the sound that follows.
std::string document_ordinal(std::size_t index) {
  const std::string number = std::to_string(index + 1);
  return std::string(article(number)) + ' ' + number + '.';
}

}  // namespace

void DocumentView::append_math(const std::string& math) {
  markup_.append_inline_math(lines_, math, visible_width(math));
}

void DocumentView::math_paragraph(std::string_view text, const std::string& math,
                                  std::string_view after) {
  begin_paragraph();
  markup_.append_text(line_, text);
  append_math(math);
  markup_.append_text(line_, after);
  end_paragraph();
}

void DocumentView::on(const CharacteristicMatrix& e) {
  const std::string matrix = tex_matrix(e.m, "pmatrix");
  characteristic_rows_ = e.m.size();
  characteristic_fractions_ = has_tex_fraction(matrix);
  keep_room(markup_, lines_, 2, characteristic_rows_,
            formula_row_tenths(characteristic_fractions_));
  paragraph(Markup::Style::kPlain, kDocumentCharacteristicHeading, ":");
  math_paragraph("", "tI - A = " + matrix, "");
}

// lead stands before the formulas of this level: "p(t) = " for the whole determinant, nothing for
// a minor. An expansion calls this method again for each of its minors, and the recursion ends at
// the kinds kSingle and kTwoByTwo, which are written as one formula.
void DocumentView::write_work(const DeterminantWork& work, const std::string& lead) {
  const PolynomialMatrix& m = work.m;
  // Inline math breaks after a sign or an equals sign; only a determinant
  // cannot break, so only its width may call for a smaller type.
  const std::size_t width = determinant_width(m);
  const std::string determinant = tex_determinant(m);
  switch (work.kind) {
    case DeterminantWork::Kind::kSingle:
      // A width of 0 asks for no smaller type: there is no determinant in this formula, and a
      // polynomial can break at its signs.
      write_formula(lead + tex_polynomial(work.value), 0);
      return;
    case DeterminantWork::Kind::kTwoByTwo:
      // The main diagonal's product minus the other one's. For A with the rows 1, 2 and 3, 4 the
      // entries of tI - A are t - 1, -2, -3 and t - 4, so the line multiplies t - 1 by t - 4,
      // subtracts the product of -2 and -3, and ends in t^2 - 5t - 2.
      write_formula(lead + determinant + " = " + tex_factor(m[0][0]) + tex_factor(m[1][1]) + " - " +
                        tex_factor(m[0][1]) + tex_factor(m[1][0]) + " = " +
                        tex_polynomial(work.value),
                    width);
      return;
    case DeterminantWork::Kind::kExpansion:
      break;
  }
  keep_room(markup_, lines_, 2, m.size(), formula_row_tenths(has_tex_fraction(determinant)));
  paragraph(Markup::Style::kEmphasis,
            std::string(kDocumentExpansion) + ' ' + document_ordinal(work.line) + ' ' +
                (work.along_row ? kDocumentAlongRow : kDocumentAlongColumn) + ':');
  // First the terms with their minors as determinants, then each minor
  // worked out, then the terms with the minors' values.
  std::string terms = lead + determinant + " =";
  std::string values = lead + determinant + " =";
  for (const DeterminantWork::Term& term : work.terms) {
    // This is the sign of the term in the expansion. An entry's own minus stays inside its factor,
    // so the two are not merged. The first term gets its sign too, and the line starts with "= + "
    // or "= - ".
    const std::string sign = term.sign > 0 ? " + " : " - ";
    terms += sign + tex_factor(term.entry) + " \\cdot " + tex_determinant(term.minor->m);
    values += sign + tex_factor(term.entry) + " \\cdot " + tex_factor(term.minor->value);
  }
  // An expansion without terms is an empty sum. The 0 keeps both lines complete equations.
  if (work.terms.empty()) {
    terms += " 0";
    values += " 0";
  }
  write_formula(terms, width);
  for (const DeterminantWork::Term& term : work.terms) {
    const PolynomialMatrix& minor = term.minor->m;
    // A minor that is expanded in turn has its heading between this line
    // and its determinant.
    const std::size_t heading = term.minor->kind == DeterminantWork::Kind::kExpansion ? 1 : 0;
    keep_room(markup_, lines_, 2 + heading, minor.size(),
              formula_row_tenths(has_tex_fraction(tex_determinant(minor))));
    begin_paragraph();
    markup_.append_text(line_, std::string(kDocumentSign) + " ");
    append_math(term.sign > 0 ? "+" : "-");
    markup_.append_text(line_, std::string(", ") + kDocumentEntry + " ");
    append_math(tex_polynomial(term.entry));
    markup_.append_text(line_, std::string(", ") + kDocumentMinor + " (" +
                                   document_ordinal(term.row) + ' ' + kDocumentRowWithout + ' ' +
                                   document_ordinal(term.column) + ' ' + kDocumentColumnWithout +
                                   "):");
    end_paragraph();
    write_work(*term.minor, "");
  }
  write_formula(values + " = " + tex_polynomial(work.value), width);
}

// For a formula that holds something unbreakable: width is that of the widest such part, not of
// the whole formula. breaking_formula is the counterpart for math in which only a long number can
// be too wide.
void DocumentView::write_formula(const std::string& math, std::size_t width) {
  begin_paragraph();
  markup_.append_inline_math(lines_, math, width);
  end_paragraph();
}

void DocumentView::breaking_formula(std::string_view math) {
  begin_paragraph();
  append_breaking_math(math);
  end_paragraph();
}

void DocumentView::append_breaking_math(std::string_view math) {
  // Inline math breaks after a sign; only a number cannot break.
  line_ += '$';
  if (!markup_.append_long_number) {
    line_ += math;
  } else {
    for (std::size_t k = 0; k < math.size();) {
      std::size_t width = 0;
      const std::size_t end = number_end(math, k, width);
      // No number starts at k, so one character is copied as it stands. Moving k on here is what
      // keeps the loop going, since end has not advanced.
      if (end == k) {
        line_ += math[k++];
        continue;
      }
      markup_.append_long_number(line_, math.substr(k, end - k), width);
      k = end;
    }
  }
  line_ += '$';
}

void DocumentView::on(const DeterminantWorked& e) { write_work(e.work, "p(t) = "); }

void DocumentView::on(const PolynomialFound& e) {
  if (!e.derived) paragraph(Markup::Style::kEmphasis, kDocumentWithoutExpansion);
  body_.clear();
  append_characteristic(body_, e.p, kTexMath);
  breaking_formula(body_);
  // Coefficients are stored from the lowest power up, so the first one is p(0). The zero
  // polynomial has an empty list, for which front() would be undefined, and 0/1 is used instead.
  // For t^2 - 5t - 2 the value is -2, which is det(A) because n is even.
  const Rational at_zero =
      e.p.coefficients.empty() ? Rational{0, 1, true} : e.p.coefficients.front();
  // For n = 1 the coefficient of t^(n-1) is the constant term, which the check of p(0) below
  // covers already: for A = (a) both are -a. For n = 2 the power is written as t, from n = 3 on
  // with its exponent, as in t^{2}.
  if (e.n > 1) {
    begin_paragraph();
    markup_.append_text(line_, std::string(kDocumentCheck) + ": ");
    append_math(e.n == 2 ? std::string("t") : "t^{" + std::to_string(e.n - 1) + "}");
    markup_.append_text(line_, std::string(" ") + kDocumentCoefficientOf + " ");
    append_math("-\\operatorname{tr}(A) = " + tex_number(e.minus_trace));
    end_paragraph();
  }
  math_paragraph(std::string(kDocumentCheck) + ": ",
                 "p(0) = (-1)^{n} \\det(A) = " + tex_number(at_zero), "");
}

void DocumentView::on(const RootSearchBegun& e) {
  const RootSearch& search = e.search;
  if (search.integer_multiple) {
    math_paragraph(std::string(kDocumentIntegerMultiple) + ": ",
                   "P(t) = " + tex_polynomial(*search.integer_multiple), "");
  }
  // The power of t is divided out before the search, because with a constant term of 0 every
  // number would divide it. For t^3 - 4t^2 the multiplicity is 2 and Q(t) = t - 4. The numerator
  // is P where the fractions were cleared first, otherwise p.
  if (search.zero_multiplicity > 0) {
    begin_paragraph();
    append_math("t = 0");
    markup_.append_text(line_, std::string(" ") + kDocumentZeroRoot + ": ");
    append_math(std::to_string(search.zero_multiplicity));
    end_paragraph();
    const std::string power = search.zero_multiplicity == 1
                                  ? std::string("t")
                                  : "t^{" + std::to_string(search.zero_multiplicity) + "}";
    math_paragraph("",
                   std::string("Q(t) = \\frac{") + (search.integer_multiple ? 'P' : 'p') + "(t)}{" +
                       power + "} = " + tex_polynomial(search.searched),
                   "");
  }
  if (!search.candidates) return;
  const RootCandidates& c = *search.candidates;
  begin_paragraph();
  markup_.append_text(line_, std::string(kDocumentCandidates) + ": ");
  // The list holds the positive candidates, and each is written with both signs: 1, 2, 3 and 6 for
  // a constant term of 6 and a leading coefficient of 1.
  if (!c.positive.empty()) {
    std::string math;
    for (std::size_t k = 0; k < c.positive.size(); ++k) {
      if (k > 0) math += ",\\ ";
      math += "\\pm " + tex_number(c.positive[k]);
    }
    append_math(math);
  } else {
    // Without a list, the candidates are described by the rational root theorem: the numerator
    // divides the constant term and the denominator divides the leading coefficient. This p is a
    // numerator, not the polynomial. The count follows, with "at least" words before it when it is
    // not exact.
    append_math("\\pm\\frac{p}{q}");
    markup_.append_text(line_, std::string(", ") + kDocumentCandidatesWhere + " ");
    append_math("p \\mid " + to_string(c.constant) + ",\\ q \\mid " + to_string(c.leading));
    markup_.append_text(line_, " (" + std::string(c.exact ? "" : kDocumentAtLeast) +
                                   (c.exact ? "" : " ") + to_string(c.count) + " " +
                                   kDocumentCandidateCount + ")");
  }
  end_paragraph();
}

void DocumentView::on(const RootDivided& e) {
  const HornerScheme& scheme = e.division.scheme;
  keep_room(markup_, lines_, 5, 0, 0);  // the line and the scheme's three rows
  math_paragraph(std::string(kDocumentHorner) + ", ", "t = " + tex_number(scheme.x), ":");
  // One column for the root, a vertical line, then one column for each coefficient, so
  // scheme.values may not be longer than scheme.coefficients. Dividing t^2 - 5t + 6 by the root 2
  // sets 1, -5, 6 above the line and 2 with 1, -3, 0 below it; the last 0 is the remainder.
  std::string table = "\\begin{array}{r|" + std::string(scheme.coefficients.size(), 'r') + "} & ";
  for (std::size_t k = 0; k < scheme.coefficients.size(); ++k) {
    if (k > 0) table += " & ";
    table += tex_number(scheme.coefficients[k]);
  }
  table += " \\\\ \\hline " + tex_number(scheme.x);
  for (const Rational& v : scheme.values) table += " & " + tex_number(v);
  table += "\\end{array}";
  math_paragraph("", table, "");
  std::string product = std::string(1, e.name) + "(t) = ";
  const Polynomial& q = e.division.quotient;
  // A constant quotient is a plain number and goes in front of the root factors, or is left out
  // when it is 1. Any other quotient comes last, as a factor of its own: dividing 2t^2 - 8t + 6 by
  // both its roots leaves 2 in front of the factors t - 1 and t - 3.
  const bool constant = q.coefficients.size() == 1;
  if (constant && !(q.coefficients.front() == Rational{1, 1, true}))
    product += tex_number(q.coefficients.front()) + " \\cdot ";
  for (const Rational& r : e.division.roots) {
    Polynomial linear;
    // Lowest power first, so this is t - r: the root 1/2 gives the coefficients -1/2 and 1.
    linear.coefficients = {rational_negate(r), Rational{1, 1, true}};
    trim(linear);
    product += tex_factor(linear);
  }
  if (!constant) product += tex_factor(q);
  math_paragraph("", product, "");
}

void DocumentView::on(const LeftoverLooked& e) {
  const LeftoverFactor& leftover = e.leftover;
  const std::string f = tex_polynomial(leftover.factor);
  // The article depends on how the factor is read, so it is chosen from the plain text and not
  // from TeX, which may begin with a command. Both a and az start with the same letter, and
  // overwriting it with A gives the capital for the start of the sentence.
  std::string art = article(polynomial_text(leftover.factor));
  art[0] = 'A';
  begin_paragraph();
  markup_.append_text(line_, art + " ");
  append_math(f);
  if (!leftover.discriminant) {
    markup_.append_text(line_, std::string(" ") + kDocumentNoRationalRoot + ": ");
    append_math(std::to_string(leftover.real_roots));
    end_paragraph();
    if (leftover.approximations.empty()) return;
    // Hungarian writes a decimal comma, so the values are parted by
    // semicolons.
    begin_paragraph();
    markup_.append_text(line_, art + " ");
    append_math(f);
    markup_.append_text(line_, std::string(" ") +
                                   (leftover.approximations.size() == 1 ? kDocumentRealRootAbout
                                                                        : kDocumentRealRootsAbout) +
                                   ": ");
    const std::vector<AlikeRun> runs = alike_runs(leftover.approximations);
    auto run = runs.begin();
    for (std::size_t k = 0; k < leftover.approximations.size(); ++k) {
      if (k > 0) markup_.append_text(line_, "; ");
      std::string value = decimal_text(leftover.approximations[k], kRootPlaces);
      // The braces keep TeX from putting a space after the comma, as it does after punctuation in
      // math: 0.303426 becomes 0{,}303426. The value has to contain a point, because replace
      // throws when find returns npos.
      value.replace(value.find('.'), 1, "{,}");
      append_math(value);
      // The note about values that look alike stands after the last value of its run: a run with
      // first = 1 and count = 2 gets it at k = 2. A single iterator is enough only if the runs are
      // in rising order and do not overlap.
      if (run != runs.end() && k + 1 == run->first + run->count) {
        markup_.append_text(line_, " (" + document_alike_roots(run->count) + ')');
        ++run;
      }
    }
    end_paragraph();
    return;
  }
  const Rational& d = *leftover.discriminant;
  // A leftover with a discriminant also has to carry its quadratic roots, and its factor has to be
  // of degree 2: coefficients 2 and 1 are read below without a check.
  const QuadraticRoots& roots = *leftover.quadratic;
  markup_.append_text(line_, std::string(" ") + kDocumentDiscriminant + ": ");
  std::string discriminant;
  append_discriminant(discriminant, d, roots, kTexMath);
  append_math(discriminant);
  end_paragraph();
  std::string formula;
  append_quadratic_formula(formula, leftover.factor.coefficients[2],
                           leftover.factor.coefficients[1], roots, kTexMath);
  const bool real = sign(d.numerator) > 0;
  math_paragraph(std::string(real ? kDocumentTwoRealRoots : kDocumentTwoComplexRoots) + ": ",
                 formula, "");
  if (!roots.simplest) not_simplest_paragraph(roots.unsplit);
}

void DocumentView::not_simplest_paragraph(const Integer& unsplit) {
  const std::string sentence = document_not_simplest(unsplit);
  const std::string number = to_string(unsplit);
  // The sentence is cut at the last place where the number stands, so that the digits can be set
  // as math between two stretches of ordinary text.
  const std::size_t at = sentence.rfind(number);
  // Where the markup boxes long numbers, the number is math, so that a long
  // one is scaled to the line like any other.
  if (!markup_.append_long_number || at == std::string::npos) {
    paragraph(Markup::Style::kPlain, sentence);
    return;
  }
  begin_paragraph();
  markup_.append_text(line_, sentence.substr(0, at));
  append_breaking_math(number);
  markup_.append_text(line_, sentence.substr(at + number.size()));
  end_paragraph();
}

void DocumentView::on(const FreeUnknowns& e) {
  std::string system = "A";
  if (e.shift && !is_zero(*e.shift)) {
    system = "(";
    append_shifted_matrix(system, *e.shift, kTexMath);
    system += ')';
  }
  begin_paragraph();
  markup_.append_text(line_, "Az ");
  append_math(system + "x = 0");
  if (e.columns.empty()) {
    markup_.append_text(line_, std::string(" ") + kDocumentNoFreeUnknown);
  } else {
    markup_.append_text(line_, std::string(" ") + kDocumentFreeUnknowns + ": ");
    std::string names;
    for (std::size_t k = 0; k < e.columns.size(); ++k) {
      if (k > 0) names += ", ";
      append_unknown_name(names, e.columns[k], kTexMath);
    }
    append_math(names);
  }
  end_paragraph();
}

void DocumentView::on(const RootsSplit& e) {
  const auto& [split, console] = e;
  // Unlike show_step, which ignores its console flag, this handler leaves the factors out of the
  // document when the flag is false.
  if (!console) return;
  body_.clear();
  append_factors(body_, split, kTexMath);
  breaking_formula(body_);
}

void DocumentView::on(const RestFactored& e) {
  begin_paragraph();
  markup_.append_text(line_, std::string(kDocumentFactorStep) + ": ");
  std::string step;
  append_factor_step(step, e.step.polynomial, e.step.factors, kTexMath);
  append_math(step);
  end_paragraph();
}

void DocumentView::eigenvalue_heading(const std::string& value, std::size_t multiplicity,
                                      bool worked) {
  // From here until Diagonalization or the next command, on(HeadingShown) writes its headings on
  // level 2 and on(ResultShown) treats a result as a stage of this section.
  in_eigenvalue_ = true;
  // The heading, its two lines, the phase's heading (nine lines' height
  // with their spaces) and A - l*I; for a conjugate, the heading, its line,
  // the line that says so and a vector (eight lines).
  if (worked) {
    keep_room(markup_, lines_, 9, characteristic_rows_,
              matrix_row_tenths(characteristic_fractions_));
  } else {
    keep_room(markup_, lines_, 8, 0, 0);
  }
  begin_heading(1);
  append_breaking_math("\\lambda = " + value);
  end_heading(1);
  begin_paragraph();
  markup_.append_text(line_, kDocumentAlgebraicMultiplicity);
  line_ += ": $";
  line_ += std::to_string(multiplicity);
  line_ += '$';
  end_paragraph();
}

void DocumentView::on(const EigenvalueFound& e) {
  const auto& [root] = e;
  std::string value;
  append_number(value, root.value, kTexMath);
  eigenvalue_heading(value, root.multiplicity, true);
  begin_paragraph();
  body_.clear();
  append_shifted_matrix(body_, root.value, kTexMath);
  append_breaking_math(body_);
  // The paragraph ends in a colon because it introduces the matrix A - l*I, which comes with a
  // later event.
  line_ += ':';
  end_paragraph();
}

void DocumentView::on(const FieldEigenvalueFound& e) {
  const auto& [value, multiplicity, conjugate] = e;
  std::string math;
  append_quadratic(math, value, kTexMath);
  // A conjugate eigenvalue is not worked out. For a rational matrix, conjugating Av = lv shows
  // that the conjugate of v belongs to the conjugate of l, so the vectors follow from those of the
  // partner. Its section has no reduction, and less room is kept for it.
  eigenvalue_heading(math, multiplicity, !conjugate);
  if (conjugate) return;
  begin_paragraph();
  body_.clear();
  append_shifted_matrix(body_, value, kTexMath);
  append_breaking_math(body_);
  line_ += ':';
  end_paragraph();
}

void DocumentView::on(const FieldHeadingShown& e) {
  const auto& [heading, m] = e;
  follow_heading(heading);
  const bool above = shown_above(m);
  begin_heading(2);
  markup_.append_text(line_, document_text_of(heading));
  if (above && is_reached(heading))
    markup_.append_text(line_, std::string(" (") + kDocumentPreviousMatrix + ")");
  end_heading(2);
  if (!above) write_matrix(m, false);
}

void DocumentView::on(const FieldResultShown& e) {
  if (shown_above(e.m)) {
    heading(2, std::string(kDocumentReducedForm) + " (" + kDocumentPreviousMatrix + ")");
  } else {
    heading(2, kDocumentReducedForm);
    write_matrix(e.m, false);
  }
}

template <typename Append>
void DocumentView::append_whole(const Rational& factor, Append append) {
  markup_.append_text(line_, std::string(", ") + kDocumentInWholeNumbers + ": ");
  body_.clear();
  // The factor stands directly before what append writes, within the same formula, and a factor of
  // one is left out. body_ is overwritten here, so a caller has to have moved its own formula into
  // line_ before it calls.
  if (!is_exactly_one(factor)) append_number(body_, factor, kTexMath);
  append(body_);
  append_breaking_math(body_);
}

// append(k) writes the k-th vector into line_ and leaves the line open, as it is ended here. The
// vectors form a basis of the eigenspace, so their number is the geometric multiplicity given in
// the last line.
template <typename Each>
void DocumentView::eigenvector_lines(std::size_t dimension, Each&& append) {
  begin_lines();
  for (std::size_t k = 0; k < dimension; ++k) {
    append(k);
    end_group_line(false);
  }
  markup_.append_text(line_, kDocumentGeometricMultiplicity);
  line_ += ": $";
  line_ += std::to_string(dimension);
  line_ += '$';
  end_group_line(true);
}

void DocumentView::on(const FieldBasisFound& e) {
  const auto& [value, vectors, conjugates] = e;
  keep_room(markup_, lines_, 3, 0, 0);
  if (conjugates) {
    // Put together by hand instead of through paragraph(), because the bold heading has math in
    // its middle, and append_breaking_math has to see the numbers in it.
    begin_paragraph();
    line_ += markup_.styles[static_cast<int>(Markup::Style::kStrong)].open;
    markup_.append_text(line_, "A ");
    body_.clear();
    append_quadratic(body_, value, kTexMath);
    append_breaking_math(body_);
    line_ += ' ';
    markup_.append_text(line_, kDocumentConjugates);
    line_ += ':';
    line_ += markup_.styles[static_cast<int>(Markup::Style::kStrong)].close;
    end_paragraph();
  } else {
    paragraph(Markup::Style::kStrong, document_basis_heading(Basis::Of::kEigenvectors), ":");
  }
  eigenvector_lines(vectors.size(), [&](std::size_t k) {
    // Read through e and not through the structured binding, since capturing a binding in a lambda
    // is not accepted by every compiler.
    const QuadraticRow& v = e.vectors[k];
    body_.clear();
    append_vector(body_, k, v, kTexMath);
    append_breaking_math(body_);
    if (is_whole_row(v)) return;
    const QuadraticWholeMultiple multiple = whole_multiple(v);
    append_whole(multiple.factor,
                 [&](std::string& math) { append_vector(math, k, multiple.vector, kTexMath); });
  });
}

void DocumentView::on(const Diagonalization& e) {
  const auto& [verdict, p, d, field_p, field_d] = e;
  in_eigenvalue_ = false;
  // Tested first, since a matrix that is diagonalizable only over a quadratic field may come
  // without p and d. The next test would then report it as not diagonalizable.
  if (field_p && field_d) {
    paragraph(Markup::Style::kStrong, kDocumentNotAllRational);
    write_rule();
    // Room is reckoned with the taller rows of fractions without looking at the entries; the
    // rational case below asks has_fraction first.
    keep_room(markup_, lines_, 4, field_p->rows.size(), matrix_row_tenths(true));
    heading(1, document_field_verdict(verdict.over), ": $P^{-1}AP = D$");
    paragraph(Markup::Style::kPlain, "", "$P$:");
    write_matrix(*field_p, true);
    keep_room(markup_, lines_, 2, field_d->rows.size(), matrix_row_tenths(true));
    paragraph(Markup::Style::kPlain, "", "$D$:");
    write_matrix(*field_d, true);
    return;
  }
  if (!p || !d) {
    // One sentence for each eigenvalue with too few eigenvectors. The matrix with the rows 1, 1
    // and 0, 1 has the eigenvalue 1 with geometric multiplicity 1 and algebraic multiplicity 2.
    for (const Defect& defect : verdict.defects) {
      begin_paragraph();
      markup_.append_text(line_, std::string(kDocumentNotDiagonalizable) + ": a ");
      std::string value;
      append_quadratic(value, defect.eigenvalue, kTexMath);
      append_math("\\lambda = " + value);
      markup_.append_text(line_, std::string(" ") + kDocumentDefect + " ");
      append_math(std::to_string(defect.geometric));
      markup_.append_text(line_, std::string(", ") + kDocumentAlgebraicMultiplicityOf + " ");
      append_math(std::to_string(defect.algebraic));
      end_paragraph();
    }
    // No eigenvalue lacks vectors, yet there are no matrices to show: the eigenvalues are not all
    // rational, and the verdict over the larger field is given in words.
    if (verdict.defects.empty()) {
      paragraph(Markup::Style::kStrong, kDocumentNotAllRational);
      paragraph(Markup::Style::kStrong, document_field_verdict(verdict.over));
    }
    return;
  }
  write_rule();
  keep_room(markup_, lines_, 4, p->rows.size(), matrix_row_tenths(has_fraction(*p)));
  heading(1, kDocumentDiagonalizable, ": $P^{-1}AP = D$");
  paragraph(Markup::Style::kPlain, "", "$P$:");
  write_matrix(*p, true);
  keep_room(markup_, lines_, 2, d->rows.size(), matrix_row_tenths(has_fraction(*d)));
  paragraph(Markup::Style::kPlain, "", "$D$:");
  write_matrix(*d, true);
}

void DocumentView::on(const RanksFound& e) {
  const auto& [ranks] = e;
  begin_paragraph();
  append_tex_ranks(line_, ranks);
  end_paragraph();
  paragraph(Markup::Style::kVerdict, document_text_of(ranks.verdict));
}

void DocumentView::on(const SolutionFound& e) {
  const auto& [solution] = e;
  heading(1, kDocumentSolutionHeading);
  // One framed column of equations, scaled down to the line where it is
  // wider; a free unknown's words are text inside the math.
  body_ = "\\begin{array}{l}\n";
  std::size_t width = 0;
  for (std::size_t j = 0; j < solution.size(); ++j) {
    const std::size_t start = body_.size();
    append_unknown(body_, j, solution[j], kTexMath);
    if (solution[j].free) {
      body_ += "\\ \\text{";
      body_ += kDocumentFreeUnknown;
      body_ += '}';
    }
    // The equations stand below one another, so the widest one decides. Its width is counted in
    // characters of TeX source, including the words for a free unknown.
    width = std::max(width, body_.size() - start);
    body_ += j + 1 < solution.size() ? " \\\\[1ex]\n" : "\n";
  }
  body_ += "\\end{array}";
  markup_.write_display(lines_, body_, width);
  const VectorForm form = vector_form(solution);
  // Without a free unknown there is a single solution, and the equations above have stated it in
  // full.
  if (form.directions.empty()) return;
  // The free unknowns as parameters: a column vector each, as in class.
  paragraph(Markup::Style::kPlain, std::string(kDocumentVectorForm) + ":");
  body_.clear();
  append_vector_form(body_, form, kTexMath);
  // A column is as wide as its widest entry; the vectors stand side by side.
  std::string scratch;
  const auto widest = [&](const Row& row) {
    std::size_t w = 0;
    for (const Rational& x : row) w = std::max(w, append_number(scratch, x, kTexMath));
    return w + 3;
  };
  // The widths add up because the columns stand side by side. With a widest entry of 4 in the
  // particular solution and of 2 in one direction, the form is 4 + 3 for the first and 2 + 3 + 3
  // for the second, 15 in all.
  std::size_t form_width = widest(form.particular);
  for (const auto& direction : form.directions) form_width += widest(direction.second) + 3;
  markup_.write_display(lines_, body_, form_width);
}

void DocumentView::on(const MessageShown& e) {
  const auto& [message] = e;
  paragraph(Markup::Style::kNotice, document_text_of(message));
}

void DocumentView::on(const ResultShown& e) {
  const auto& [result, m] = e;
  // The reduced form of A - l*I is a stage of the eigenvalue's work, not a
  // result of the exercise.
  if (in_eigenvalue_) {
    if (shown_above(m)) {
      heading(2, std::string(kDocumentReducedForm) + " (" + kDocumentPreviousMatrix + ")");
    } else {
      heading(2, kDocumentReducedForm);
      write_matrix(m, false);
    }
    return;
  }
  write_rule();
  heading(1, document_text_of(result));
  // Has to come before write_matrix, which asks rule_after for the vertical rule. With widened_
  // still set, a result of 2 rows and 4 columns would be split after column 2 like [A | I].
  follow_result();
  write_matrix(m, true);
}

void DocumentView::on(const StepChecked& e) {
  const auto& [step, check, m] = e;
  const StepCheck::Verdict verdict = check.verdict;
  heading(1, document_step_verdict_line(step, verdict),
          verdict == StepCheck::Verdict::kCorrect       ? " $\\checkmark$"
          : verdict == StepCheck::Verdict::kWrong       ? " $\\times$"
          : verdict == StepCheck::Verdict::kLikelyWrong ? " $(\\times)$"
                                                        : "");
  // The heading stays with what follows it; the lines and the matrix are
  // one unit.
  open_unit(page_, markup_, lines_);
  write_check_lines(check);
  write_checked_matrix(m, check);
}

void DocumentView::on(const ChainChecked& e) {
  const auto& [summary] = e;
  const std::vector<std::string> lines = document_summary_lines(summary);
  // Only the first and the last line of the summary are written. There has to be at least one
  // line, since front() and back() are undefined on an empty vector; a single line would appear in
  // both styles.
  paragraph(Markup::Style::kNotice, lines.front());
  paragraph(Markup::Style::kStrong, lines.back());
}

void DocumentView::write_check_lines(const StepCheck& check) {
  const std::vector<WordsLine> lines = document_check_lines(check, kTexMath);
  if (lines.empty()) return;
  begin_lines();
  for (std::size_t k = 0; k < lines.size(); ++k) {
    for (const WordsPart& part : lines[k]) {
      if (part.math) {
        append_breaking_math(part.text);
      } else {
        markup_.append_text(line_, part.text);
      }
    }
    end_group_line(k + 1 == lines.size());
  }
}

void DocumentView::write_checked_matrix(const Matrix& m, const StepCheck& check) {
  // The changed rows in bold, and each wrong entry framed, an arrow to the
  // right value beside it.
  std::vector<const RowCheck*> changed(m.rows.size(), nullptr);
  // Afterwards changed[i] is null for a row that was not checked, and such a row is written plain.
  // A check whose row number lies outside the matrix is passed over.
  for (const RowCheck& r : check.rows) {
    if (r.row < changed.size()) changed[r.row] = &r;
  }
  // All the strings are created before the first is filled, because matrix_.rows refers to their
  // characters. Adding them one at a time could move the earlier strings and leave those
  // references dangling.
  checked_rows_.assign(m.rows.size(), std::string());
  matrix_.rows.clear();
  matrix_.columns = column_count(m);
  matrix_.rule = 0;
  matrix_.width = 0;
  matrix_.fractions = false;
  matrix_.framed = false;
  for (std::size_t i = 0; i < m.rows.size(); ++i) {
    std::string& text = checked_rows_[i];
    std::size_t width = 0;
    for (std::size_t j = 0; j < m.rows[i].size(); ++j) {
      if (j > 0) text += " & ";
      const WrongEntry* wrong = nullptr;
      if (changed[i]) {
        for (const WrongEntry& entry : changed[i]->entries) {
          if (entry.column == j) wrong = &entry;
        }
      }
      // The entry as it was typed is framed and bold, and the expected value follows the arrow: a
      // 5 where 7 is right shows a framed 5, then 7. Both numbers count towards the width of the
      // row.
      if (wrong) {
        text += "\\boxed{\\mathbf{";
        width += append_number(text, m.rows[i][j], kTexMath) + 4;
        text += "}}\\,{\\scriptstyle\\rightarrow}\\,";
        width += append_number(text, wrong->expected, kTexMath);
      } else if (changed[i]) {
        text += "\\mathbf{";
        width += append_number(text, m.rows[i][j], kTexMath) + 2;
        text += '}';
      } else {
        width += append_number(text, m.rows[i][j], kTexMath) + 2;
      }
    }
    matrix_.rows.push_back(text);
    matrix_.width = std::max(matrix_.width, width);
    matrix_.fractions = matrix_.fractions || has_tex_fraction(text);
  }
  // Handed to the markup directly and not through write_matrix_text, so shown_last_ still holds
  // the last matrix written without marks. Rows with bold or framed entries would not match plain
  // ones.
  markup_.write_matrix(lines_, matrix_);
}

void DocumentView::on(const SignOff&) {
  // A run that chose no command still makes a document with a title.
  if (!page_.written) heading(0, "matcalc");
  markup_.end(lines_);
}

void DocumentView::open_unit_for(const Matrix& m) {
  std::size_t width = 0;
  // Only a markup that sets steps side by side needs the width.
  if (markup_.begin_step_line) {
    for (const Row& row : m.rows) width = std::max(width, row_text(row, append_tex_row).width);
  }
  open_step_unit(page_, markup_, lines_, width, column_count(m));
}

void DocumentView::open_unit_for(const QuadraticMatrix& m) {
  const std::size_t width = markup_.begin_step_line ? tex_field_width(m) : 0;
  open_step_unit(page_, markup_, lines_, width, column_count(m));
}

// Goes with end_heading for the same level, as the closing text is looked up by level there. The
// words of the heading are appended to line_ between the two calls.
void DocumentView::begin_heading(int level) {
  separate_block(page_, markup_, lines_);
  line_ += markup_.headings[level].open;
}

void DocumentView::end_heading(int level) {
  line_ += markup_.headings[level].close;
  markup_.end_line(lines_);
}

void DocumentView::heading(int level, std::string_view text, std::string_view math_after) {
  begin_heading(level);
  markup_.append_text(line_, text);
  // math_after goes into the line as it is, past append_text, so it has to be finished markup with
  // its own dollar signs, as in ": $P^{-1}AP = D$". paragraph() treats its math_after the same
  // way, while the last argument of math_paragraph is ordinary text.
  line_ += math_after;
  end_heading(level);
}

void DocumentView::begin_paragraph() { separate_block(page_, markup_, lines_); }

void DocumentView::end_paragraph() {
  line_ += markup_.paragraph_end;
  markup_.end_line(lines_);
}

void DocumentView::paragraph(Markup::Style style, std::string_view text,
                             std::string_view math_after) {
  const Markup::Span& span = markup_.styles[static_cast<int>(style)];
  begin_paragraph();
  line_ += span.open;
  markup_.append_text(line_, text);
  line_ += math_after;
  line_ += span.close;
  end_paragraph();
}

void DocumentView::begin_lines() { separate_block(page_, markup_, lines_); }

void DocumentView::end_group_line(bool last) {
  // Without a line_break in the markup, every line ends as a paragraph of its own and last makes
  // no difference. With one, the lines form a single block, broken after each line but the last.
  if (!markup_.line_break) {
    end_paragraph();
    return;
  }
  if (!last) line_ += markup_.line_break;
  markup_.end_line(lines_);
}

void DocumentView::write_rule() {
  if (!markup_.rule) return;
  separate_block(page_, markup_, lines_);
  // write_line goes straight to the stream, past line_. Text still waiting in line_ would come out
  // below the rule, so a rule belongs between finished blocks.
  write_line(markup_.rule);
}

bool DocumentView::shown_above(const Matrix& m) {
  // Compares the matrices as written, row text and rule alike. shown_last_ is empty before the
  // first matrix and after one too long to keep; the test for that also keeps a matrix without
  // rows from counting as shown.
  if (shown_last_.size() != m.rows.size() || shown_last_.empty() ||
      shown_last_rule_ != rule_after(m))
    return false;
  for (std::size_t i = 0; i < m.rows.size(); ++i) {
    if (row_text(m.rows[i], append_tex_row).text != shown_last_[i]) return false;
  }
  return true;
}

bool DocumentView::shown_above(const QuadraticMatrix& m) {
  // A matrix over a quadratic field is written without a rule, so one drawn with a rule cannot be
  // the same.
  if (shown_last_.size() != m.rows.size() || shown_last_.empty() || shown_last_rule_ != 0)
    return false;
  std::string text;
  for (std::size_t i = 0; i < m.rows.size(); ++i) {
    text.clear();
    append_tex_field_row(text, m.rows[i]);
    if (text != shown_last_[i]) return false;
  }
  return true;
}

void DocumentView::write_matrix(const QuadraticMatrix& m, bool framed) {
  field_rows_.clear();
  matrix_.rows.clear();
  matrix_.columns = column_count(m);
  matrix_.rule = 0;
  matrix_.width = 0;
  matrix_.framed = framed;
  for (const QuadraticRow& row : m.rows) {
    std::string& text = field_rows_.emplace_back();
    matrix_.width = std::max(matrix_.width, append_tex_field_row(text, row));
  }
  // A second loop, because matrix_.rows refers to the characters of field_rows_, and emplace_back
  // above may move the strings while the list is still growing.
  for (const std::string& text : field_rows_) matrix_.rows.push_back(text);
  write_matrix_text(framed);
}

void DocumentView::write_matrix(const Matrix& m, bool framed) {
  // The rows are set before the markup starts the matrix, which may need
  // their width.
  matrix_.rows.clear();
  matrix_.columns = column_count(m);
  matrix_.rule = rule_after(m);
  matrix_.width = 0;
  for (const Row& row : m.rows) {
    const RowCache::Text& text = row_text(row, append_tex_row);
    // Refers to the text held by the row cache and does not copy it, so the texts of all rows have
    // to stay in place until write_matrix_text has finished.
    matrix_.rows.push_back(text.text);
    matrix_.width = std::max(matrix_.width, text.width);
  }
  write_matrix_text(framed);
}

void DocumentView::write_matrix_text(bool framed) {
  matrix_.framed = framed;
  matrix_.fractions = false;
  std::size_t size = 0;
  for (const std::string_view text : matrix_.rows) {
    matrix_.fractions = matrix_.fractions || has_tex_fraction(text);
    size += text.size();
  }
  markup_.write_matrix(lines_, matrix_);
  // Kept only while a copy costs little beside the document itself.
  constexpr std::size_t kKeptText = std::size_t{1} << 20;
  // The rows are copied, since the text they refer to is reused for the next matrix. Above 1048576
  // bytes both iterators are end(), which empties shown_last_; shown_above then answers false, and
  // the next matrix is written in full even if it is the same.
  shown_last_.assign(size <= kKeptText ? matrix_.rows.begin() : matrix_.rows.end(),
                     matrix_.rows.end());
  shown_last_rule_ = matrix_.rule;
}
