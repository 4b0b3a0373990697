#ifndef MATCALC_VIEWS_VIEWS_H_
#define MATCALC_VIEWS_VIEWS_H_

#include <memory>
#include <optional>
#include <ostream>
#include <string_view>

#include "events/events.h"

// The forms in which a run can be written.
enum class Format { kText, kLatex, kMarkdown, kJson };

// The format named "text", "latex", "markdown" or "json"; nothing for any
// other name.
std::optional<Format> parse_format(std::string_view name);

// The report that writes a run in format. Console text goes whole to out.
// For the documents, out receives the document and nothing else, and the
// dialogue (introduction, prompts, refused lines, unknown commands) goes as
// console text to dialogue, so that a person typing still sees it. With
// all_steps, the console text also shows the steps that it otherwise does
// silently (the documents always show every step); with notation, it writes
// each step's notation under its sentence.
std::unique_ptr<Report> make_report(Format format, std::ostream& out, std::ostream& dialogue,
                                    bool all_steps = false, bool notation = false);

#endif  // MATCALC_VIEWS_VIEWS_H_
