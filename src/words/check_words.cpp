/*
 * Puts the result of checking a chain of matrix steps into Hungarian, once in unaccented console
 * words and once in accented document words. Three tables hold the verdicts, matrix forms and
 * phrases, and small lookup functions read them by enum value. The case decisions for a step lie
 * in one private builder, check_line_parts, which check_lines and document_check_lines wrap for
 * the two outputs; chain_lines does the same for the summary after the chain. A changed case
 * therefore shows in both forms at once, and no state is kept between calls.
 */
#include "words/check_words.h"

#include <algorithm>
#include <utility>

#include "words/number_words.h"
#include "words/word_table.h"

namespace {

// A row holds the console text, the short name and the document text. No row carries its
// enumerator, so the lookup goes by position and the rows must keep the order of
// StepCheck::Verdict.
const Words kStepVerdicts[] = {
    {"a matrix nem valtozott", "unchanged", "A mátrix nem változott"},
    {"helyes", "correct", "Helyes"},
    {"valoszinuleg hibas", "likely-wrong", "Valószínűleg hibás"},
    {"hibas", "wrong", "Hibás"},
};

// These rows follow the order of MatrixForm for the same reason.
const Words kMatrixForms[] = {
    {"a vegso matrix redukalt lepcsos alaku", "reduced", "A végső mátrix redukált lépcsős alakú"},
    {"a vegso matrix lepcsos alaku, vezeregyesekkel, de nem redukalt", "echelon-leading-ones",
     "A végső mátrix lépcsős alakú, vezéregyesekkel, de nem redukált"},
    {"a vegso matrix lepcsos alaku, de nem minden vezeto eleme 1", "echelon",
     "A végső mátrix lépcsős alakú, de nem minden vezető eleme 1"},
    {"a vegso matrix nem lepcsos alaku", "none", "A végső mátrix nem lépcsős alakú"},
};

// The rows stand in the order of CheckPhrase, so a phrase added there needs its row at the same
// place here. Summary phrases such as "Hibás lépés" are capitalized in the document column because
// chain_lines puts them at the start of a line unchanged. The words for check_line_parts stay in
// lower case: its opening helper capitalizes where a line begins, and the others fall inside a
// line.
const Words kCheckPhrases[] = {
    {"valoszinuleg", "likely", "valószínűleg"},
    {"helyesen", "right", "helyesen"},
    {"nem talalok sormuveletet, amely ezt adna", "no-operation",
     "nem találok sorműveletet, amely ezt adná"},
    {"a lepes nem visszafordithato", "singular", "a lépés nem visszafordítható"},
    {"elhagyva (nullsor)", "dropped", "elhagyva (nullsor)"},
    {"minden lepes helyes", "all-correct", "Minden lépés helyes"},
    {"hibas lepes", "wrong-step", "Hibás lépés"},
    {"hibas lepesek", "wrong-steps", "Hibás lépések"},
    {"valoszinuleg hibas lepes", "likely-wrong-step", "Valószínűleg hibás lépés"},
    {"valoszinuleg hibas lepesek", "likely-wrong-steps", "Valószínűleg hibás lépések"},
    {"csak igy jon ki", "only-so", "csak így jön ki"},
    {"valtozatlan", "unchanged", "változatlan"},
    {"a beirt matrix ezzel jon ki", "typed-matrix-gives", "a beírt mátrix ezzel jön ki"},
    {"lepes", "step", "lépés"},
    {"sor", "row", "sor"},
    {"elem", "entry", "elem"},
};

}  // namespace

// The pointers returned by these lookups lead to the static tables above, so they stay valid and
// the caller frees nothing.
const char* text_of(StepCheck::Verdict verdict) { return words(kStepVerdicts, verdict).text; }
const char* name_of(StepCheck::Verdict verdict) { return words(kStepVerdicts, verdict).name; }
const char* text_of(MatrixForm form) { return words(kMatrixForms, form).text; }
const char* name_of(MatrixForm form) { return words(kMatrixForms, form).name; }
const char* text_of(CheckPhrase phrase) { return words(kCheckPhrases, phrase).text; }

