#ifndef MATCALC_WORDS_WORDS_H_
#define MATCALC_WORDS_WORDS_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <optional>

#include "events/events.h"
#include "events/values.h"
#include "matrix/matrix.h"
#include "matrix/quadratic_matrix.h"
#include "matrix/matrix_io.h"
#include "polynomial/polynomial.h"
#include "words/notation.h"

// The program's words for the events of a run (events/events.h), shared by
// every view: text_of() gives the words that the console prints for each
// kind.

// The token as an error message shows it, safe for any terminal: every byte
// outside 0x21..0x7e is written as \xhh, and of a token longer than 40 bytes
// only the first 40 are shown, followed by "...".
std::string quote_token(std::string_view token);

// The complaint about a token that is not a number: "hibas elem: 'x' (egesz
// szam, tort vagy tizedes tort kell, peldaul 3, -2, 1/2 vagy 0,5)" or
// "hibas elem: '1/0' (a nevezo nem lehet 0)".
// REQUIRES: problem is not kNone.
std::string token_problem_text(TokenProblem problem, std::string_view token);

// The complaint about a refused matrix line: the token's, or "a sornak 3
// eleme van, de az elso sornak 2".
// REQUIRES: !read.ok().
std::string row_problem_text(const RowRead& read);

// The same complaint in the documents' words, for the page, with the token
// as typed: "hibás elem: „½” (egész szám, tört vagy tizedes tört kell,
// például 3, -2, 1/2 vagy 0,5)", "a sornak 3 eleme van, de az első sornak
// 2". Of the token, whole UTF-8 characters are shown as they are, up to 40
// of them; a control character, a direction mark and a byte that is not
// part of a whole character are written as \xhh.
// REQUIRES: !read.ok().
std::string document_row_problem_text(const RowRead& read);

// The banner and the question before the menu, which the page shows too.
extern const char kBanner[];
extern const char kMenuQuestion[];

// The line for a command line that names no command, and the one after a
// refused matrix line.
extern const char kUnknownCommand[];
extern const char kTypeRowAgain[];

// The console's words for each kind, exactly as printed, trailing blanks
// included; name_of gives a stable lower-case name for programs. title_of
// names a heading where the console shows it without words: "T^-1".
const char* text_of(Prompt prompt);
const char* name_of(Prompt prompt);
const char* text_of(Heading heading);
const char* name_of(Heading heading);
const char* title_of(Heading heading);
const char* text_of(Message message);
const char* name_of(Message message);
const char* text_of(Result result);
const char* name_of(Result result);
const char* text_of(Verdict verdict);
const char* name_of(Verdict verdict);

// The words of a step's sentence on either side of its factor, which each
// view writes in its own form: the words after it follow a blank, or " * "
// where the factor multiplies them. The console writes the factor as its
// padded cell, whose own trailing blanks separate it from the words after,
// and ends the line with console_end. Rows count from 0 here and are shown
// counting from 1.
struct StepWords {
  std::string before;
  std::string after;
  bool product = false;          // the factor multiplies `after`: "F * (1. sor)"
  const char* console_end = "";  // what the console's line has after the words
};

// "szorzom a 2. sort: " and "".
StepWords scaling_words(std::size_t row);

// "hozzaadom a 3. sorhoz, " and "szor a 1. sort"; the console's line ends in
// a blank.
StepWords elimination_words(std::size_t changed, std::size_t pivot);

// The whole sentence with the factor in the given form: "szorzom a 2. sort:
// 1/2", "hozzaadom a 3. sorhoz, -1 szor a 1. sort".
std::string sentence(const StepWords& words, std::string_view factor);

// "kiemelem a 2. sorbol: " and "": the row was divided by the factor.
StepWords factor_out_words(std::size_t row);

// "a 3. sorhoz hozzaadom: " and "(1. sor)", joined by a product sign: the
// changed row became itself plus the factor times the pivot row.
StepWords addition_words(std::size_t changed, std::size_t pivot);

// The sentence of an exchange, the smaller row number first: "felcserelem a
// 1. es a 3. sort".
std::string exchange_sentence(std::size_t row, std::size_t other);

// "rang(A) = 2, rang(A|b) = 2, ismeretlenek: 3".
std::string ranks_sentence(const Ranks& ranks);

// "det(A) = 2 * det(a fenti matrix)": the determinant as a multiple of the
// one of the matrix shown last.
std::string multiplier_sentence(const Rational& multiplier);

