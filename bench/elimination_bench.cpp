// The verbose Gauss-Jordan command on the n-by-n lower triangular matrix of
// ones (about 26 MB of output for n = 60), beside the cost of merely writing
// the same lines with a flush after each.
//
// Two sinks: the null device, where every flush is a write to the system as
// on a console, and a stream buffer that drops its bytes, where a flush costs
// nothing and only the program's own work is left.

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "commands/commands.h"

namespace {

class DiscardBuffer : public std::streambuf {
 protected:
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

struct Sink {
  DiscardBuffer discard;
  std::ofstream device;
  std::unique_ptr<std::ostream> stream;

  explicit Sink(bool null_device) {
    if (null_device) {
      device.open("/dev/null");
    } else {
      stream = std::make_unique<std::ostream>(&discard);
    }
  }
  std::ostream& out() { return stream ? *stream : device; }
};

std::string lower_triangular_ones(int n) {
  std::string text;
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) text += (j ? " " : "") + std::string(j <= i ? "1" : "0");
    text += '\n';
  }
  return text + "end\n";
}

void BM_GaussJordanCommand(benchmark::State& state) {
  const std::string input = lower_triangular_ones(static_cast<int>(state.range(0)));
  Sink sink(state.range(1) != 0);
  for (auto _ : state) {
    std::istringstream in(input);
    run_gauss_jordan(in, sink.out());
  }
}

void BM_WriteSameLines(benchmark::State& state) {
  const std::string input = lower_triangular_ones(static_cast<int>(state.range(0)));
  std::istringstream in(input);
  std::ostringstream captured;
  run_gauss_jordan(in, captured);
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

// Second argument: 1 for the null device, 0 for the discarding buffer.
BENCHMARK(BM_GaussJordanCommand)
    ->ArgNames({"n", "device"})
    ->Args({60, 1})
    ->Args({60, 0})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteSameLines)
    ->ArgNames({"n", "device"})
    ->Args({60, 1})
    ->Args({60, 0})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