const char* document_text_of(StepCheck::Verdict verdict) {
  return words(kStepVerdicts, verdict).document;
}
const char* document_text_of(MatrixForm form) { return words(kMatrixForms, form).document; }
const char* document_text_of(CheckPhrase phrase) { return words(kCheckPhrases, phrase).document; }

std::string step_verdict_line(std::size_t step, StepCheck::Verdict verdict) {
  return std::to_string(step) + ". " + text_of(CheckPhrase::kStep) + ": " + text_of(verdict);
}

// combination turns the row's form into a RowOperation, so a changed row is written by the same
// append_operation as an exchange.
std::string row_operation_text(const RowForm& form, const Notation& n) {
  std::string text;
  append_operation(text, combination(form), n);
  return text;
}

// The pair goes in as it stands; the +1 that check_line_parts adds when it names a row in words is
// not added here.
std::string exchange_text(const std::pair<std::size_t, std::size_t>& rows, const Notation& n) {
  std::string text;
  append_operation(text, {RowOperation::Kind::kExchange, rows.first, rows.second}, n);
  return text;
}

// The new size comes first and the previous one second, rows before columns. check_line_parts
// builds the same sentence from parts for its kShape case, so a new wording has to go into both.
std::string shape_sentence(const StepCheck& check) {
  return "a matrix merete " + std::to_string(check.row_count) + " x " +
         std::to_string(check.column_count) + ", az elozo matrixe " +
         std::to_string(check.before_row_count) + " x " + std::to_string(check.before_column_count);
}

std::string wrong_steps_text(const std::vector<std::size_t>& steps, const char* one,
                             const char* more) {
  // One step takes the singular words, any other count the plural: {3} gives "hibas lepes: 3". An
  // empty list would end at the colon, which chain_lines avoids by testing for it first.
  std::string text = steps.size() == 1 ? one : more;
  text += ": ";
  for (std::size_t k = 0; k < steps.size(); ++k) {
    if (k > 0) text += ", ";
    text += std::to_string(steps[k]);
  }
  return text;
}