// "det(A) = 6".
std::string determinant_sentence(const Rational& value);

// "a 2. oszlopban a foatlon es alatta minden elem 0", column from 0.
std::string zero_column_sentence(std::size_t column);

// "rang(A) = 2" or "rang(A) = 2, oszlopok szama: 3".
std::string rank_sentence(const RankLine& rank);

// The line before a basis's vectors: "a magter bazisa:" or "a kepter bazisa
// (A oszlopai):".
const char* basis_heading(Basis::Of of);

// The stable name of the space: "kernel", "image".
const char* name_of(Basis::Of of);

// The line of the vector at index: "v1 = (-2, 1, 0)" for the kernel, "w1 =
// (1, 4)" for the image; entries in plain form.
std::string basis_vector_sentence(Basis::Of of, std::size_t index, const Row& vector);

// The line of an empty basis: "a magter csak a nullvektor".
const char* zero_space_sentence(Basis::Of of);

// "dim Ker(A) = 1" or "dim Im(A) = 2".
std::string dimension_sentence(Basis::Of of, std::size_t dimension);

// Calls each(line) for the lines that follow a basis's heading, as the
// console prints them: one per vector, or the zero space's line, then the
// dimension; one line at a time, so that none waits for the others.
// "egész számokkal", the documents' words before a vector's whole multiple.
extern const char kDocumentInWholeNumbers[];

// "egesz szamokkal: 4*v1 = (1, 4)": vector number index (from 0) of a
// kernel or an eigenspace written with whole numbers.
std::string whole_vector_sentence(std::size_t index, const WholeMultiple& multiple);
std::string whole_vector_sentence(std::size_t index, const QuadraticWholeMultiple& multiple);

template <typename Each>
void for_each_basis_line(const Basis& basis, Each each) {
  for (std::size_t k = 0; k < basis.dimension; ++k) {
    const Row v = basis.vector(k);
    each(basis_vector_sentence(basis.of, k, v));
    // A vector with fractions is followed by its whole multiple, as a
    // student writes it (the image's vectors are columns of A as typed).
    if (basis.of != Basis::Of::kImage && !is_whole_row(v))
      each(whole_vector_sentence(k, whole_multiple(v)));
  }
  if (basis.dimension == 0) each(std::string(zero_space_sentence(basis.of)));
  each(dimension_sentence(basis.of, basis.dimension));
}

// "t^3 - 6*t^2 + 11*t - 6", "t^2 + 1", "-1/2*t"; "0" for the zero
// polynomial.
std::string polynomial_text(const Polynomial& p);

// "a karakterisztikus polinom:", the line before the polynomial.
extern const char kCharacteristicHeading[];

// "p(t) = det(t*I - A) = t^2 - 5*t + 6".
std::string characteristic_sentence(const Polynomial& p);

// "p(t) = (t - 1)*(t - 2)^2*(t^2 - 2)": a factor per rational root, then the
// rest in parentheses unless it is 1.
std::string factors_sentence(const RootSplit& split);

// "t^5 - 4*t^3 - t^2 - 5*t + 5 = (t^2 - 5)*(t^3 + t - 1)": what the
// quadratics of paired roots left, as the product of its factors.
std::string factor_step_sentence(const Polynomial& whole, const std::vector<FactorPower>& factors);

// "sajatertek: 2, algebrai multiplicitas: 1".
std::string eigenvalue_sentence(const RationalRoot& root);

// "A - 2*I", "A + 1/2*I", "A" for 0: the matrix whose kernel holds the
// eigenvectors of value.
std::string shifted_matrix_name(const Rational& value);
// "A - (2 + sqrt(2))*I", "A - i*I"; as above for a rational value.
std::string shifted_matrix_name(const Quadratic& value);

// "diagonalizalhato: P^-1 * A * P = D", then "P:" and "D:" before the two
// matrices; or "nem diagonalizalhato a racionalis szamok felett".
extern const char kDiagonalizable[];
extern const char kMatrixPLabel[];
extern const char kMatrixDLabel[];

// "x1" for index 0: the name of an unknown.
std::string unknown_name(std::size_t index);

// "a megoldas:", the line before the unknowns.
extern const char kSolutionHeading[];

// The line of unknown x(index+1): "x2 tetszoleges", "x1 = 2 - 2*x2",
// "x3 = -1/2*x4", "x1 = 0".
std::string unknown_sentence(std::size_t index, const UnknownValue& value);

