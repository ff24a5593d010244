#include <benchmark/benchmark.h>

#include <random>

#include "card/deal.h"
#include "card/xoshiro_source.h"

namespace quorvel {
namespace {

constexpr int kDrawsPerDeal = 10 * kShuffleIterations;

void BM_DealCard(benchmark::State& state) {
  XoshiroSource source;
  ColumnPools pools;
  for (auto _ : state) benchmark::DoNotOptimize(DealCard(source, pools));
}
BENCHMARK(BM_DealCard)->Unit(benchmark::kMillisecond);

// The floor of a deal: its draws and nothing else.
void BM_XoshiroDraws(benchmark::State& state) {
  XoshiroSource source;
  for (auto _ : state) {
    double sink = 0;
    for (int i = 0; i < kDrawsPerDeal; ++i) sink += source.NextUniform();
    benchmark::DoNotOptimize(sink);
  }
}
BENCHMARK(BM_XoshiroDraws)->Unit(benchmark::kMillisecond);

// The standard library's usual way to the same draws, for reference.
void BM_Mt19937Draws(benchmark::State& state) {
  std::mt19937 generator(std::random_device{}());
  std::uniform_real_distribution<double> uniform(0.0, 1.0);
  for (auto _ : state) {
    double sink = 0;
    for (int i = 0; i < kDrawsPerDeal; ++i) sink += uniform(generator);
    benchmark::DoNotOptimize(sink);
  }
}
BENCHMARK(BM_Mt19937Draws)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvel
