/*
 * Turns the events of a matrix computation into JSON text, one object per event. Nearly every
 * handler appends its object to the shared buffer line_, takes the sentences from the words
 * functions, and finishes either with close_json_line, which is left to end the object, or with a
 * finish function that writes the closing brackets itself and flushes. A handler therefore counts
 * on line_ being empty when it starts and must end its object exactly once. The command event has
 * to come before the steps, since it sets route_, which the step texts, labels and sentences are
 * worded by.
 */
#include "views/json_view.h"

#include <cassert>
#include <type_traits>
#include <utility>

#include "commands/catalogue.h"
#include "elimination/linear_system.h"
#include "polynomial/real_roots.h"
#include "rational/rational_text.h"
#include "views/json_writer.h"
#include "words/check_words.h"
#include "words/eigen_words.h"
#include "words/event_words.h"
#include "words/polynomial_words.h"
#include "words/result_words.h"
#include "words/step_words.h"

// A complete object with both its braces, so it goes to write_line and does not pass through line_
// and close_json_line as the longer events do.
void JsonView::on(const Intro&) {
  write_line("{\"format\":\"matcalc-steps\",\"version\":" + std::to_string(kVersion) + "}");
}

void JsonView::on(const CommandChosen& e) {
  const CommandEntry& entry = entry_of(e.command);
  // Stored even when the entry is not routed, so that the steps that follow are worded by this
  // command's route and not by one left from an earlier command.
  route_ = e.route;
  begin_event("command", "command", entry.name, entry.text);
  append_words(entry.document);
  // For a command that is not routed the key is absent, not null, so a reader has to test for it.
  if (entry.routed) {
    line_ += ',';
    append_json_field(line_, "route", entry_of(e.route).name);
  }
  close_json_line(lines_);
}

// Nothing here sets prompt_ or step_; both must already be current when the matrix arrives. Only
// the text depends on step_, while the name and the documents' words follow from the prompt alone.
void JsonView::on(const MatrixRead& e) {
  const auto& [m] = e;
  begin_event("matrix", "prompt", name_of(prompt_), prompt_text(prompt_, step_));
  append_words(document_text_of(prompt_));
  finish_with_matrix(m);
}

void JsonView::on(const HeadingShown& e) {
  const auto& [heading, m] = e;
  begin_event("heading", "kind", name_of(heading), text_of(heading));
  append_words(document_text_of(heading));
  // The two branches end the object in different ways: finish_with_matrix writes its own closing
  // brackets and flushes, so close_json_line must not follow it.
  if (m) {
    finish_with_matrix(*m);
  } else {
    close_json_line(lines_);
  }
}

// Writes the keys in a fixed order: kind, row, the values of append_step_values, the console's
// text, notation, label and words, the console flag, and the matrix last, because the finish
// functions close the object.
template <typename M>
void JsonView::show_step(const RowOperation& op, bool console, const M& m) {
  line_ += "{\"event\":\"step\",\"kind\":\"";
  line_ += name_of(op.kind);
  line_ += "\",\"row\":" + std::to_string(op.row + 1);
  // The factor, of as many digits as the matrix's, is written once for its
  // field and the sentence.
  const bool single = op.factor && op.kind != RowOperation::Kind::kCombination;
  // Stays empty for a combination, whose two factors append_step_values converts itself, and for a
  // step with no rational factor. The sentence below then gets a null pointer in place of the
  // factor, matching the empty text.
  const std::string factor = single ? plain_text(*op.factor) : std::string();
  append_step_values(op, factor);
  line_ += ',';
  fill_console_step_line(route_, op, step_line_);
  append_json_field(
      line_, "text",
      joined(step_line_.sentence, kPlainText, {single ? op.factor : nullptr, factor}));
  append_notation(op);
  append_console(console);
  // The choice is made at compile time because the two finish functions take different matrix
  // types; with a plain if, both calls would have to compile for either M.
  if constexpr (std::is_same_v<M, QuadraticMatrix>) {
    finish_with_field_matrix(m);
  } else {
    finish_with_matrix(m);
  }
}

// The base's steps come here from other units.
template void JsonView::show_step(const RowOperation& op, bool, const Matrix& m);
// The template's body is visible only in this unit, so a further matrix type would need its own
// instantiation here, or the other units would fail to link.
template void JsonView::show_step(const RowOperation& op, bool, const QuadraticMatrix& m);

// Each piece begins with its own comma, so it can follow the row number directly. An exchange and
// a combination return early; the other kinds fall out of the switch to the shared factor at the
// end. An elimination with other = 0 and the factor -3 gives ,"pivot_row":1,"factor":"-3", while a
// scaling by the same factor gives ,"factor":"-3" alone.
void JsonView::append_step_values(const RowOperation& op, std::string_view factor) {
  using Kind = RowOperation::Kind;
  switch (op.kind) {
    case Kind::kExchange:
      line_ += ",\"other_row\":" + std::to_string(op.other + 1);
      return;
    case Kind::kCombination:
      // The integer route's p*row - e*pivot row, of one term.
      assert(op.terms && op.terms->size() == 1);
      line_ += ",\"pivot_row\":" + std::to_string(op.terms->front().source + 1) + ',';
      // Both values are converted here because the parameter `factor` is empty for a combination:
      // "own" multiplies the row itself and "factor" the pivot row.
      append_json_field(line_, "own", plain_text(*op.factor));
      line_ += ',';
      append_json_field(line_, "factor", plain_text(op.terms->front().c));
      return;
    case Kind::kElimination:
    case Kind::kAddition:
      line_ += ",\"pivot_row\":" + std::to_string(op.other + 1);
      break;
    case Kind::kScaling:
    case Kind::kFactorOut:
      break;
  }
  line_ += ',';
  // A factor from a field is written as append_json_quadratic forms it and takes precedence;
  // otherwise the text already made by show_step is used, so the rational factor is not converted
  // a second time.
  if (op.field_factor) {
    line_ += "\"factor\":";
    append_json_quadratic(line_, *op.field_factor);
  } else {
    append_json_field(line_, "factor", factor);
  }
}

