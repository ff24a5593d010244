#include <gtest/gtest.h>

#include <array>
#include <set>

#include "card/deal.h"
#include "fake_random_sources.h"

namespace quorvel {
namespace {

constexpr int kDeals = 1000;
// Chi-square with 14 degrees of freedom (15 values per position) at the 99% level.
constexpr double kCriticalChiSquare = 29.14;

// Over many deals each of the 25 positions takes each of its column's fifteen numbers about
// equally often. The seeds are fixed, so the outcome is the same on every run.
TEST(DealFairness, EveryPositionSpreadsEvenlyOverItsColumn) {
  fakes::CountingClockSource source(1, 1);
  ColumnPools pools;
  std::array<std::array<int, kPoolSize>, kCells> seen{};  // [cell - 1][number's place in its column]
  for (int deal = 0; deal < kDeals; ++deal) {
    const CardMatrix card = DealCard(source, pools);
    std::set<int> numbers;
    for (int column = 1; column <= kColumns; ++column) {
      for (int row = 1; row <= kRows; ++row) {
        const int number = card(column, row);
        numbers.insert(number);
        const int place = number - (column - 1) * kPoolSize;
        ASSERT_TRUE(place >= 1 && place <= kPoolSize) << "deal " << deal << ": " << number;
        ++seen[CellAt(column, row) - 1][place - 1];
      }
    }
    ASSERT_EQ(numbers.size(), static_cast<std::size_t>(kCells)) << "deal " << deal << " repeats a number";
  }

  const double expected = static_cast<double>(kDeals) / kPoolSize;
  for (int cell = 1; cell <= kCells; ++cell) {
    double chiSquare = 0;
    for (int count : seen[cell - 1]) chiSquare += (count - expected) * (count - expected) / expected;
    EXPECT_LT(chiSquare, kCriticalChiSquare) << "cell " << cell;
  }
}

}  // namespace
}  // namespace quorvel