namespace {

// The lines under a checked step, in the console's words (indented, as
// plain text) or the documents' (capitalized, math in n).
std::vector<WordsLine> check_line_parts(const StepCheck& check, const Notation& n, bool console) {
  std::vector<WordsLine> lines;
  // Returns a std::string, not the table's pointer, because the lines below join it to literals
  // with +, and two char pointers cannot be added.
  const auto phrase = [console](CheckPhrase p) -> std::string {
    return console ? text_of(p) : document_text_of(p);
  };
  // A line's opening words: indented at the console, capitalized in the
  // documents.
  const auto opening = [console](const std::string& words, bool deeper) {
    // Depth shows only at the console, as two or four blanks. A document line gets no indent, so
    // its first letter is at the front when the text is capitalized.
    WordsPart part{false, console ? (deeper ? "    " : "  ") : ""};
    part.text += words;
    if (!console) part.text = capitalized(part.text);
    return part;
  };
  const auto text = [](std::string words) { return WordsPart{false, std::move(words)}; };
  const auto number = [&n](const Rational& r) {
    WordsPart part{true, {}};
    append_number(part.text, r, n);
    return part;
  };
  const auto operation = [&n](const RowOperation& op) {
    WordsPart part{true, {}};
    append_operation(part.text, op, n);
    return part;
  };
  // The sign between the sizes depends on the notation's form; any form other than TeX and Unicode
  // gets a plain x.
  const auto size = [&n](std::size_t rows, std::size_t columns) {
    const char* by = n.form == Notation::Form::kTex       ? " \\times "
                     : n.form == Notation::Form::kUnicode ? " × "
                                                          : " x ";
    return WordsPart{true, std::to_string(rows) + by + std::to_string(columns)};
  };
  // Appends one deeper line for each wrong entry of the row, what was typed before what is right.
  // Column index 1 with 5 typed and 4 expected gives "a 2. elem: 5, helyesen: 4" at the console.
  const auto entries = [&](const RowCheck& r) {
    for (const WrongEntry& entry : r.entries) {
      lines.push_back(
          {opening(with_article(entry.column + 1) + ' ' + phrase(CheckPhrase::kEntry) + ": ", true),
           number(entry.typed), text(", " + phrase(CheckPhrase::kRight) + ": "),
           number(entry.expected)});
    }
  };
  const std::string row = phrase(CheckPhrase::kRow);
  // With a changed size the two sizes are the whole message, so the function returns before the
  // row cases and before the line on invertibility.
  if (check.reason == StepCheck::Reason::kShape) {
    lines.push_back({opening(console ? "a matrix merete " : "a mátrix mérete ", false),
                     size(check.row_count, check.column_count),
                     text(console ? ", az elozo matrixe " : ", az előző mátrixé "),
                     size(check.before_row_count, check.before_column_count)});
    return lines;
  }
  if (check.typed_match) {
    // The student's own operations, written back, after the exchange that
    // they need and leave unwritten.
    for (const auto& exchange : check.exchanges) {
      lines.push_back({opening("", false), operation({RowOperation::Kind::kExchange, exchange.first,
                                                      exchange.second})});
    }
    for (const TypedOperation& op : check.typed) {
      // An exchange has no combination to write, so its two rows are taken from form.row and
      // other.
      lines.push_back(
          {opening("", false), operation(op.exchange ? RowOperation{RowOperation::Kind::kExchange,
                                                                    op.form.row, op.other}
                                                     : combination(op.form))});
    }
  } else if (!check.typed.empty()) {
    // Where the typed operations do not give the matrix typed: its rows
    // that differ, and what gives them where the step is right anyway.
    for (const RowCheck& r : check.rows) {
      // The row is named first, its wrong entries follow one level deeper, and an exact form, if
      // there is one, closes the group. The likely reading is not consulted here, because the
      // student has written the operations.
      lines.push_back({opening(with_article(r.row + 1) + ' ' + row + ':', false)});
      entries(r);
      if (r.exact) {
        lines.push_back({opening(phrase(CheckPhrase::kTypedMatrixGives) + ": ", false),
                         operation(combination(*r.exact))});
      }
    }
  } else {
    // No operations were typed, so the step is explained from what was found: dropped rows, then
    // exchanges, then the changed rows.
    for (const std::size_t i : check.dropped) {
      lines.push_back(
          {opening(with_article(i + 1) + ' ' + row + ' ' + phrase(CheckPhrase::kDropped), false)});
    }
    for (const auto& exchange : check.exchanges) {
      lines.push_back({opening("", false), operation({RowOperation::Kind::kExchange, exchange.first,
                                                      exchange.second})});
    }
    for (const RowCheck& r : check.rows) {
      const std::string named = with_article(r.row + 1) + ' ' + row;
      // The two optionals give four cases. Exact alone is a plain operation; exact with likely
      // gives the "only so" line and then the likely reading with its wrong entries; likely alone
      // gives that reading and the entries; neither gives the line that no operation was found.
      if (r.exact && !r.likely) {
        lines.push_back({opening("", false), operation(combination(*r.exact))});
        continue;
      }
      if (r.exact) {
        lines.push_back({opening(named + ' ' + phrase(CheckPhrase::kOnlySo) + ": ", false),
                         operation(combination(*r.exact))});
      }
      // A row with an exact form and no likely one has already left the loop, so here a missing
      // likely form means that both are missing.
      if (!r.likely) {
        lines.push_back({opening(named + ": " + phrase(CheckPhrase::kNoOperation), false)});
        continue;
      }
      const RowForm& likely = *r.likely;
      // A likely form that would leave the row as it was is worded as "unchanged", since an
      // operation giving the row back to itself would tell the reader nothing.
      if (is_exactly_one(likely.a) && likely.terms.empty()) {
        lines.push_back({opening(
            named + ": " + phrase(CheckPhrase::kLikely) + ' ' + phrase(CheckPhrase::kUnchanged),
            false)});
      } else {
        lines.push_back({opening(named + ": " + phrase(CheckPhrase::kLikely) + ' ', false),
                         operation(combination(likely))});
      }
      entries(r);
    }
  }
  // Stands after all the branches, so it can follow a correct step as well as a wrong one.
  if (check.singular) lines.push_back({opening(phrase(CheckPhrase::kNotInvertible), false)});
  return lines;
}

// The lines after a chain: the wrong steps, the probably wrong ones, or
// that every step is right; then the last matrix's form.
std::vector<std::string> chain_lines(const CheckSummary& summary, bool console) {
  // Returns the table's pointer, unlike the helper in check_line_parts, because wrong_steps_text
  // takes its words as const char*.
  const auto phrase = [console](CheckPhrase p) {
    return console ? text_of(p) : document_text_of(p);
  };
  std::vector<std::string> lines;
  if (!summary.wrong_steps.empty()) {
    lines.push_back(wrong_steps_text(summary.wrong_steps, phrase(CheckPhrase::kWrongStep),
                                     phrase(CheckPhrase::kWrongSteps)));
  }
  if (!summary.likely_wrong_steps.empty()) {
    lines.push_back(wrong_steps_text(summary.likely_wrong_steps,
                                     phrase(CheckPhrase::kLikelyWrongStep),
                                     phrase(CheckPhrase::kLikelyWrongSteps)));
  }
  // This test has to come before the matrix form is added, since an empty list is what tells that
  // no step is wrong or doubtful. Wrong steps {2} and likely wrong {4} give two lines and then the
  // form; a chain without either gives two lines in all.
  if (lines.empty()) lines.emplace_back(phrase(CheckPhrase::kAllCorrect));
  lines.emplace_back(console ? text_of(summary.final_form) : document_text_of(summary.final_form));
  return lines;
}

}  // namespace

std::vector<std::string> check_lines(const StepCheck& check) {
  std::vector<std::string> lines;
  for (const WordsLine& parts : check_line_parts(check, kPlainText, true)) {
    // The parts are joined and their math flag is dropped, as kPlainText mathematics is ordinary
    // text. The reference stays good because lines does not grow until the next round.
    std::string& line = lines.emplace_back();
    for (const WordsPart& part : parts) line += part.text;
  }
  return lines;
}

std::vector<std::string> summary_lines(const CheckSummary& summary) {
  return chain_lines(summary, true);
}

std::string document_step_verdict_line(std::size_t step, StepCheck::Verdict verdict) {
  return std::to_string(step) + ". " + document_text_of(CheckPhrase::kStep) + ": " +
         document_text_of(verdict);
}

std::vector<WordsLine> document_check_lines(const StepCheck& check, const Notation& n) {
  // The parts are handed on unjoined, so that the caller can set the mathematics apart from the
  // words.
  return check_line_parts(check, n, false);
}

std::string document_summary_status(const CheckSummary& summary) {
  const std::size_t doubtful = summary.wrong_steps.size() + summary.likely_wrong_steps.size();
  // The min keeps the unsigned subtraction from wrapping round should the two lists hold more
  // entries than there are steps. With 3 steps and one wrong, the text begins "2 lépés helyes".
  std::string text =
      std::to_string(summary.steps - std::min(doubtful, summary.steps)) + " lépés helyes";
  // An empty list adds nothing, so a chain without doubtful steps keeps just the count of right
  // ones.
  const auto which = [&text](const std::vector<std::size_t>& steps, const char* what) {
    if (steps.empty()) return;
    text += ", " + std::to_string(steps.size()) + what + ": ";
    for (std::size_t k = 0; k < steps.size(); ++k) {
      if (k > 0) text += ", ";
      text += with_article(steps[k]);
    }
  };
  which(summary.wrong_steps, " hibás");
  which(summary.likely_wrong_steps, " valószínűleg hibás");
  return text;
}

std::vector<std::string> document_summary_lines(const CheckSummary& summary) {
  return chain_lines(summary, false);
}
