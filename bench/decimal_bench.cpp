// Reading and writing the decimal text of numbers of 10^4 to 10^6 digits, as
// the program does with every entry it reads and every number it shows.

#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "rational/integer.h"

namespace {

std::string random_decimal(std::size_t length) {
  std::mt19937 random(20270104);
  std::uniform_int_distribution<int> digit(0, 9);
  std::string text(length, '0');
  for (char& c : text) c = static_cast<char>('0' + digit(random));
  text.front() = '7';
  return text;
}

void BM_ReadDecimal(benchmark::State& state) {
  const std::string text = random_decimal(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(Integer::from_decimal(text));
}
BENCHMARK(BM_ReadDecimal)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_WriteDecimal(benchmark::State& state) {
  const Integer x = Integer::from_decimal(random_decimal(static_cast<std::size_t>(state.range(0))));
  for (auto _ : state) benchmark::DoNotOptimize(to_string(x));
}
BENCHMARK(BM_WriteDecimal)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace
