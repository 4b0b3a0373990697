// The calculator's entry points for the page, compiled to WebAssembly. Each
// returns text that stays valid until the next call of the same function;
// the page runs one call at a time in each instance.

#include <emscripten.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <utility>

#include "commands/catalogue.h"
#include "commands/read_operations.h"
#include "dialogue/console.h"
#include "dialogue/failures.h"
#include "matrix/matrix_io.h"
#include "views/json_view.h"
#include "views/json_writer.h"
#include "views/text_view.h"
#include "views/views.h"
#include "web/kept_output.h"
#include "web/latex_piece.h"
#include "words/eigen_words.h"
#include "words/event_words.h"
#include "words/page_words.h"
#include "words/polynomial_words.h"
#include "words/refusal_words.h"
#include "words/result_words.h"
#include "words/step_words.h"

namespace {

// The channels of the page's output: the JSON Lines and the console text of
// a run, the line of a run that could not finish, and a document's bytes.
enum Channel { kJsonChannel = 0, kTextChannel = 1, kFailureChannel = 2, kDocumentChannel = 3 };

// The console text and a failure go to the page as strings; the JSON Lines
// and a document's bytes go as bytes (Module.onBytes(channel, bytes)), which
// cost a copy and no decoding: the page decodes only what it shows, and a
// document of any size streams into a file without ever being one string.
// clang-format off
EM_JS(void, matcalc_emit, (int channel, const char* text, int length), {
  if (channel === 0 || channel === 3) {
    Module["onBytes"](channel, HEAPU8.slice(text, text + length));
  } else {
    Module["onOutput"](channel, UTF8ToString(text, length));
  }
});
// clang-format on

// Hands the page what a view writes, in pieces of about 16 KB, so that the
// first steps of a long run arrive while it goes on, and nothing holds the
// whole output. A piece of JSON Lines is whole lines.
class ChannelBuffer : public std::streambuf {
 public:
  explicit ChannelBuffer(int channel) : channel_(channel) {}
  ~ChannelBuffer() override { emit(); }

  // Hands over everything; piece() hands over whole characters only.
  void emit() {
    if (!text_.empty()) matcalc_emit(channel_, text_.data(), static_cast<int>(text_.size()));
    text_.clear();
    lines_end_ = 0;
  }

 protected:
  int_type overflow(int_type c) override {
    if (c != traits_type::eof()) {
      const char byte = traits_type::to_char_type(c);
      xsputn(&byte, 1);
    }
    return traits_type::not_eof(c);
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    const std::string_view added(s, static_cast<std::size_t>(n));
    // Only what is added is searched: a step's line can be long, and comes
    // in many small writes.
    const std::size_t newline = added.rfind('\n');
    if (newline != std::string_view::npos) lines_end_ = text_.size() + newline + 1;
    text_.append(added);
    if (text_.size() >= kPiece) piece();
    return n;
  }
  int sync() override {
    if (text_.size() >= kPiece) piece();
    return 0;
  }

 private:
  // A piece of text is decoded on its own, so it must not end inside a
  // UTF-8 character (the notation's subscripts and arrows); the bytes of a
  // cut character wait for the next piece. JSON Lines go up to the end of
  // their last whole line, so that the page can take each piece apart on
  // its own. A document's bytes go as they are.
  void piece() {
    std::size_t end = text_.size();
    if (channel_ == kJsonChannel) {
      end = lines_end_;
      if (end == 0) return;
    } else if (channel_ == kTextChannel || channel_ == kFailureChannel) {
      std::size_t start = end;
      while (start > 0 && (static_cast<unsigned char>(text_[start - 1]) & 0xC0) == 0x80) --start;
      if (start > 0) {
        const auto lead = static_cast<unsigned char>(text_[start - 1]);
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        if (end - (start - 1) < length) end = start - 1;
      }
    }
    matcalc_emit(channel_, text_.data(), static_cast<int>(end));
    text_.erase(0, end);
    lines_end_ = 0;
  }