void JsonView::on(const DeterminantMultiplier& e) {
  const auto& [multiplier] = e;
  line_ += "{\"event\":\"determinant-multiplier\",";
  append_json_field(line_, "value", plain_text(multiplier));
  line_ += ',';
  append_json_field(line_, "text", multiplier_sentence(multiplier));
  close_json_line(lines_);
}

// The column is counted from 0 in the event. Only the JSON number is raised by one here; the two
// sentence functions take the raw index, so adding one to their argument as well would shift the
// column they name.
void JsonView::on(const ZeroColumn& e) {
  const auto& [column] = e;
  line_ +=
      "{\"event\":\"message\",\"kind\":\"zero-column\",\"column\":" + std::to_string(column + 1) +
      ',';
  append_json_field(line_, "text", zero_column_sentence(column));
  append_words(document_zero_column_sentence(column));
  close_json_line(lines_);
}

void JsonView::on(const DeterminantValue& e) {
  const auto& [value] = e;
  line_ += "{\"event\":\"result\",\"kind\":\"determinant\",";
  append_json_field(line_, "text", determinant_sentence(value));
  line_ += ',';
  append_json_field(line_, "value", plain_text(value));
  close_json_line(lines_);
}

// The column count and the eigenvalue are written only when the event carries them, and the same
// rank object goes to the sentence.
void JsonView::on(const RankFound& e) {
  const auto& [rank] = e;
  line_ += "{\"event\":\"rank\",\"value\":" + std::to_string(rank.rank);
  if (rank.with_columns) line_ += ",\"columns\":" + std::to_string(rank.columns);
  if (rank.shift) {
    line_ += ',';
    line_ += "\"eigenvalue\":";
    append_eigenvalue(*rank.shift);
  }
  line_ += ',';
  append_json_field(line_, "text", rank_sentence(rank));
  close_json_line(lines_);
}

// Three arrays describe one basis: the vectors as they are, their whole multiples at the same
// indexes, and the lines of text. The handler closes the object itself and calls flush_line, since
// by then the start of the line may already have gone out.
void JsonView::on(const BasisFound& e) {
  const auto& [basis] = e;
  line_ += "{\"event\":\"basis\",";
  append_json_field(line_, "of", name_of(basis.of));
  line_ += ',';
  append_json_field(line_, "text", basis_heading(basis.of));
  append_words(document_basis_heading(basis.of));
  line_ += ",\"vectors\":[";
  // A basis of thousands of long vectors makes one long line: it goes out
  // in pieces, each vector made again for its sentence, so that neither the
  // line nor the vectors are ever held whole.
  for (std::size_t k = 0; k < basis.dimension; ++k) {
    // The comma is decided from k and not from what line_ ends with, because the earlier elements
    // may already have been written out.
    if (k > 0) line_ += ',';
    append_json_row(line_, basis.vector(k));
    write_if_long();
  }
  // Each vector with fractions of a kernel or an eigenspace in whole
  // numbers, null for the others.
  line_ += "],\"whole\":[";
  for (std::size_t k = 0; k < basis.dimension; ++k) {
    if (k > 0) line_ += ',';
    // An image's vectors are not turned into multiples, but each still takes a place, so that
    // whole[k] belongs to vectors[k]: an image of dimension 2 gives "whole":[null,null].
    if (basis.of == Basis::Of::kImage) {
      line_ += "null";
    } else {
      append_whole_multiple(basis.vector(k));
    }
    write_if_long();
  }
  line_ += "],\"dimension\":" + std::to_string(basis.dimension) + ",\"lines\":[";
  bool first = true;
  for_each_basis_line(basis, [&](const std::string& line) {
    // std::exchange returns the old value and leaves false behind, so the first line gets no comma
    // and each later one does. The callback has no index to test, unlike the loops above.
    if (!std::exchange(first, false)) line_ += ',';
    append_json_string(line_, line);
    write_if_long();
  });
  line_ += "]}";
  flush_line();
}

void JsonView::on(const CharacteristicMatrix& e) {
  line_ += "{\"event\":\"characteristic-matrix\",";
  append_json_field(line_, "heading", kCharacteristicHeading);
  line_ += ",\"entries\":";
  append_polynomial_matrix(e.m);
  line_ += ",\"lines\":";
  append_json_strings(line_, characteristic_matrix_lines(e.m));
  close_json_line(lines_);
}

void JsonView::on(const DeterminantWorked& e) {
  line_ += "{\"event\":\"characteristic-expansion\",\"work\":";
  append_work(e.work);
  line_ += ",\"lines\":";
  append_json_strings(line_, determinant_work_lines(e.work));
  close_json_line(lines_);
}