// "a megoldas vektoros alakban: x = (3, 0, 1) + x2*(-2, 1, 0)".
// REQUIRES: form has a direction.
std::string vector_form_sentence(const VectorForm& form);
// "A megoldás vektoros alakban", the documents' words before it.
extern const char kDocumentVectorForm[];

// The documents' words (LaTeX, Markdown): correct Hungarian with accents, in
// UTF-8, each beside the console's accent-free text in the same table. The
// console and the JSON's "text" keep the console's words.
const char* document_text_of(Prompt prompt);
const char* document_text_of(Heading heading);  // "" for kTInverse, titled in math
const char* document_text_of(Message message);
const char* document_text_of(Result result);
const char* document_text_of(Verdict verdict);

// The title of the steps that follow a heading where the console names the
// phase only after it (the inversion's "Gaussolom" and "Jordanelem"): "A
// Gauss-elimináció lépései" after kWidened; null for any other heading.
const char* document_phase_title(Heading heading);

// "Sor szorzása", "Elimináció", "Sorcsere", "Kiemelés", "Hozzáadás".
const char* document_label(RowOperation::Kind kind);

// The suffix "-val"/"-vel" that a number takes as Hungarian reads it aloud,
// assimilated to its last sound: "gyel" (egy), "vel" (kettő), "mal"
// (három), "tel" (öt), "zel" (tíz), "szal" (húsz), "zal" (száz), "rel"
// (ezer), "val" (millió), and for a fraction its denominator's: "del"
// (ketted, tizenegyed), "dal" (harmad), read as stored (2/6 is két
// hatod). A number of a quadratic field takes its last word's: the
// radicand's ("gyök kettő"), or "vel" for i.
const char* instrumental_suffix(const Rational& r);
const char* instrumental_suffix(const Quadratic& x);

// The documents' sentence of an operation in two parts around its factor,
// where the sentence names it: "a 2. sort szorzom " + "(−1/2)" + "-del", or
// "a 3. sort szorzom " + "2" + "-vel, majd hozzáadom az 1. sort"; an
// elimination by 1 is "a 3. sorhoz hozzáadom az 1. sort", without it. The
// factor stands in parentheses where it is negative or has two terms.
struct DocumentStepWords {
  std::string before;
  bool factor = false;  // the factor goes between the parts
  bool parenthesized = false;
  std::string after;
};
DocumentStepWords document_step_words(const RowOperation& op);

// "Minden lépés egy elemi sorművelet: ...", said before a document's first
// step.
extern const char kDocumentElementaryOperations[];

// The sentence whole, its factor in Unicode: "a 2. sort szorzom (−1/2)-del".
std::string document_step_sentence(const RowOperation& op);

// The operation in the usual notation, UTF-8, a negative number with the
// minus sign U+2212: "S₂ ← −1·S₂ + S₁", "S₂ ← 1/2·S₂", "S₁ ↔ S₃", "S₂ ← S₂ :
// 3" (a row divided by its factor), "S₃ ← S₃ − 2·S₁".
// REQUIRES: op.factor is set unless op is an exchange.
std::string operation_notation(const RowOperation& op);

// "az 1.", "a 2.", "az 5.": the ordinal with its article, which is "az"
// where the number is said starting with a vowel (egy, öt, ezer, ötven...).
std::string with_article(std::size_t n);

// text with its first letter, an ASCII one, in capitals: "Az 1.".
std::string capitalized(std::string text);

// The documents' phrases that are not names of an event's kind.
// The mark of a step that the console shows only with --all-steps, "†",
// and the note that explains it once.
extern const char kSilentStepMark[];
extern const char kSilentStepNote[];
extern const char kDocumentAboveMatrix[];  // "a fenti mátrix"
// Beside a stage reached whose matrix is the one shown last.
extern const char kDocumentPreviousMatrix[];  // "az előző mátrix"
extern const char kDocumentColumns[];         // "oszlopok száma"
extern const char kDocumentUnknowns[];        // "ismeretlenek száma"
extern const char kDocumentCharacteristicHeading[];
extern const char kDocumentAlgebraicMultiplicity[];
extern const char kDocumentGeometricMultiplicity[];
extern const char kDocumentDiagonalizable[];
extern const char kDocumentNotDiagonalizable[];
extern const char kDocumentSolutionHeading[];
extern const char kDocumentFreeUnknown[];  // "szabadon választható"
const char* document_basis_heading(Basis::Of of);
const char* document_zero_space_sentence(Basis::Of of);
// "A 2. oszlopban a főátlón és alatta minden elem 0."
std::string document_zero_column_sentence(std::size_t column);