  static constexpr std::size_t kPiece = 16 * 1024;
  int channel_;
  std::string text_;
  std::size_t lines_end_ = 0;  // text_'s bytes up to its last newline
};

// What the last run left out, for the page.
std::size_t last_dropped_steps = 0;
bool last_text_cut = false;

// The route numbered as in routes(); an unknown number is the default.
Route route_of(int number) {
  const std::vector<RouteEntry>& entries = routes();
  if (number < 0 || static_cast<std::size_t>(number) >= entries.size()) return Route::kScaled;
  return entries[static_cast<std::size_t>(number)].route;
}

// Runs the session and returns 0, or says on the failure channel why it
// could not finish, in the console's words, and returns 1.
int run_or_report(const std::string& input, Report& report, int route) {
  try {
    std::istringstream in(input);
    run_session(in, report, route_of(route));
    return 0;
  } catch (...) {
    std::ostringstream line;
    report_failure(std::current_exception(), 0, line);
    const std::string text = line.str();
    matcalc_emit(kFailureChannel, text.data(), static_cast<int>(text.size()));
    return 1;
  }
}

std::string& answer() {
  static std::string text;
  return text;
}

// Appends {"key":"text",...}: pairs of a key and its text, or PageWords.
template <typename Pairs>
void append_json_object(std::string& json, const Pairs& pairs) {
  json += '{';
  bool first = true;
  for (const auto& [key, text] : pairs) {
    if (!std::exchange(first, false)) json += ',';
    append_json_string(json, key);
    json += ':';
    append_json_string(json, text);
  }
  json += '}';
}

}  // namespace