// Calls itself for the minor of each term, so a worked determinant becomes nested objects of one
// shape. The nesting stops at a work that is not an expansion, as only an expansion has its line
// and terms read. Each term of an expansion must have a minor, which is dereferenced without a
// test. The value comes after the terms.
void JsonView::append_work(const DeterminantWork& work) {
  // Indexed by the enum's numeric value, so the names must stand in the order of
  // DeterminantWork::Kind; a new or moved kind has to be matched here.
  static constexpr const char* kKinds[] = {"single", "two-by-two", "expansion"};
  line_ += "{\"kind\":\"";
  line_ += kKinds[static_cast<int>(work.kind)];
  line_ += "\",\"matrix\":";
  append_polynomial_matrix(work.m);
  if (work.kind == DeterminantWork::Kind::kExpansion) {
    line_ += ",\"along\":\"";
    line_ += work.along_row ? "row" : "column";
    line_ += "\",\"line\":" + std::to_string(work.line + 1) + ",\"terms\":[";
    for (std::size_t k = 0; k < work.terms.size(); ++k) {
      const DeterminantWork::Term& term = work.terms[k];
      if (k > 0) line_ += ',';
      line_ += "{\"sign\":";
      // The sign goes out as a bare JSON number, 1 or -1, whatever its size in the term, whereas
      // the entry beside it is a polynomial's text in quotes.
      line_ += term.sign > 0 ? "1" : "-1";
      line_ += ",\"row\":" + std::to_string(term.row + 1) +
               ",\"column\":" + std::to_string(term.column + 1) + ',';
      append_json_field(line_, "entry", polynomial_text(term.entry));
      line_ += ",\"minor\":";
      append_work(*term.minor);
      line_ += '}';
    }
    line_ += ']';
  }
  line_ += ',';
  append_json_field(line_, "value", polynomial_text(work.value));
  line_ += '}';
}

// The texts are gathered afresh for each row, and each row becomes one array of strings; a matrix
// of no rows gives [].
void JsonView::append_polynomial_matrix(const PolynomialMatrix& m) {
  line_ += '[';
  for (std::size_t i = 0; i < m.size(); ++i) {
    if (i > 0) line_ += ',';
    std::vector<std::string> texts;
    for (const Polynomial& entry : m[i]) texts.push_back(polynomial_text(entry));
    append_json_strings(line_, texts);
  }
  line_ += ']';
}

void JsonView::on(const PolynomialFound& e) {
  line_ += "{\"event\":\"characteristic-polynomial\",";
  append_json_field(line_, "text", characteristic_sentence(e.p));
  line_ += ",\"coefficients\":";
  append_falling_coefficients(e.p);
  line_ += ",\"derived\":";
  line_ += e.derived ? "true" : "false";
  line_ += ",\"checks\":{";
  append_json_field(line_, "minus_trace", plain_text(e.minus_trace));
  line_ += ',';
  // Coefficients are stored from the constant term up, so the first one is the polynomial's value
  // at zero: t^2 - 5t + 6 is stored as 6, -5, 1 and gives "6". The zero polynomial may have no
  // coefficients at all, where front() would be undefined, hence the literal "0".
  append_json_field(
      line_, "at_zero",
      e.p.coefficients.empty() ? std::string("0") : plain_text(e.p.coefficients.front()));
  line_ += "},\"lines\":";
  append_json_strings(line_, polynomial_lines(e.p, e.n, e.minus_trace, e.derived));
  close_json_line(lines_);
}

void JsonView::on(const RootSearchBegun& e) {
  const RootSearch& search = e.search;
  line_ += "{\"event\":\"root-search\",\"name\":\"";
  // The name is put between the quotes without escaping, so it has to be plain text with no quote
  // or backslash in it. The same holds for the name in the division event below.
  line_ += search.name;
  line_ += '"';
  // The integer multiple and the candidates are optional and their keys are left out when absent,
  // while the multiplicity of zero and the polynomial searched are written for every search.
  if (search.integer_multiple) {
    line_ += ",\"integer_multiple\":";
    append_falling_coefficients(*search.integer_multiple);
  }
  line_ += ",\"zero_multiplicity\":" + std::to_string(search.zero_multiplicity) + ",\"searched\":";
  append_falling_coefficients(search.searched);
  if (search.candidates) {
    const RootCandidates& c = *search.candidates;
    line_ += ",\"candidates\":{";
    // The constant, the leading coefficient and the count go out as strings: they can be large,
    // and a reader that keeps JSON numbers as doubles would round them above 2^53.
    append_json_field(line_, "constant", to_string(c.constant));
    line_ += ',';
    append_json_field(line_, "leading", to_string(c.leading));
    line_ += ',';
    append_json_field(line_, "count", to_string(c.count));
    line_ += ",\"exact\":";
    line_ += c.exact ? "true" : "false";
    line_ += ",\"positive\":";
    std::vector<std::string> texts;
    for (const Rational& r : c.positive) texts.push_back(plain_text(r));
    append_json_strings(line_, texts);
    line_ += '}';
  }
  line_ += ",\"lines\":";
  append_json_strings(line_, root_search_lines(search));
  close_json_line(lines_);
}

// One buffer serves three lists in turn: it is filled, written to line_, and cleared before the
// next. A clear() left out would repeat the coefficients among the values, and one moved before
// the write would lose a list.
void JsonView::on(const RootDivided& e) {
  const HornerScheme& scheme = e.division.scheme;
  line_ += "{\"event\":\"horner\",";
  append_json_field(line_, "root", plain_text(scheme.x));
  line_ += ",\"name\":\"";
  line_ += e.name;
  line_ += "\",\"coefficients\":";
  std::vector<std::string> texts;
  for (const Rational& c : scheme.coefficients) texts.push_back(plain_text(c));
  append_json_strings(line_, texts);
  texts.clear();
  for (const Rational& v : scheme.values) texts.push_back(plain_text(v));
  line_ += ",\"values\":";
  append_json_strings(line_, texts);
  texts.clear();
  for (const Rational& r : e.division.roots) texts.push_back(plain_text(r));
  line_ += ",\"roots\":";
  append_json_strings(line_, texts);
  line_ += ",\"quotient\":";
  append_falling_coefficients(e.division.quotient);
  line_ += ",\"lines\":";
  append_json_strings(line_, root_division_lines(e.name, e.division));
  close_json_line(lines_);
}

