#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <initializer_list>

#include "card/line_evaluation.h"

namespace quorvel {
namespace {

MarkGrid Marked(std::initializer_list<CellIndex> cells) {
  MarkGrid grid;
  for (CellIndex cell : cells) grid[cell] = 1;
  return grid;
}

// One evaluation a time, cycling over an empty grid, a reach, a bingo and a full card.
void BM_EvaluateLines(benchmark::State& state) {
  const std::array<MarkGrid, 4> grids = {
      MarkGrid{},
      Marked({11, 12, 14}),
      Marked({1, 2, 3, 4, 5, 6, 7, 8, 9}),
      Marked({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25}),
  };
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(EvaluateLines(grids[next]));
    next = (next + 1) % grids.size();
  }
}
BENCHMARK(BM_EvaluateLines);

}  // namespace
}  // namespace quorvel
