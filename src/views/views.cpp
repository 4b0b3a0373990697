/*
 * Parses a format name and builds the report that writes a run in that format. Console text needs
 * one TextView on out; a document is paired in a tee with a second, dialogue-only TextView.
 * TextView keeps a reference to its stream, so the streams must outlive the report.
 */
#include "views/views.h"

#include <utility>
#include <vector>

#include "views/document_view.h"
#include "views/json_view.h"
#include "views/text_view.h"

namespace {

// A tee that owns the reports it feeds.
class OwningTee : public ReportTee {
 public:
  // The base is initialised before the members, so get() runs while both parameters still own
  // their reports; the moves that follow leave the reports at the same addresses.
  explicit OwningTee(std::unique_ptr<Report> first, std::unique_ptr<Report> second)
      : ReportTee({first.get(), second.get()}),
        first_(std::move(first)),
        second_(std::move(second)) {}

 private:
  std::unique_ptr<Report> first_;
  std::unique_ptr<Report> second_;
};

std::unique_ptr<Report> make_document(Format format, std::ostream& out) {
  switch (format) {
    case Format::kLatex:
      return std::make_unique<DocumentView>(out, kLatexMarkup);
    case Format::kMarkdown:
      return std::make_unique<DocumentView>(out, kMarkdownMarkup);
    case Format::kJson:
      return std::make_unique<JsonView>(out);
    case Format::kText:
      // make_report handles kText itself; the break still gives this path a report to return.
      break;
  }
  return std::make_unique<TextView>(out);
}

}  // namespace

std::optional<Format> parse_format(std::string_view name) {
  if (name == "text") return Format::kText;
  if (name == "latex") return Format::kLatex;
  if (name == "markdown") return Format::kMarkdown;
  if (name == "json") return Format::kJson;
  return std::nullopt;
}

std::unique_ptr<Report> make_report(Format format, std::ostream& out, std::ostream& dialogue,
                                    bool all_steps, bool notation) {
  if (format == Format::kText) {
    return std::make_unique<TextView>(
        out, all_steps ? TextView::Part::kAllSteps : TextView::Part::kAll, notation);
  }
  return std::make_unique<OwningTee>(
      std::make_unique<TextView>(dialogue, TextView::Part::kDialogueOnly),
      make_document(format, out));
}