void JsonView::on(const LeftoverLooked& e) {
  const LeftoverFactor& leftover = e.leftover;
  line_ += "{\"event\":\"leftover-factor\",\"factor\":";
  append_falling_coefficients(leftover.factor);
  // The discriminant decides for the whole group: where it is set, `quadratic` must be set too, as
  // it is dereferenced without a test of its own. A leftover factor without a discriminant has
  // none of these keys.
  if (leftover.discriminant) {
    line_ += ',';
    append_json_field(line_, "discriminant", plain_text(*leftover.discriminant));
    const QuadraticRoots& roots = *leftover.quadratic;
    line_ += ',';
    append_json_field(line_, "square_root", plain_text(roots.square_root));
    line_ += ",\"radicand\":";
    append_json_string(line_, to_string(roots.radicand));
    // The order is fixed, the plus root first and the minus root second; nothing in the objects
    // themselves says which is which.
    line_ += ",\"roots\":[";
    append_json_quadratic(line_, roots.plus);
    line_ += ',';
    append_json_quadratic(line_, roots.minus);
    line_ += "],\"simplest\":";
    line_ += roots.simplest ? "true" : "false";
    // The words about the unsplit part appear only beside "simplest":false, so a reader should not
    // expect them otherwise.
    if (!roots.simplest) {
      line_ += ',';
      append_json_field(line_, "simplest_words", document_not_simplest(roots.unsplit));
    }
  }
  if (!leftover.approximations.empty()) {
    std::vector<std::string> values;
    for (const Integer& a : leftover.approximations) values.push_back(decimal_text(a, kRootPlaces));
    line_ += ",\"approximations\":";
    append_json_strings(line_, values);
    // The runs index leftover.approximations, and `values` was filled from it in the same order,
    // so values[first] is the text for the run. "first" is written as it is, counted from 0 unlike
    // rows and unknowns: "first":1 means the second approximation.
    const std::vector<AlikeRun> runs = alike_runs(leftover.approximations);
    if (!runs.empty()) {
      line_ += ",\"alike\":[";
      for (std::size_t k = 0; k < runs.size(); ++k) {
        if (k > 0) line_ += ',';
        line_ += '{';
        append_json_field(line_, "value", values[runs[k].first]);
        line_ += ",\"first\":" + std::to_string(runs[k].first) +
                 ",\"count\":" + std::to_string(runs[k].count) + ',';
        append_json_field(line_, "words", document_alike_roots(runs[k].count));
        line_ += '}';
      }
      line_ += ']';
    }
  }
  line_ += ",\"real_roots\":" + std::to_string(leftover.real_roots) + ",\"lines\":";
  append_json_strings(line_, leftover_lines(leftover));
  close_json_line(lines_);
}

void JsonView::on(const FreeUnknowns& e) {
  line_ += "{\"event\":\"free-unknowns\",\"unknowns\":";
  // The last argument raises the columns, counted from 0, to the numbers as shown. The sentence
  // below takes the same columns unraised.
  append_json_integers(line_, e.columns, 1);
  if (e.shift) {
    line_ += ',';
    line_ += "\"eigenvalue\":";
    append_eigenvalue(*e.shift);
  }
  line_ += ',';
  append_json_field(line_, "text", free_unknowns_sentence(e.columns, e.shift));
  close_json_line(lines_);
}

void JsonView::on(const RootsSplit& e) {
  const auto& [split, console] = e;
  line_ += "{\"event\":\"factorization\",";
  append_json_field(line_, "text", factors_sentence(split));
  line_ += console ? ",\"console\":true" : ",\"console\":false";
  line_ += ",\"roots\":[";
  for (std::size_t k = 0; k < split.roots.size(); ++k) {
    if (k > 0) line_ += ',';
    line_ += '{';
    append_json_field(line_, "value", plain_text(split.roots[k].value));
    line_ += ",\"multiplicity\":" + std::to_string(split.roots[k].multiplicity) + '}';
  }
  // The rest is written in every case, but its factors only when there are some; a missing
  // "rest_factors" means that the event brought no split of the rest.
  line_ += "],\"rest\":";
  append_falling_coefficients(split.rest);
  if (!split.rest_factors.empty()) {
    line_ += ",\"rest_factors\":[";
    for (std::size_t k = 0; k < split.rest_factors.size(); ++k) {
      if (k > 0) line_ += ',';
      line_ += "{\"factor\":";
      append_falling_coefficients(split.rest_factors[k].factor);
      line_ += ",\"multiplicity\":";
      line_ += std::to_string(split.rest_factors[k].multiplicity);
      line_ += '}';
    }
    line_ += ']';
  }
  close_json_line(lines_);
}

// The polynomial and its factors are written alike, as falling coefficients, each factor with its
// power. For t^4 + 2t^2 + 1 = (t^2 + 1)^2 the polynomial is ["1","0","2","0","1"] and the one
// factor is ["1","0","1"] with multiplicity 2.
void JsonView::on(const RestFactored& e) {
  const FactorStep& step = e.step;
  line_ += "{\"event\":\"factor-step\",\"polynomial\":";
  append_falling_coefficients(step.polynomial);
  line_ += ",\"factors\":[";
  for (std::size_t k = 0; k < step.factors.size(); ++k) {
    if (k > 0) line_ += ',';
    line_ += "{\"factor\":";
    append_falling_coefficients(step.factors[k].factor);
    line_ += ",\"multiplicity\":" + std::to_string(step.factors[k].multiplicity) + '}';
  }
  line_ += "],";
  append_json_field(line_, "text", factor_step_sentence(step.polynomial, step.factors));
  line_ += ',';
  append_json_field(line_, "words", kDocumentFactorStep);
  close_json_line(lines_);
}

void JsonView::on(const EigenvalueFound& e) {
  const auto& [root] = e;
  line_ += "{\"event\":\"eigenvalue\",";
  append_json_field(line_, "value", plain_text(root.value));
  line_ += ",\"multiplicity\":" + std::to_string(root.multiplicity) + ',';
  append_json_field(line_, "text", eigenvalue_sentence(root));
  line_ += ',';
  append_json_field(line_, "label", shifted_matrix_name(root.value) + ':');
  close_json_line(lines_);
}