extern "C" {

// Runs the dialogue `input` once and streams two views of it: the JSON Lines
// as bytes on channel 0, the console text on channel 1, each kept as
// KeptOutput says (step_bytes and text_bytes); the views format nothing of
// what would not be kept. The eliminations go by the route numbered as in
// matcalc_routes(). Returns 0, or 1 after a failure line on channel 2;
// matcalc_dropped() then tells what was left out.
EMSCRIPTEN_KEEPALIVE int matcalc_run(const char* input, int route, double step_bytes,
                                     double text_bytes) {
  ChannelBuffer json_buffer(kJsonChannel);
  ChannelBuffer text_buffer(kTextChannel);
  KeptOutput json_kept(json_buffer, static_cast<std::size_t>(step_bytes), true);
  KeptOutput text_kept(text_buffer, static_cast<std::size_t>(text_bytes), false);
  std::ostream json(&json_kept);
  std::ostream text(&text_kept);
  JsonView json_view(json);
  TextView text_view(text);
  KeptReport json_report(json_view, json_kept);
  KeptReport text_report(text_view, text_kept);
  ReportTee both({&json_report, &text_report});
  const int status = run_or_report(input, both, route);
  json.flush();
  text.flush();
  json_buffer.emit();
  text_buffer.emit();
  last_dropped_steps = json_report.dropped_steps();
  last_text_cut = text_report.cut();
  return status;
}

// {"steps":N,"text":true|false}: what the last run left out, the steps that
// the page does not get and whether its console text was cut.
EMSCRIPTEN_KEEPALIVE const char* matcalc_dropped() {
  answer() = "{\"steps\":" + std::to_string(last_dropped_steps) +
             ",\"text\":" + (last_text_cut ? "true" : "false") + '}';
  return answer().c_str();
}

// Streams the whole run of `input` as one document through Module.onBytes,
// in pieces: 0 text, 1 LaTeX, 2 Markdown, 3 JSON Lines, by the route
// numbered as in matcalc_routes(). Returns 0, or 1 after a failure line on
// channel 2.
EMSCRIPTEN_KEEPALIVE int matcalc_document(const char* input, int route, int format) {
  ChannelBuffer document_buffer(kDocumentChannel);
  std::ostream out(&document_buffer);
  std::ostringstream dialogue;
  const std::unique_ptr<Report> report = make_report(static_cast<Format>(format), out, dialogue);
  const int status = run_or_report(input, *report, route);
  out.flush();
  document_buffer.emit();
  return status;
}

// The LaTeX of one event of the run of `input`, to paste into another
// document (web/latex_piece.h): the ordinal-th step line (step != 0) or
// the ordinal-th other line of the run's JSON Lines, both from 1. Empty
// where there is none; after a failure, the failure's line on channel 2
// and an empty text.
EMSCRIPTEN_KEEPALIVE const char* matcalc_latex_piece(const char* input, int route, int step,
                                                     double ordinal) {
  answer().clear();
  if (ordinal < 1) return answer().c_str();
  try {
    answer() = latex_piece(input, {step != 0, static_cast<std::size_t>(ordinal)}, route_of(route));
  } catch (...) {
    std::ostringstream line;
    report_failure(std::current_exception(), 0, line);
    const std::string text = line.str();
    matcalc_emit(kFailureChannel, text.data(), static_cast<int>(text.size()));
    answer().clear();
  }
  return answer().c_str();
}

// One line of a matrix box, read as the console reads it: "end" for the
// line that closes a matrix, "" for a line without entries, "n:COUNT" for a
// row of COUNT entries, or "e:" and the complaint in the documents' words,
// with the token as typed. required_length
// is the first row's length, 0 for the first row.
EMSCRIPTEN_KEEPALIVE const char* matcalc_check_row(const char* line, int required_length) {
  if (is_end_line(line)) return "end";
  const RowRead read = read_row(line, static_cast<std::size_t>(required_length));
  if (!read.ok()) {
    answer() = "e:" + document_row_problem_text(read);
  } else if (read.row.empty()) {
    answer().clear();
  } else {
    answer() = "n:" + std::to_string(read.row.size());
  }
  return answer().c_str();
}

// A line of row operations at the start of a checked step, for a matrix of
// `rows` rows: "" where the line is no operation line, "o" where every
// operation reads, else "e:" and the refusal in the documents' words.
EMSCRIPTEN_KEEPALIVE const char* matcalc_check_operations(const char* line, int rows) {
  if (!is_operation_line(line)) return "";
  const OperationsRead read = read_operations(line, static_cast<std::size_t>(rows));
  if (read.refusal.ok()) return "o";
  answer() = "e:" + document_row_problem_text(read.refusal);
  return answer().c_str();
}

// The menu as JSON: [{"name","text","description","title","about","testid",
// "prompts":[...],"labels":[...],"example":[...],"augmented","chain"}, ...]:
// text and description are the console's words, title and about the
// page's, and labels the documents' names of the prompts.
EMSCRIPTEN_KEEPALIVE const char* matcalc_commands() {
  std::string& json = answer();
  json = "[";
  for (const CommandEntry& entry : catalogue()) {
    if (json.size() > 1) json += ',';
    json += "{\"name\":";
    append_json_string(json, entry.name);
    json += ",\"text\":";
    append_json_string(json, entry.text);
    json += ",\"description\":";
    append_json_string(json, entry.description);
    json += ",\"title\":";
    append_json_string(json, entry.document);
    json += ",\"about\":";
    append_json_string(json, entry.about);
    json += ",\"testid\":";
    append_json_string(json, entry.test_id);
    json += ",\"prompts\":[";
    for (std::size_t i = 0; i < entry.prompts.size(); ++i) {
      if (i > 0) json += ',';
      append_json_string(json, text_of(entry.prompts[i]));
    }
    json += "],\"labels\":[";
    for (std::size_t i = 0; i < entry.prompts.size(); ++i) {
      if (i > 0) json += ',';
      append_json_string(json, document_text_of(entry.prompts[i]));
    }
    json += "],\"example\":[";
    for (std::size_t i = 0; i < entry.example.size(); ++i) {
      if (i > 0) json += ',';
      append_json_string(json, entry.example[i]);
    }
    json += entry.augmented ? "],\"augmented\":true" : "],\"augmented\":false";
    json += entry.routed ? ",\"routed\":true" : ",\"routed\":false";
    // A chain's last box holds the matrix after each step, an empty line
    // between two.
    const bool chain = !entry.prompts.empty() && entry.prompts.back() == Prompt::kStepMatrix;
    json += chain ? ",\"chain\":true}" : ",\"chain\":false}";
  }
  json += ']';
  return json.c_str();
}

// The routes of elimination as JSON, numbered by their place:
// [{"name":"scaled","words":"..."},...], the words in the page's Hungarian.
EMSCRIPTEN_KEEPALIVE const char* matcalc_routes() {
  std::string& json = answer();
  json = "[";
  for (const RouteEntry& entry : routes()) {
    if (json.size() > 1) json += ',';
    append_json_object(json, std::initializer_list<std::pair<const char*, const char*>>{
                                 {"name", entry.name}, {"words", entry.words}});
  }
  json += ']';
  return json.c_str();
}

// The words that the page shows around the menu and the steps, as JSON:
// {"banner","question","titles":{heading name: title}} for the headings
// that the console shows without words, and "silent_mark" and "silent_note"
// for the steps that the console shows only with --all-steps, and "eigen",
// the documents' words of the eigenvalue work, "math", the documents' words
// around the results (and the reduced form of A - l*I, a stage), and
// "page", the page's own words (words/page_words.h).
EMSCRIPTEN_KEEPALIVE const char* matcalc_texts() {
  std::string& json = answer();
  json = "{\"banner\":";
  append_json_string(json, kBanner);
  json += ",\"question\":";
  append_json_string(json, kMenuQuestion);
  json += ",\"titles\":{";
  append_json_string(json, name_of(Heading::kTInverse));
  json += ':';
  append_json_string(json, title_of(Heading::kTInverse));
  json += "},\"silent_mark\":";
  append_json_string(json, kSilentStepMark);
  json += ",\"silent_note\":";
  append_json_string(json, kSilentStepNote);
  json += ",\"eigen\":";
  const std::pair<const char*, const char*> eigen[] = {
      {"heading", kDocumentCharacteristicHeading},
      {"expansion", kDocumentExpansion},
      {"along_row", kDocumentAlongRow},
      {"along_column", kDocumentAlongColumn},
      {"sign", kDocumentSign},
      {"entry", kDocumentEntry},
      {"minor", kDocumentMinor},
      {"row_without", kDocumentRowWithout},
      {"column_without", kDocumentColumnWithout},
      {"without_expansion", kDocumentWithoutExpansion},
      {"check", kDocumentCheck},
      {"coefficient_of", kDocumentCoefficientOf},
      {"integer_multiple", kDocumentIntegerMultiple},
      {"zero_root", kDocumentZeroRoot},
      {"candidates", kDocumentCandidates},
      {"candidates_where", kDocumentCandidatesWhere},
      {"at_least", kDocumentAtLeast},
      {"candidate_count", kDocumentCandidateCount},
      {"horner", kDocumentHorner},
      {"no_rational_root", kDocumentNoRationalRoot},
      {"discriminant", kDocumentDiscriminant},
      {"two_real_roots", kDocumentTwoRealRoots},
      {"two_complex_roots", kDocumentTwoComplexRoots},
      {"real_root_about", kDocumentRealRootAbout},
      {"real_roots_about", kDocumentRealRootsAbout},

      {"free_unknowns", kDocumentFreeUnknowns},
      {"no_free_unknown", kDocumentNoFreeUnknown},
      {"not_diagonalizable", kDocumentNotDiagonalizable},
      {"defect", kDocumentDefect},
      {"algebraic_of", kDocumentAlgebraicMultiplicityOf},
      {"not_all_rational", kDocumentNotAllRational},
      {"over_real", document_field_verdict(DiagonalVerdict::Over::kReals)},
      {"over_complex", document_field_verdict(DiagonalVerdict::Over::kComplexes)},
      {"over_none", document_field_verdict(DiagonalVerdict::Over::kNone)},
  };
  append_json_object(json, eigen);
  json += ",\"math\":";
  const std::pair<const char*, const char*> math[] = {
      {"above_matrix", kDocumentAboveMatrix},
      {"reduced_form", kDocumentReducedForm},
      {"columns", kDocumentColumns},
      {"unknowns", kDocumentUnknowns},
      {"algebraic", kDocumentAlgebraicMultiplicity},
      {"geometric", kDocumentGeometricMultiplicity},
      {"in_whole_numbers", kDocumentInWholeNumbers},
      {"zero_kernel", document_zero_space_sentence(Basis::Of::kKernel)},
      {"zero_image", document_zero_space_sentence(Basis::Of::kImage)},
  };
  append_json_object(json, math);
  json += ",\"page\":";
  append_json_object(json, page_words());
  json += '}';
  return json.c_str();
}

}  // extern "C"
