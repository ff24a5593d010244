#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "card/deal.h"
#include "card/xoshiro_source.h"
#include "card_test_support.h"
#include "fake_random_sources.h"
#include "card/seed_sequence_source.h"

namespace quorvel {
namespace {

using fakes::CallRuns;
using fakes::ConstantSource;
using fakes::CyclingSource;
using fakes::RecordingSource;
using fakes::ScriptedSource;

// A value that NextUniform may return and DrawPosition maps to `position`.
double Draws(int position) { return (position - 0.5) / kPoolSize; }

// Pools as a deal with the real generator leaves them, so that a test sees whether the next
// deal refills them.
ColumnPools ScrambledPools() {
  ColumnPools pools;
  XoshiroSource clock;
  DealCard(clock, pools);
  return pools;
}

struct UnshuffledCase {
  std::string name;
  std::shared_ptr<RandomSource> source;
};

// Each of these sources leaves every pool in its filled order: the exchanges are of a
// position with itself, or the same exchange an even number of times.
TEST(DealCard, SourcesThatExchangeNothingDealTheFilledOrder) {
  const std::vector<UnshuffledCase> cases = {
      {"always 0: every draw 1", std::make_shared<ConstantSource>(0.0)},
      {"largest double below 1: every draw 15", std::make_shared<ConstantSource>(std::nextafter(1.0, 0.0))},
      {"largest float below 1: every draw 15", std::make_shared<ConstantSource>(std::nextafter(1.0f, 0.0f))},
      {"B(1) with B(2) 10000 times, the other pairs equal",
       std::make_shared<CyclingSource>(std::vector<double>{Draws(1), Draws(2), Draws(7), Draws(7), Draws(15),
                                                           Draws(15), Draws(1), Draws(1), Draws(9), Draws(9)})},
  };
  for (const UnshuffledCase& c : cases) {
    SCOPED_TRACE(c.name);
    ColumnPools pools = ScrambledPools();
    EXPECT_EQ(DealCard(*c.source, pools), CardFrom(FilledContents()));
    EXPECT_EQ(ContentsOf(pools), FilledContents());
  }
}

TEST(DealCard, ReseedsOnceBeforeAllItsDraws) {
  RecordingSource source;
  ColumnPools pools;
  DealCard(source, pools);
  EXPECT_EQ(source.calls(), (CallRuns{{'R', 1}, {'U', 10 * kShuffleIterations}}));
}

// Iteration 1 exchanges B(1)-B(2), I(15)-I(3), N(4)-N(11), G(5)-G(5), O(10)-O(1); iteration 2
// B(2)-B(3); all later draws are 1. Ten draws in order give five pairs, pair k to column k.
TEST(DealCard, ExchangesEachPairOfDrawsInItsOwnColumnIterationByIteration) {
  ScriptedSource source({Draws(1), Draws(2), Draws(15), Draws(3), Draws(4), Draws(11), Draws(5), Draws(5),
                         Draws(10), Draws(1),  //
                         Draws(2), Draws(3), Draws(1), Draws(1), Draws(1), Draws(1), Draws(1), Draws(1),
                         Draws(1), Draws(1)},
                        0.0);
  PoolContents expected = FilledContents();  // [column - 1][position - 1]
  expected[0] = {2, 3, 1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};  // B(1)-B(2) before B(2)-B(3)
  expected[1][3 - 1] = 30, expected[1][15 - 1] = 18;
  expected[2][4 - 1] = 41, expected[2][11 - 1] = 34;
  expected[4][1 - 1] = 70, expected[4][10 - 1] = 61;

  ColumnPools pools = ScrambledPools();
  const CardMatrix card = DealCard(source, pools);
  EXPECT_EQ(ContentsOf(pools), expected);
  EXPECT_EQ(card, CardFrom(expected));
}

TEST(DealCard, DependsOnlyOnTheDrawsAfterTheReseed) {
  SeedSequenceSource fixedSeed(20240601, 0);  // every reseed restarts the same sequence
  ColumnPools freshPools;
  const CardMatrix first = DealCard(fixedSeed, freshPools);
  EXPECT_NE(first, CardFrom(FilledContents()));

  ColumnPools usedPools = ScrambledPools();
  EXPECT_EQ(DealCard(fixedSeed, usedPools), first);
  EXPECT_EQ(ContentsOf(usedPools), ContentsOf(freshPools));
}

TEST(DealCard, KeepsEveryColumnDistinctAndInItsRange) {
  XoshiroSource clock;
  ColumnPools pools;
  for (int deal = 0; deal < 200; ++deal) {
    const CardMatrix card = DealCard(clock, pools);
    for (int column = 1; column <= kColumns; ++column) {
      SCOPED_TRACE("deal " + std::to_string(deal) + ", column " + std::to_string(column));
      std::array<int, kPoolSize> pool = ContentsOf(pools)[column - 1];
      std::sort(pool.begin(), pool.end());
      EXPECT_EQ(pool, FilledContents()[column - 1]) << "the pool lost or doubled a number";
      std::vector<int> numbers;
      for (int row = 1; row <= kRows; ++row) numbers.push_back(card(column, row));
      std::sort(numbers.begin(), numbers.end());
      EXPECT_EQ(std::adjacent_find(numbers.begin(), numbers.end()), numbers.end());
      EXPECT_GE(numbers.front(), (column - 1) * kPoolSize + 1);
      EXPECT_LE(numbers.back(), column * kPoolSize);
    }
  }
}

}  // namespace
}  // namespace quorvel