// Shares its event name with the rational eigenvalue, but the value is written by
// append_json_quadratic and not as a plain string; "field":true comes before it so that a reader
// can tell the two apart.
void JsonView::on(const FieldEigenvalueFound& e) {
  const auto& [value, multiplicity, conjugate] = e;
  line_ += "{\"event\":\"eigenvalue\",\"field\":true,\"value\":";
  append_json_quadratic(line_, value);
  line_ += ",\"multiplicity\":" + std::to_string(multiplicity) + ',';
  append_json_field(line_, "text", field_eigenvalue_sentence(value, multiplicity));
  line_ += conjugate ? ",\"conjugate\":true" : ",\"conjugate\":false";
  // A conjugate gets no label for a shifted matrix, so "label" can be relied on only where
  // "conjugate" is false.
  if (!conjugate) {
    line_ += ',';
    append_json_field(line_, "label", shifted_matrix_name(value) + ':');
  }
  close_json_line(lines_);
}

void JsonView::on(const FieldHeadingShown& e) {
  begin_event("heading", "kind", name_of(e.heading), text_of(e.heading));
  append_words(document_text_of(e.heading));
  finish_with_field_matrix(e.m);
}

// The kind is fixed to the kernel and only the matrix is read from the event. A field matrix for
// another kind of result would need its kind carried in the event.
void JsonView::on(const FieldResultShown& e) {
  begin_event("result", "kind", name_of(Result::kKernel), text_of(Result::kKernel));
  append_words(document_text_of(Result::kKernel));
  finish_with_field_matrix(e.m);
}

void JsonView::on(const FieldBasisFound& e) {
  const auto& [value, vectors, conjugates] = e;
  line_ += "{\"event\":\"basis\",\"field\":true,";
  append_json_field(line_, "of", name_of(Basis::Of::kEigenvectors));
  line_ += ',';
  std::vector<std::string> lines = field_basis_lines(value, vectors, conjugates);
  // The first line returned is the heading and becomes the text, so at least one line is needed.
  // It must be written before the erase below removes it from the list.
  append_json_field(line_, "text", lines.front());
  if (conjugates) {
    // For conjugates the documents' words are built here around the eigenvalue, in Unicode;
    // otherwise the fixed heading for eigenvectors is used.
    std::string words = "A ";
    append_quadratic(words, value, kUnicodeText);
    append_words(words + ' ' + kDocumentConjugates);
  } else {
    append_words(document_basis_heading(Basis::Of::kEigenvectors));
  }
  // The lines after the heading, as a rational basis has them.
  lines.erase(lines.begin());
  line_ += conjugates ? ",\"conjugates\":true" : ",\"conjugates\":false";
  line_ += ",\"eigenvalue\":";
  append_json_quadratic(line_, value);
  line_ += ",\"vectors\":[";
  // These vectors are already held whole in the event, so the line is built in one piece, without
  // the write_if_long calls that a rational basis makes.
  for (std::size_t k = 0; k < vectors.size(); ++k) {
    if (k > 0) line_ += ',';
    append_json_quadratic_row(line_, vectors[k]);
  }
  line_ += "],\"whole\":[";
  for (std::size_t k = 0; k < vectors.size(); ++k) {
    if (k > 0) line_ += ',';
    append_whole_multiple(vectors[k]);
  }
  line_ += "],\"dimension\":" + std::to_string(vectors.size()) + ",\"lines\":";
  append_json_strings(line_, lines);
  close_json_line(lines_);
}

// Writes the reasons first, then one of three endings: diagonalizable with matrices over a field,
// not diagonalizable, or diagonalizable with rational matrices. The first two return early, so
// each path closes the object once.
void JsonView::on(const Diagonalization& e) {
  const auto& [verdict, p, d, field_p, field_d] = e;
  // Indexed by the numeric value of DiagonalVerdict::Over, so the order must follow that enum. The
  // entry for the rationals only holds its place, as the condition below excludes that case.
  static constexpr const char* kOver[] = {"rational", "real", "complex", "none"};
  line_ += "{\"event\":\"diagonalization\",\"reasons\":[";
  for (std::size_t k = 0; k < verdict.defects.size(); ++k) {
    const Defect& defect = verdict.defects[k];
    if (k > 0) line_ += ',';
    line_ += "{\"reason\":\"defective\",";
    line_ += "\"eigenvalue\":";
    append_eigenvalue(defect.eigenvalue);
    line_ += ",\"geometric\":" + std::to_string(defect.geometric) +
             ",\"algebraic\":" + std::to_string(defect.algebraic) + '}';
  }
  // A defect outweighs the field: this reason is given only when there are no defects. It does not
  // by itself mean a failure, since a verdict over the reals with no defects lists "not-rational"
  // and may still end as diagonalizable with field matrices.
  if (verdict.defects.empty() && verdict.over != DiagonalVerdict::Over::kRationals) {
    line_ += "{\"reason\":\"not-rational\",\"over\":\"";
    line_ += kOver[static_cast<int>(verdict.over)];
    line_ += "\"}";
  }
  line_ += "],";
  // Tested before p and d, because an event that brings only the field matrices would otherwise be
  // taken by the next branch and reported as not diagonalizable.
  if (field_p && field_d) {
    const std::vector<std::string> lines = field_verdict_lines(verdict);
    line_ += "\"diagonalizable\":true,\"field\":true,";
    // The last line of the verdict doubles as the text, so the list must not be empty; "lines"
    // still holds it along with the others.
    append_json_field(line_, "text", lines.back());
    append_words(document_field_verdict(verdict.over));
    line_ += ",\"lines\":";
    append_json_strings(line_, lines);
    append_matrix_field("p", *field_p);
    append_matrix_field("d", *field_d);
    close_json_line(lines_);
    return;
  }
  if (!p || !d) {
    line_ += "\"diagonalizable\":false,\"lines\":";
    append_json_strings(line_, verdict_lines(verdict));
    close_json_line(lines_);
    return;
  }
  line_ += "\"diagonalizable\":true,";
  append_json_field(line_, "text", kDiagonalizable);
  append_words(kDocumentDiagonalizable);
  append_matrix_field("p", *p);
  append_matrix_field("d", *d);
  close_json_line(lines_);
}

void JsonView::append_falling_coefficients(const Polynomial& p) {
  line_ += '[';
  // Counts down with an unsigned index: the test comes before the decrement, so k runs from size -
  // 1 to 0 and an empty polynomial gives []. For the stored 6, -5, 1 it takes k = 2, 1, 0 and
  // writes "1","-5","6"; k + 1 equals the size only for the first, which gets no comma.
  for (std::size_t k = p.coefficients.size(); k-- > 0;) {
    if (k + 1 < p.coefficients.size()) line_ += ',';
    line_ += '"';
    append_plain(line_, p.coefficients[k]);
    line_ += '"';
  }
  line_ += ']';
}

void JsonView::on(const RanksFound& e) {
  const auto& [ranks] = e;
  line_ += "{\"event\":\"ranks\",\"rank_a\":" + std::to_string(ranks.rank_a) +
           ",\"rank_ab\":" + std::to_string(ranks.rank_ab) +
           ",\"unknowns\":" + std::to_string(ranks.unknowns) + ',';
  append_json_field(line_, "text", ranks_sentence(ranks));
  line_ += ',';
  // The verdict goes out three times: a name for programs to compare, the console's text, and the
  // documents' words.
  append_json_field(line_, "verdict", name_of(ranks.verdict));
  line_ += ',';
  append_json_field(line_, "verdict_text", text_of(ranks.verdict));
  line_ += ',';
  append_json_field(line_, "verdict_words", document_text_of(ranks.verdict));
  close_json_line(lines_);
}

// An unknown's place in the solution is also what names it, so the order of the entries matters. A
// free unknown has only its name, the flag and its text; the others also have a constant and
// coefficients.
void JsonView::on(const SolutionFound& e) {
  const auto& [solution] = e;
  line_ += "{\"event\":\"solution\",";
  append_json_field(line_, "text", kSolutionHeading);
  append_words(kDocumentSolutionHeading);
  line_ += ",\"unknowns\":[";
  for (std::size_t j = 0; j < solution.size(); ++j) {
    const UnknownValue& value = solution[j];
    if (j > 0) line_ += ',';
    line_ += '{';
    append_json_field(line_, "name", unknown_name(j));
    // The comma after the flag is part of the literal, because a further key follows in both
    // cases: "constant" for a bound unknown, "text" for a free one.
    line_ += value.free ? ",\"free\":true," : ",\"free\":false,";
    if (!value.free) {
      append_json_field(line_, "constant", plain_text(value.constant));
      line_ += ",\"coefficients\":[";
      for (std::size_t t = 0; t < value.terms.size(); ++t) {
        if (t > 0) line_ += ',';
        line_ += '{';
        // The first member of a term is the index of another unknown, counted from 0 as j is, so
        // unknown_name serves for both.
        append_json_field(line_, "unknown", unknown_name(value.terms[t].first));
        line_ += ',';
        append_json_field(line_, "coefficient", plain_text(value.terms[t].second));
        line_ += '}';
      }
      line_ += "],";
    }
    append_json_field(line_, "text", unknown_sentence(j, value));
    line_ += '}';
  }
  line_ += ']';
  const VectorForm form = vector_form(solution);
  // Without directions there is nothing to add to the particular vector, and the whole
  // "vector_form" key is left out.
  if (!form.directions.empty()) {
    line_ += ",\"vector_form\":{\"particular\":";
    append_json_row(line_, form.particular);
    line_ += ",\"directions\":[";
    for (std::size_t k = 0; k < form.directions.size(); ++k) {
      if (k > 0) line_ += ',';
      line_ += '{';
      append_json_field(line_, "unknown", unknown_name(form.directions[k].first));
      line_ += ",\"vector\":";
      append_json_row(line_, form.directions[k].second);
      line_ += '}';
    }
    line_ += "],";
    append_json_field(line_, "text", vector_form_sentence(form));
    line_ += ',';
    append_json_field(line_, "words", kDocumentVectorForm);
    line_ += '}';
  }
  close_json_line(lines_);
}

void JsonView::on(const MessageShown& e) {
  const auto& [message] = e;
  begin_event("message", "kind", name_of(message), text_of(message));
  append_words(document_text_of(message));
  close_json_line(lines_);
}

void JsonView::on(const ResultShown& e) {
  const auto& [result, m] = e;
  begin_event("result", "kind", name_of(result), text_of(result));
  append_words(document_text_of(result));
  finish_with_matrix(m);
}

