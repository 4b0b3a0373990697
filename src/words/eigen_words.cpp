/*
 * Writes the work of an eigenvalue computation in Hungarian: the characteristic matrix, its
 * determinant, the polynomial with its checks, the root search, the divisions by roots, the factor
 * left over, and the verdict on diagonalizability. The functions in the first part build console
 * lines without accents, mostly as vectors of strings that the caller prints in order; the
 * constants and functions at the end give the accented words for documents. Matrices go through
 * entry_texts or field_entry_texts to become strings and through table_lines to be aligned. The
 * functions compute no mathematics beyond small rewritings and hold no state, so each can be
 * called alone.
 */
#include "words/eigen_words.h"

#include <algorithm>
#include <cassert>

#include "polynomial/real_roots.h"
#include "rational/rational_text.h"
#include "words/notation.h"
#include "words/polynomial_words.h"
#include "words/result_words.h"

namespace {

std::string blanks(std::size_t n) { return std::string(n, ' '); }

// Indices count from 0 and the words from 1: index 0 gives "az 1." and index 1 gives "a 2.". The
// article is chosen from the number as written, so it has to be formed after the +1.
std::string ordinal(std::size_t index) {
  const std::string number = std::to_string(index + 1);
  return std::string(article(number)) + ' ' + number + '.';
}

// "(E)" for a product: every entry in parentheses, as students write them.
std::string factor(const Polynomial& p) { return '(' + polynomial_text(p) + ')'; }

std::vector<std::vector<std::string>> entry_texts(const PolynomialMatrix& m) {
  std::vector<std::vector<std::string>> cells;
  for (const auto& row : m) {
    cells.emplace_back();
    for (const Polynomial& e : row) cells.back().push_back(polynomial_text(e));
  }
  return cells;
}

// The two vectors must be different objects, since inserting a vector's own range into itself is
// not allowed.
void append_lines(std::vector<std::string>& lines, const std::vector<std::string>& more) {
  lines.insert(lines.end(), more.begin(), more.end());
}

// Lines of a determinant's work, `indent` blanks in; `lead` starts the line
// of the value ("p(t) " at the top, nothing for a minor).
void append_work(std::vector<std::string>& lines, const DeterminantWork& work, std::size_t indent,
                 const std::string& lead) {
  // The lead belongs to the line with the value alone; the heading and the minors below use the
  // bare indent.
  const std::string in = blanks(indent) + lead;
  const PolynomialMatrix& m = work.m;
  switch (work.kind) {
    case DeterminantWork::Kind::kSingle:
      lines.push_back(in + "= " + polynomial_text(work.value));
      return;
    case DeterminantWork::Kind::kTwoByTwo:
      // Main diagonal minus the other one. For rows (t - 1, -2) and (-3, t - 4) that is (t - 1)*(t
      // - 4) minus (-2)*(-3), with the value t^2 - 5t - 2. The parentheses keep a negative entry
      // from running into the operator before it.
      lines.push_back(in + "= " + factor(m[0][0]) + '*' + factor(m[1][1]) + " - " +
                      factor(m[0][1]) + '*' + factor(m[1][0]) + " = " +
                      polynomial_text(work.value));
      return;
    case DeterminantWork::Kind::kExpansion:
      break;
  }
  // An expansion says first which row or column it goes along, then shows every minor, and writes
  // its own sum last, when the reader has seen the values that go into it.
  lines.push_back(blanks(indent) + "kifejtes " + ordinal(work.line) +
                  (work.along_row ? " sor szerint:" : " oszlop szerint:"));
  // The sum is collected during the loop and pushed after it, because the recursive calls add
  // their own lines to the same vector in between.
  std::string sum = in + "=";
  for (const DeterminantWork::Term& term : work.terms) {
    const char sign = term.sign > 0 ? '+' : '-';
    lines.push_back(blanks(indent + 2) + "elojel " + sign + ", elem " +
                    polynomial_text(term.entry) + ", aldeterminans (" + ordinal(term.row) +
                    " sor es " + ordinal(term.column) + " oszlop nelkul):");
    // The minor's matrix is printed at the same indent as its work, and the recursion moves two
    // blanks further in at each level of expansion. Its lead is empty, so a minor's value line
    // starts with "=". Each term must carry a minor, as the pointer is followed without a test.
    append_lines(lines, table_lines(entry_texts(term.minor->m), indent + 2));
    append_work(lines, *term.minor, indent + 2, "");
    // The sign is written before the first term too, so the sum can begin "= +(t - 1)*(...)" and
    // matches the signs listed above it.
    sum += ' ';
    sum += sign;
    sum += factor(term.entry) + '*' + factor(term.minor->value);
  }
  // Without terms the sum would be blank, so a 0 stands in for it and the line still reads as an
  // equation.
  if (work.terms.empty()) sum += " 0";
  lines.push_back(sum + " = " + polynomial_text(work.value));
}

// The polynomial t - r.
Polynomial linear(const Rational& r) {
  Polynomial p;
  // Coefficients run from the constant term upward, so r = 3 gives {-3, 1}, which is t - 3.
  p.coefficients = {rational_negate(r), Rational{1, 1, true}};
  trim(p);
  return p;
}

}  // namespace