// The words of a checked chain (the "ellenorzes" command).

// The phrases of a checked step's lines, each in the console's words
// (text_of) and the documents' (document_text_of).
enum class CheckPhrase {
  kLikely,            // "valoszinuleg"
  kRight,             // "helyesen"
  kNoOperation,       // "nem talalok sormuveletet, amely ezt adna"
  kNotInvertible,     // "a lepes nem visszafordithato"
  kDropped,           // "elhagyva (nullsor)"
  kAllCorrect,        // "minden lepes helyes"
  kWrongStep,         // "hibas lepes"
  kWrongSteps,        // "hibas lepesek"
  kLikelyWrongStep,   // "valoszinuleg hibas lepes"
  kLikelyWrongSteps,  // "valoszinuleg hibas lepesek"
  kOnlySo,            // "csak igy jon ki"
  kUnchanged,         // "valtozatlan"
  kTypedMatrixGives,  // "a beirt matrix ezzel jon ki"
  kStep,              // "lepes"
  kRow,               // "sor"
  kEntry,             // "elem"
};

const char* text_of(StepCheck::Verdict verdict);  // "helyes"
const char* name_of(StepCheck::Verdict verdict);  // "correct"
const char* text_of(MatrixForm form);             // "a vegso matrix redukalt lepcsos alaku"
const char* name_of(MatrixForm form);             // "reduced"
const char* text_of(CheckPhrase phrase);
const char* document_text_of(StepCheck::Verdict verdict);  // "Helyes"
const char* document_text_of(MatrixForm form);
const char* document_text_of(CheckPhrase phrase);

// The prompt's words with the step's number where it has one: "add meg a
// 2. lepes utani matrixot, vagy csak egy end sort, ha nincs tobb lepes".
std::string prompt_text(Prompt prompt, std::size_t step);

// "1. lepes: helyes".
std::string step_verdict_line(std::size_t step, StepCheck::Verdict verdict);

// A changed row's operation, "S2 <- S2 - 3*S1" in plain text, and an
// exchange, "S1 <-> S3".
std::string row_operation_text(const RowForm& form, const Notation& n);
std::string exchange_text(const std::pair<std::size_t, std::size_t>& rows, const Notation& n);

// "a matrix merete 2 x 3, az elozo matrixe 3 x 3".
std::string shape_sentence(const StepCheck& check);

// The lines under a checked step's verdict as the console prints them,
// indented: the left-out zero rows, the exchanges, each changed row's
// reading or what is wrong with it ("a 2. sor csak igy jon ki: ...", "a 2.
// sor: valoszinuleg ...", the wrong entries), and that the step cannot be
// undone.
std::vector<std::string> check_lines(const StepCheck& check);

// "hibas lepes: 2" or "hibas lepesek: 2, 5", with the given words before.
std::string wrong_steps_text(const std::vector<std::size_t>& steps, const char* one,
                             const char* more);

// The lines after the chain: the wrong steps and the probably wrong ones,
// or "minden lepes helyes"; then the last matrix's form.
std::vector<std::string> summary_lines(const CheckSummary& summary);

// A stretch of a line in the documents' words: text, or mathematics
// written in the notation asked for.
struct WordsPart {
  bool math = false;
  std::string text;
};
using WordsLine = std::vector<WordsPart>;

// "1. lépés: Helyes".
std::string document_step_verdict_line(std::size_t step, StepCheck::Verdict verdict);

// The lines under a checked step's heading in the documents' words, as
// check_lines says them at the console: a size that changed, the left-out
// zero rows, the exchanges, each changed row's operation or what is wrong
// with it, and why the step cannot be undone; the operations and numbers
// are math in n.
std::vector<WordsLine> document_check_lines(const StepCheck& check, const Notation& n);

// The chain in a few words, as a status line says it: "2 lépés helyes, 1
// hibás: a 2.", the probably wrong steps after the wrong ones.
std::string document_summary_status(const CheckSummary& summary);

// The lines after the chain in the documents' words: "Minden lépés helyes"
// or the wrong steps, then the last matrix's form.
std::vector<std::string> document_summary_lines(const CheckSummary& summary);

#endif  // MATCALC_WORDS_WORDS_H_