// Reports one checked step in two modes. If operations were typed, "operations" has them only when
// they match, and all the checked rows go under "rows". If none were typed, the rows with a
// settled reading are listed as operations and the remaining ones under "rows". Exchanges are
// listed as operations in both modes.
void JsonView::on(const StepChecked& e) {
  const auto& [step, check, m] = e;
  line_ += "{\"event\":\"check-step\",\"step\":" + std::to_string(step) + ',';
  append_json_field(line_, "verdict", name_of(check.verdict));
  line_ += ',';
  append_json_field(line_, "text", step_verdict_line(step, check.verdict));
  append_words(document_step_verdict_line(step, check.verdict));
  if (check.verdict == StepCheck::Verdict::kWrong) {
    line_ += ',';
    // The reason appears only with a wrong verdict; whatever is neither the shape nor a singular
    // step is written as "rows".
    append_json_field(line_, "reason",
                      check.reason == StepCheck::Reason::kShape      ? "shape"
                      : check.reason == StepCheck::Reason::kSingular ? "singular"
                                                                     : "rows");
  }
  if (check.singular) line_ += ",\"singular\":true";
  // Both sizes are given as rows, then columns: a 2 by 3 matrix typed after a 3 by 3 one gives
  // "size":[2,3],"before_size":[3,3].
  if (check.reason == StepCheck::Reason::kShape) {
    line_ += ",\"size\":[" + std::to_string(check.row_count) + ',' +
             std::to_string(check.column_count) + "],\"before_size\":[" +
             std::to_string(check.before_row_count) + ',' +
             std::to_string(check.before_column_count) + ']';
  }
  // The step's operations: the readings of its rows, or the operations the
  // student typed where they give the matrix typed.
  line_ += ",\"operations\":[";
  bool first = true;
  // Holds `first` by reference, so setting it to true again starts a new array with the same
  // lambda. append_typed_operations gets the same flag and so continues the commas where the
  // exchanges left off.
  const auto separate = [&first, this] {
    if (!first) line_ += ',';
    first = false;
  };
  for (const auto& exchange : check.exchanges) {
    separate();
    append_exchange(exchange.first, exchange.second);
  }
  const bool typed = !check.typed.empty();
  for (const RowCheck& r : check.rows) {
    // Lets through a row only when nothing was typed, it has an exact reading and it has no likely
    // one. The "rows" loop below skips just those rows, so each row lands in exactly one of the
    // two arrays; the two conditions must be changed together.
    if (typed || !r.exact || r.likely) continue;
    separate();
    append_row_form(*r.exact);
  }
  // Operations that match are written twice, here and under "typed_operations"; those that do not
  // match appear only there, with "matched":false.
  if (check.typed_match) append_typed_operations(check.typed, first);
  if (typed) {
    line_ += "],\"typed_operations\":[";
    first = true;
    append_typed_operations(check.typed, first);
    line_ += std::string("],\"matched\":") + (check.typed_match ? "true" : "false");
  } else {
    line_ += ']';
  }
  line_ += ",\"rows\":[";
  first = true;
  for (const RowCheck& r : check.rows) {
    if (!typed && r.exact && !r.likely) continue;
    separate();
    line_ += "{\"row\":" + std::to_string(r.row + 1) + ",\"exact\":";
    append_row_form_or_null(r.exact);
    line_ += ",\"likely\":";
    append_row_form_or_null(r.likely);
    line_ += ",\"entries\":[";
    for (std::size_t k = 0; k < r.entries.size(); ++k) {
      const WrongEntry& entry = r.entries[k];
      if (k > 0) line_ += ',';
      line_ += "{\"row\":" + std::to_string(r.row + 1) +
               ",\"column\":" + std::to_string(entry.column + 1) + ',';
      append_json_field(line_, "typed", plain_text(entry.typed));
      line_ += ',';
      append_json_field(line_, "expected", plain_text(entry.expected));
      line_ += '}';
    }
    line_ += "]}";
  }
  line_ += "],\"dropped\":";
  append_json_integers(line_, check.dropped, 1);
  line_ += ",\"lines\":";
  append_json_strings(line_, check_lines(check));
  // The documents' lines, their math in Unicode, as the page shows them.
  std::vector<std::string> words;
  for (const WordsLine& parts : document_check_lines(check, kUnicodeText)) {
    // The reference stays valid only until the next emplace_back, which may move the strings; it
    // is used within this one pass. The parts of a line are joined and only their text is kept.
    std::string& text = words.emplace_back();
    for (const WordsPart& part : parts) text += part.text;
  }
  line_ += ",\"line_words\":";
  append_json_strings(line_, words);
  finish_with_matrix(m);
}

void JsonView::on(const ChainChecked& e) {
  const auto& [summary] = e;
  line_ +=
      "{\"event\":\"check-summary\",\"steps\":" + std::to_string(summary.steps) + ",\"wrong\":";
  // The 0 leaves the step numbers as they are, in keeping with on(StepChecked), which also writes
  // its step number without adding one.
  append_json_integers(line_, summary.wrong_steps, 0);
  line_ += ",\"likely_wrong\":";
  append_json_integers(line_, summary.likely_wrong_steps, 0);
  line_ += ',';
  append_json_field(line_, "final_form", name_of(summary.final_form));
  line_ += ",\"lines\":";
  append_json_strings(line_, summary_lines(summary));
  line_ += ",\"line_words\":";
  append_json_strings(line_, document_summary_lines(summary));
  line_ += ',';
  append_json_field(line_, "status_words", document_summary_status(summary));
  close_json_line(lines_);
}

void JsonView::append_eigenvalue(const Quadratic& x) {
  // A rational number is fully given by its part a, so that alone is written. A reader of
  // "eigenvalue" has to accept both a string and the form of append_json_quadratic.
  if (is_rational(x)) {
    append_json_string(line_, plain_text(x.a));
  } else {
    append_json_quadratic(line_, x);
  }
}

// This overload and the next let the two templates below call append_row without knowing which
// kind of row they hold.
void JsonView::append_row(const Row& row) { append_json_row(line_, row); }

void JsonView::append_row(const QuadraticRow& row) { append_json_quadratic_row(line_, row); }

// Callers stand above this definition, which works because the header declares the template and it
// is instantiated within this same unit. It starts with a comma, so some field must already be in
// the object.
template <typename M>
void JsonView::append_matrix_field(std::string_view key, const M& m) {
  line_ += ',';
  append_json_string(line_, key);
  line_ += ":[";
  for (std::size_t i = 0; i < m.rows.size(); ++i) {
    if (i > 0) line_ += ',';
    append_row(m.rows[i]);
  }
  line_ += ']';
}

template <typename V>
void JsonView::append_whole_multiple(const V& v) {
  // A vector that is whole already gets null, so the reader falls back on the vector itself. For
  // (1/2, 3/4) the smallest whole multiple is 4 times it, which gives the factor "4" and the
  // vector ["2","3"].
  if (is_whole_row(v)) {
    line_ += "null";
    return;
  }
  const auto multiple = whole_multiple(v);
  line_ += '{';
  append_json_field(line_, "factor", plain_text(multiple.factor));
  line_ += ",\"vector\":";
  append_row(multiple.vector);
  line_ += '}';
}

// Writes the "field" flag itself, so callers must not add it. The line may go out in pieces after
// any row, which is why the end is written here and followed by flush_line.
void JsonView::finish_with_field_matrix(const QuadraticMatrix& m) {
  line_ += ",\"field\":true,\"matrix\":[";
  for (std::size_t i = 0; i < m.rows.size(); ++i) {
    if (i > 0) line_ += ',';
    append_json_quadratic_row(line_, m.rows[i]);
    write_if_long();
  }
  line_ += "]}";
  flush_line();
}

void JsonView::append_row_form(const RowForm& form) {
  // A copy is 0 times the row plus exactly 1 times one other row. The size is tested before
  // terms[0] is read, so a form with no terms is not indexed. With a coefficient of 2 in place of
  // 1 the form stays a combination, written with "a":"0".
  const bool copy = is_zero(form.a) && form.terms.size() == 1 && is_exactly_one(form.terms[0].c);
  line_ += std::string("{\"kind\":\"") + (copy ? "copy" : "combination") +
           "\",\"row\":" + std::to_string(form.row + 1) + ',';
  if (copy) {
    line_ += "\"source\":" + std::to_string(form.terms[0].source + 1) + ',';
  } else {
    append_json_field(line_, "a", plain_text(form.a));
    line_ += ",\"terms\":[";
    for (std::size_t k = 0; k < form.terms.size(); ++k) {
      if (k > 0) line_ += ',';
      line_ += "{\"row\":" + std::to_string(form.terms[k].source + 1) + ',';
      append_json_field(line_, "c", plain_text(form.terms[k].c));
      line_ += '}';
    }
    line_ += "],";
  }
  append_json_field(line_, "notation", row_operation_text(form, kUnicodeText));
  line_ += ',';
  append_json_field(line_, "text", row_operation_text(form, kPlainText));
  line_ += '}';
}

void JsonView::append_exchange(std::size_t row, std::size_t other) {
  line_ += "{\"kind\":\"exchange\",\"row\":" + std::to_string(row + 1) +
           ",\"other_row\":" + std::to_string(other + 1) + ',';
  // The pair keeps the indexes counted from 0, as exchange_text receives them; only the JSON
  // numbers above are raised by one.
  const std::pair<std::size_t, std::size_t> rows{row, other};
  append_json_field(line_, "notation", exchange_text(rows, kUnicodeText));
  line_ += ',';
  append_json_field(line_, "text", exchange_text(rows, kPlainText));
  line_ += '}';
}

// `first` is both read and changed, so the operations can follow elements the caller has already
// put in the same array. For an exchange only form.row and `other` are used.
void JsonView::append_typed_operations(const std::vector<TypedOperation>& operations, bool& first) {
  for (const TypedOperation& op : operations) {
    if (!first) line_ += ',';
    first = false;
    if (op.exchange) {
      append_exchange(op.form.row, op.other);
    } else {
      append_row_form(op.form);
    }
  }
}

void JsonView::append_row_form_or_null(const std::optional<RowForm>& form) {
  if (form) {
    append_row_form(*form);
  } else {
    line_ += "null";
  }
}

void JsonView::on(const SignOff&) { write_line("{\"event\":\"end\"}"); }

// Leaves the object open and ends without a comma, so whatever is appended next must bring its
// own. `key` says what the name stands for in this event: "kind" mostly, but "command" and
// "prompt" as well.
void JsonView::begin_event(std::string_view event, std::string_view key, std::string_view name,
                           std::string_view text) {
  line_ += "{\"event\":";
  append_json_string(line_, event);
  line_ += ',';
  append_json_field(line_, key, name);
  line_ += ',';
  append_json_field(line_, "text", text);
}

void JsonView::append_notation(const RowOperation& op) {
  line_ += ',';
  append_json_field(line_, "notation", operation_notation(op));
  line_ += ',';
  append_json_field(line_, "label", document_step_label(route_, op));
  // Refills the member and reads it at once; the next step overwrites it, so no view into it may
  // be kept.
  fill_document_step_sentence(route_, op, document_sentence_);
  append_words(joined(document_sentence_, kUnicodeText));
}

void JsonView::append_words(std::string_view words) {
  // Returns before the comma is written, so an event without words leaves no stray comma. Callers
  // can pass whatever text they have and must not add a comma themselves.
  if (words.empty()) return;
  line_ += ',';
  append_json_field(line_, "words", words);
}

void JsonView::append_console(bool console) {
  line_ += console ? ",\"console\":true" : ",\"console\":false";
}

void JsonView::finish_with_matrix(const Matrix& m) {
  line_ += ",\"matrix\":[";
  for (std::size_t i = 0; i < m.rows.size(); ++i) {
    if (i > 0) line_ += ',';
    // The row's JSON comes through row_text, with append_json_row as the writer for it, whereas
    // append_matrix_field formats each row anew. The text is copied into line_ at once.
    line_ += row_text(m.rows[i], append_json_row).text;
  }
  line_ += "]}";
  flush_line();
}