const char* article(std::string_view written) {
  // Empty text has no first character to look at, so it is settled before front() is called.
  if (written.empty()) return "a";
  const char first = written.front();
  if (first >= '0' && first <= '9') {
    const std::size_t digits =
        std::find_if(written.begin(), written.end(), [](char c) { return c < '0' || c > '9'; }) -
        written.begin();
    // The number is read from its leading group of up to three digits:
    // egy, ot, otven, otszaz; a 1 leading thousands is "ezer", millions
    // "egymillio".
    const std::size_t group = digits % 3 == 0 ? 3 : digits % 3;
    // A leading 5 takes "az" whatever the group, while a leading 1 does so only when it stands
    // alone in its group: "1" and "1234" get "az", but "12" and "100" get "a".
    if (first == '5') return "az";
    if (first == '1' && group == 1) return "az";
    return "a";
  }
  // Text that opens with neither a digit nor a listed vowel gets "a", and that includes a minus
  // sign or a parenthesis.
  const std::string_view vowels = "aeiouAEIOU";
  return vowels.find(first) != std::string_view::npos ? "az" : "a";
}

std::vector<std::string> table_lines(const std::vector<std::vector<std::string>>& cells,
                                     std::size_t indent) {
  // Two passes are needed, as no cell can be placed before the widest one in its column is known.
  // Rows may differ in length: widths grows to the longest, and a shorter row simply ends early.
  std::vector<std::size_t> widths;
  for (const auto& row : cells) {
    if (widths.size() < row.size()) widths.resize(row.size(), 0);
    for (std::size_t j = 0; j < row.size(); ++j) widths[j] = std::max(widths[j], row[j].size());
  }
  std::vector<std::string> lines;
  for (const auto& row : cells) {
    std::string line = blanks(indent);
    for (std::size_t j = 0; j < row.size(); ++j) {
      if (j > 0) line += blanks(3);
      // Cells are aligned to the right. In a column holding "t - 1" and "-3" the width is 5, so
      // "-3" gets three blanks before it. Width is counted in bytes, which equals the number of
      // characters for unaccented text.
      line += blanks(widths[j] - row[j].size()) + row[j];
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<std::string> characteristic_matrix_lines(const PolynomialMatrix& m) {
  std::vector<std::string> lines{"t*I - A:"};
  append_lines(lines, table_lines(entry_texts(m), 0));
  return lines;
}

std::vector<std::string> determinant_work_lines(const DeterminantWork& work) {
  std::vector<std::string> lines;
  // The lead "p(t) " goes to the outermost determinant, whose value is the characteristic
  // polynomial itself.
  append_work(lines, work, 0, "p(t) ");
  return lines;
}

std::vector<std::string> polynomial_lines(const Polynomial& p, std::size_t n,
                                          const Rational& minus_trace, bool derived) {
  std::vector<std::string> lines;
  if (!derived)
    lines.push_back("(n > 4: a polinomot kifejtes nelkul, primek szerinti maradekokbol szamoltam)");
  lines.push_back(characteristic_sentence(p));
  // The coefficient of t^(n-1) in det(t*I - A) is minus the trace. For n = 1 that coefficient is
  // the constant term, which the p(0) line below already covers. For A with rows (1, 2) and (3,
  // 4), this line gives -5 and the next one -2.
  if (n > 1) {
    const std::string power = n == 2 ? std::string("t") : "t^" + std::to_string(n - 1);
    lines.push_back("ellenorzes: a " + power +
                    " egyutthatoja -nyom(A) = " + plain_text(minus_trace));
  }
  // The constant term is p(0), since coefficients start with the lowest power. A polynomial
  // without coefficients is the zero polynomial, and front() must not be called on it.
  const Rational at_zero = p.coefficients.empty() ? Rational{0, 1, true} : p.coefficients.front();
  lines.push_back("ellenorzes: p(0) = (-1)^n*det(A) = " + plain_text(at_zero));
  return lines;
}

std::vector<std::string> root_search_lines(const RootSearch& search) {
  std::vector<std::string> lines;
  if (search.integer_multiple)
    lines.push_back("egesz egyutthatokkal: P(t) = " + polynomial_text(*search.integer_multiple));
  // Zero roots are split off first, because a constant term of 0 would give the rational root test
  // nothing to divide. From p(t) = t^3 - 4t comes Q(t) = p(t)/t = t^2 - 4.
  if (search.zero_multiplicity > 0) {
    lines.push_back("t = 0 gyok, multiplicitasa " + std::to_string(search.zero_multiplicity));
    // Q is defined where it first appears, as the quotient it is.
    const std::string power = search.zero_multiplicity == 1
                                  ? std::string("t")
                                  : "t^" + std::to_string(search.zero_multiplicity);
    // The dividend is named P when the integer multiple was introduced above, otherwise p, so the
    // line refers to a polynomial the reader has seen.
    lines.push_back(std::string("Q(t) = ") + (search.integer_multiple ? 'P' : 'p') + "(t)/" +
                    power + " = " + polynomial_text(search.searched));
  }
  // Without candidates there is no list to write, and the lines so far are the whole result.
  if (!search.candidates) return lines;
  const RootCandidates& c = *search.candidates;
  std::string line = "a lehetseges racionalis gyokok: ";
  // Only positive candidates are stored and the "+-" adds their negatives. If none are listed, the
  // rule p/q is written instead, with the constant, the leading coefficient and the number of
  // candidates, marked "legalabb" when that number is just a lower bound.
  if (!c.positive.empty()) {
    for (std::size_t k = 0; k < c.positive.size(); ++k) {
      if (k > 0) line += ", ";
      line += "+-" + plain_text(c.positive[k]);
    }
  } else {
    line += "+-p/q, ahol p a konstans tag (" + to_string(c.constant) +
            ") osztoja, q a foegyutthato (" + to_string(c.leading) + ") osztoja (" +
            (c.exact ? "" : "legalabb ") + to_string(c.count) + " jelolt)";
  }
  lines.push_back(std::move(line));
  return lines;
}

std::vector<std::string> root_division_lines(char name, const RootDivision& division) {
  const HornerScheme& scheme = division.scheme;
  std::vector<std::string> lines{"Horner-elrendezes, t = " + plain_text(scheme.x) + ':'};
  // Two rows, the coefficients above and the Horner values below, aligned by table_lines so that
  // each value stands under its coefficient.
  std::vector<std::vector<std::string>> cells(2);
  for (const Rational& c : scheme.coefficients) cells[0].push_back(plain_text(c));
  for (const Rational& v : scheme.values) cells[1].push_back(plain_text(v));
  append_lines(lines, table_lines(cells, 0));
  std::string line = std::string(1, name) + "(t) = ";
  const Polynomial& q = division.quotient;
  const bool constant = q.coefficients.size() == 1;
  // A constant quotient goes in front as a number and is left out when it is 1: roots 1 and 2 with
  // quotient 2 give "2*(t - 1)*(t - 2)", with quotient 1 just "(t - 1)*(t - 2)".
  if (constant && !(q.coefficients.front() == Rational{1, 1, true}))
    line += plain_text(q.coefficients.front()) + '*';
  for (std::size_t k = 0; k < division.roots.size(); ++k) {
    if (k > 0) line += '*';
    line += factor(linear(division.roots[k]));
  }
  // A quotient that still contains t comes last, in parentheses. The "*" is written without a
  // test, which relies on at least one root having been divided out.
  if (!constant) line += '*' + factor(q);
  lines.push_back(std::move(line));
  return lines;
}

// The words say "hat" for the places.
static_assert(kRootPlaces == 6);

std::string alike_roots_words(std::size_t count) {
  // A single root is not alike to anything, so callers pass runs of two or more.
  assert(count >= 2);
  return std::to_string(count) + " kulonbozo gyok ugyanazzal a hat tizedesjegyes ertekkel";
}

std::vector<std::string> leftover_lines(const LeftoverFactor& leftover) {
  const std::string f = polynomial_text(leftover.factor);
  const std::string art = article(f);
  // The discriminant decides the form. Without it, the factor is described by its number of real
  // roots and their approximations; with it, the roots are written exactly by the quadratic
  // formula.
  if (!leftover.discriminant) {
    std::vector<std::string> lines{
        art + ' ' + f + " tenyezonek nincs racionalis gyoke; kulonbozo valos gyokeinek szama: " +
        std::to_string(leftover.real_roots)};
    // No approximations means no second line, since the count has already said what there is to
    // say.
    if (leftover.approximations.empty()) return lines;
    std::string line = art + ' ' + f + " tenyezo valos " +
                       (leftover.approximations.size() == 1 ? "gyoke" : "gyokei") +
                       " kozelitoleg: ";
    const std::vector<AlikeRun> runs = alike_runs(leftover.approximations);
    auto run = runs.begin();
    for (std::size_t k = 0; k < leftover.approximations.size(); ++k) {
      if (k > 0) line += ", ";
      line += decimal_text(leftover.approximations[k], kRootPlaces);
      // The note follows the last member of a run: with first = 1 and count = 2 it comes after k =
      // 2. One forward pass is enough because the runs are taken in the order of their positions.
      if (run != runs.end() && k + 1 == run->first + run->count) {
        line += " (" + alike_roots_words(run->count) + ')';
        ++run;
      }
    }
    lines.push_back(std::move(line));
    return lines;
  }
  // quadratic must be set whenever discriminant is, and the factor must have degree 2, as
  // coefficients 1 and 2 are read directly.
  const QuadraticRoots& roots = *leftover.quadratic;
  const Rational& d = *leftover.discriminant;
  const Rational& a = leftover.factor.coefficients[2];
  const Rational& b = leftover.factor.coefficients[1];
  std::string discriminant = art + ' ' + f + " tenyezo diszkriminansa: ";
  append_discriminant(discriminant, d, roots, kPlainText);
  // The numerator's sign stands for that of the whole fraction, which holds as long as
  // denominators are positive.
  std::string formula =
      sign(d.numerator) > 0 ? "ket valos, nem racionalis gyok: " : "ket nem valos komplex gyok: ";
  append_quadratic_formula(formula, a, b, roots, kPlainText);
  std::vector<std::string> lines{std::move(discriminant), std::move(formula)};
  // The square part was taken out of the root only as far as the number could be factored, so the
  // line warns that the form may not be the simplest and names the number that resisted.
  if (!roots.simplest) {
    const std::string unsplit = to_string(roots.unsplit);
    lines.push_back("a gyok alatt negyzetes tenyezo maradhatott: " + std::string(article(unsplit)) +
                    ' ' + unsplit + " szamot nem tudtam tenyezokre bontani");
  }
  return lines;
}

std::string free_unknowns_sentence(const std::vector<std::size_t>& columns,
                                   const Quadratic* shift) {
  // A missing shift and a shift of zero both leave A itself, so the system is then written A*x = 0
  // and not with an empty subtraction.
  const std::string system = shift && !is_zero(*shift)
                                 ? "az (" + shifted_matrix_name(*shift) + ")*x = 0"
                                 : std::string("az A*x = 0");
  if (columns.empty()) return system + " rendszernek nincs szabad ismeretlene";
  std::string line = system + " szabad ismeretlenei: ";
  for (std::size_t k = 0; k < columns.size(); ++k) {
    if (k > 0) line += ", ";
    line += unknown_name(columns[k]);
  }
  return line;
}

std::vector<std::string> verdict_lines(const DiagonalVerdict& verdict) {
  std::vector<std::string> lines;
  // Each defective eigenvalue gets its own line, geometric multiplicity before algebraic. The
  // value is written out first because the article depends on its opening character.
  for (const Defect& d : verdict.defects) {
    std::string value;
    append_quadratic(value, d.eigenvalue, kPlainText);
    lines.push_back("nem diagonalizalhato: " + std::string(article(value)) + ' ' + value +
                    " sajatertek geometriai multiplicitasa " + std::to_string(d.geometric) +
                    ", algebrai multiplicitasa " + std::to_string(d.algebraic));
  }
  // Defects are reason enough by themselves, and a matrix diagonalizable over the rationals needs
  // no remark, so that case returns an empty list. Past this point the obstacle is that some
  // eigenvalue is not rational.
  if (!verdict.defects.empty() || verdict.over == DiagonalVerdict::Over::kRationals) return lines;
  lines.push_back(
      "a racionalis szamok felett nem diagonalizalhato: nem minden sajaterteke racionalis");
  // Names the smallest field that works, or says that none does. Eigenvalues sqrt(2) and -sqrt(2)
  // give the rational line and then the one for the reals.
  switch (verdict.over) {
    case DiagonalVerdict::Over::kReals:
      lines.push_back("a valos szamok felett diagonalizalhato");
      break;
    case DiagonalVerdict::Over::kComplexes:
      lines.push_back("a valos szamok felett nem, a komplex szamok felett diagonalizalhato");
      break;
    case DiagonalVerdict::Over::kNone:
      lines.push_back("a komplex szamok felett sem diagonalizalhato");
      break;
    // Already returned above; the case is here so that the switch names all the enumerators.
    case DiagonalVerdict::Over::kRationals:
      break;
  }
  return lines;
}

std::string field_eigenvalue_sentence(const Quadratic& value, std::size_t multiplicity) {
  std::string line = "sajatertek: ";
  append_quadratic(line, value, kPlainText);
  return line + ", algebrai multiplicitas: " + std::to_string(multiplicity);
}

std::string conjugates_sentence(const Quadratic& value) {
  std::string number;
  append_quadratic(number, value, kPlainText);
  return std::string(article(number)) + ' ' + number + " sajatvektorai a fentiek konjugaltjai:";
}

std::vector<std::vector<std::string>> field_entry_texts(const QuadraticMatrix& m) {
  std::vector<std::vector<std::string>> cells;
  cells.reserve(m.rows.size());
  for (const QuadraticRow& row : m.rows) {
    cells.emplace_back();
    // append_quadratic writes into the fresh empty string that emplace_back returns, so no
    // temporary is needed.
    for (const Quadratic& e : row) append_quadratic(cells.back().emplace_back(), e, kPlainText);
  }
  return cells;
}

std::vector<std::string> field_basis_lines(const Quadratic& value,
                                           const std::vector<QuadraticRow>& vectors,
                                           bool conjugates) {
  // For the second of two conjugate eigenvalues the heading says that its vectors are the
  // conjugates of those above, so that pair's first basis has to be printed before it.
  std::vector<std::string> lines{conjugates ? conjugates_sentence(value)
                                            : std::string(basis_heading(Basis::Of::kEigenvectors))};
  for (std::size_t k = 0; k < vectors.size(); ++k) {
    append_vector(lines.emplace_back(), k, vectors[k], kPlainText);
    // A vector that is not whole is followed by a whole multiple of it, which spans the same line
    // and is easier to check by hand.
    if (!is_whole_row(vectors[k]))
      lines.push_back(whole_vector_sentence(k, whole_multiple(vectors[k])));
  }
  // The number of vectors is given as the dimension, so they have to be linearly independent and
  // complete.
  lines.push_back(dimension_sentence(Basis::Of::kEigenvectors, vectors.size()));
  return lines;
}

std::vector<std::string> field_verdict_lines(const DiagonalVerdict& verdict) {
  assert(verdict.over == DiagonalVerdict::Over::kReals ||
         verdict.over == DiagonalVerdict::Over::kComplexes);
  // The field's line of verdict_lines, with P and D announced.
  std::vector<std::string> lines = verdict_lines(verdict);
  // The line extended is the last one, which names the field. That holds for the two values
  // asserted above when there are no defects, as verdict_lines otherwise ends with a defect.
  lines.back() += ": P^-1 * A * P = D";
  return lines;
}

const char kDocumentConjugates[] = "sajátvektorai a fentiek konjugáltjai";

// These pieces carry the same content as the console lines above, split where a number or formula
// comes between them. A change of wording should be made on both sides.
const char kDocumentExpansion[] = "Kifejtés";
const char kDocumentAlongRow[] = "sor szerint";
const char kDocumentAlongColumn[] = "oszlop szerint";
const char kDocumentSign[] = "előjel";
const char kDocumentEntry[] = "elem";
const char kDocumentMinor[] = "aldetermináns";
// This and the next piece stand around the second ordinal, as in the console's "az 1. sor es a 2.
// oszlop nelkul".
const char kDocumentRowWithout[] = "sor és";
const char kDocumentColumnWithout[] = "oszlop nélkül";
// A complete sentence with its full stop, unlike the fragments around it.
const char kDocumentWithoutExpansion[] =
    "n > 4: a polinomot kifejtés nélkül, prímek szerinti maradékokból számoltam.";
const char kDocumentCheck[] = "Ellenőrzés";
const char kDocumentCoefficientOf[] = "együtthatója";
const char kDocumentIntegerMultiple[] = "Egész együtthatókkal";
const char kDocumentZeroRoot[] = "gyök, multiplicitása";
const char kDocumentCandidates[] = "A lehetséges racionális gyökök";
const char kDocumentCandidatesWhere[] = "ahol";
const char kDocumentAtLeast[] = "legalább";
const char kDocumentCandidateCount[] = "jelölt";
const char kDocumentHorner[] = "Horner-elrendezés";
const char kDocumentNoRationalRoot[] =
    "tényezőnek nincs racionális gyöke; különböző valós gyökeinek száma";
const char kDocumentFactorStep[] = "Tényezőkre bontva";
const char kDocumentDiscriminant[] = "tényező diszkriminánsa";
const char kDocumentTwoRealRoots[] = "Két valós, nem racionális gyök";
const char kDocumentTwoComplexRoots[] = "Két nem valós komplex gyök";
// Singular here and plural below, because leftover_lines makes the same distinction by the number
// of approximations.
const char kDocumentRealRootAbout[] = "tényező valós gyöke közelítőleg";
const char kDocumentRealRootsAbout[] = "tényező valós gyökei közelítőleg";

// The word "hat" is spelled out here as well, so this text depends on kRootPlaces being 6 just
// like alike_roots_words.
std::string document_alike_roots(std::size_t count) {
  assert(count >= 2);
  return std::to_string(count) + " különböző gyök ugyanazzal a hat tizedesjegyes értékkel";
}

std::string document_not_simplest(const Integer& unsplit) {
  const std::string number = to_string(unsplit);
  // The number is turned into text before the sentence is built, since its digits decide between
  // "a" and "az".
  return std::string("A gyök alatt négyzetes tényező maradhatott: ") + article(number) + ' ' +
         number + " számot nem tudtam tényezőkre bontani.";
}
const char kDocumentFreeUnknowns[] = "szabad ismeretlenei";
const char kDocumentNoFreeUnknown[] = "rendszernek nincs szabad ismeretlene";
// The defect sentence in two pieces: the geometric multiplicity is written after this one and the
// algebraic after the next.
const char kDocumentDefect[] = "sajátérték geometriai multiplicitása";
const char kDocumentAlgebraicMultiplicityOf[] = "algebrai multiplicitása";
const char kDocumentNotAllRational[] =
    "A racionális számok felett nem diagonalizálható: nem minden sajátértéke racionális";

const char kDocumentReducedForm[] = "Redukált lépcsős alak";

// Gives one phrase for each field, where verdict_lines writes a list. The rationals leave the
// switch and get the plain "Diagonalizálható" with no field named, and the return after the switch
// also means that no path ends without a value.
const char* document_field_verdict(DiagonalVerdict::Over over) {
  switch (over) {
    case DiagonalVerdict::Over::kReals:
      return "A valós számok felett diagonalizálható";
    case DiagonalVerdict::Over::kComplexes:
      return "A valós számok felett nem, a komplex számok felett diagonalizálható";
    case DiagonalVerdict::Over::kNone:
      return "A komplex számok felett sem diagonalizálható";
    case DiagonalVerdict::Over::kRationals:
      break;
  }
  return "Diagonalizálható";
}
