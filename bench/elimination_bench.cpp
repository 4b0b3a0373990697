// The verbose Gauss-Jordan command on the n-by-n lower triangular matrix of
// ones (about 26 MB of console text for n = 60) in each view, beside the
// cost of merely writing the console's lines with a flush after each.
//
// All run against the two sinks of sink.h.

#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "commands/commands.h"
#include "sink.h"
#include "views/text_view.h"
#include "views/views.h"

namespace {

std::string lower_triangular_ones(int n) {
  std::string text;
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      if (j > 0) text += ' ';
      text += j <= i ? '1' : '0';
    }
    text += '\n';
  }
  return text + "end\n";
}

// Second argument: 1 for the null device, 0 for the discarding buffer.
// Third: the view (text, latex, markdown, json).
void BM_GaussJordanCommand(benchmark::State& state) {
  const std::string input = lower_triangular_ones(static_cast<int>(state.range(0)));
  Sink sink(state.range(1) != 0);
  DiscardBuffer discard;
  std::ostream dialogue(&discard);
  const std::unique_ptr<Report> report =
      make_report(static_cast<Format>(state.range(2)), sink.out(), dialogue);
  for (auto _ : state) {
    std::istringstream in(input);
    run_gauss_jordan(in, *report, Route::kScaled);
  }
}

void BM_WriteSameLines(benchmark::State& state) {
  const std::string input = lower_triangular_ones(static_cast<int>(state.range(0)));
  std::istringstream in(input);
  std::ostringstream captured;
  TextView view(captured);
  run_gauss_jordan(in, view, Route::kScaled);
  std::vector<std::string> lines;
  std::istringstream text(captured.str());
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  state.counters["bytes"] = static_cast<double>(captured.str().size());
  state.counters["lines"] = static_cast<double>(lines.size());

  Sink sink(state.range(1) != 0);
  for (auto _ : state) {
    for (const std::string& line : lines) sink.out() << line << std::endl;
  }
}

BENCHMARK(BM_GaussJordanCommand)
    ->ArgNames({"n", "device", "view"})
    ->ArgsProduct({{60},
                   {1, 0},
                   {static_cast<int>(Format::kText), static_cast<int>(Format::kLatex),
                    static_cast<int>(Format::kMarkdown), static_cast<int>(Format::kJson)}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteSameLines)
    ->ArgNames({"n", "device"})
    ->Args({60, 1})
    ->Args({60, 0})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
