// Long typed expressions of each shape the evaluator must handle in one pass: a long sum, a long
// run of digits, a long fraction and a long unknown name. Each runs at growing sizes, and the
// fitted complexity shows whether the time per character stays flat (a quadratic step would show
// at once as the sizes grow).

#include <benchmark/benchmark.h>

#include <string>

#include "expression/evaluator.h"

namespace {

using korvex::expression::Evaluate;

std::string Sum(std::size_t size) {
  std::string sum = "0";
  while (sum.size() < size) sum += "+1";
  return sum;
}

std::string Digits(std::size_t size) { return std::string(size, '9'); }
std::string Fraction(std::size_t size) { return "0." + std::string(size, '9'); }
std::string Name(std::size_t size) { return std::string(size, 'a'); }

template <std::string (*Make)(std::size_t)>
void BM_Evaluate(benchmark::State& state) {
  const std::string text = Make(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(Evaluate(text));
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

BENCHMARK(BM_Evaluate<Sum>)->RangeMultiplier(4)->Range(1 << 14, 1 << 20)->Complexity();
BENCHMARK(BM_Evaluate<Digits>)->RangeMultiplier(4)->Range(1 << 14, 1 << 20)->Complexity();
BENCHMARK(BM_Evaluate<Fraction>)->RangeMultiplier(4)->Range(1 << 14, 1 << 20)->Complexity();
BENCHMARK(BM_Evaluate<Name>)->RangeMultiplier(4)->Range(1 << 14, 1 << 20)->Complexity();

}  // namespace

BENCHMARK_MAIN();
