// One step's or result's LaTeX for the page's clipboard, from a 40x40
// inversion of random integers in -99..99: the piece of the first step, of
// the 312th (the last one a page keeps of this run) and of the inverse. The
// run is replayed from its input up to the piece, so a late piece costs the
// run up to it; the whole run written as JSON Lines, which the page makes
// once, is beside them.

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <sstream>
#include <string>

#include "dialogue/console.h"
#include "sink.h"
#include "views/views.h"
#include "web/kept_output.h"
#include "web/latex_piece.h"

namespace {

std::string inversion_input(int n) {
  std::mt19937 random(20261217);
  std::uniform_int_distribution<int> entry(-99, 99);
  std::string text = "matrix invertalas\n";
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      if (j > 0) text += ' ';
      text += std::to_string(entry(random));
    }
    text += '\n';
  }
  return text + "end\n";
}

const std::string& input() {
  static const std::string text = inversion_input(40);
  return text;
}

std::string json_lines() {
  std::ostringstream out, dialogue;
  const std::unique_ptr<Report> report = make_report(Format::kJson, out, dialogue);
  std::istringstream in(input());
  run_session(in, *report);
  return out.str();
}

// The key of the inverse's line: its place among the lines that are not
// steps.
PieceKey inverse_key() {
  std::istringstream lines(json_lines());
  std::size_t others = 0;
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with(kStepLineStart)) continue;
    ++others;
    if (line.starts_with(R"({"event":"result")")) return {false, others};
  }
  return {false, 0};
}

void run_piece(benchmark::State& state, PieceKey key) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string piece = latex_piece(input(), key);
    bytes = piece.size();
    benchmark::DoNotOptimize(piece.data());
  }
  if (bytes == 0) state.SkipWithError("the piece is empty");
  state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_LatexPieceFirstStep(benchmark::State& state) { run_piece(state, {true, 1}); }
BENCHMARK(BM_LatexPieceFirstStep)->Unit(benchmark::kMillisecond);

void BM_LatexPieceStep312(benchmark::State& state) { run_piece(state, {true, 312}); }
BENCHMARK(BM_LatexPieceStep312)->Unit(benchmark::kMillisecond);

void BM_LatexPieceInverse(benchmark::State& state) {
  const PieceKey key = inverse_key();
  if (key.ordinal == 0) {
    state.SkipWithError("the run has no result line");
    return;
  }
  run_piece(state, key);
}
BENCHMARK(BM_LatexPieceInverse)->Unit(benchmark::kMillisecond);

// The whole run as the page's core writes it for the page.
void BM_LatexPieceWholeRunAsJson(benchmark::State& state) {
  for (auto _ : state) {
    Sink sink(false);
    const std::unique_ptr<Report> report = make_report(Format::kJson, sink.out(), sink.out());
    std::istringstream in(input());
    run_session(in, *report);
  }
}
BENCHMARK(BM_LatexPieceWholeRunAsJson)->Unit(benchmark::kMillisecond);

}  // namespace
