// The deal, checked as a regulator checks bingo cards. The seeds are fixed, so the outcome
// is the same on every run; each family is judged at a family-wise level of 0.1%.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numeric>
#include <vector>

#include "card/deal.h"
#include "tests/fairness/fairness_checks.h"
#include "card/seed_sequence_source.h"

namespace quorvel::fairness {
namespace {


constexpr int kDeals = 5000;
constexpr int kGames = 4 * kDeals;  // each card played with four call orders

void ExpectPasses(const Family& family, const char* what) {
  ::testing::Test::RecordProperty(std::string(what) + "_smallest_p", std::to_string(family.smallestP));
  EXPECT_TRUE(family.Passes()) << what << ": p = " << family.smallestP << " at " << family.where << " among "
                               << family.tests << " tests";
}

TEST(DealFairness, PositionsPairsAndLinesMatchTheirExactDistributions) {
  SeedSequenceSource source(20260101);
  ColumnPools pools;
  std::vector<CardMatrix> cards;
  cards.reserve(kDeals);
  for (int i = 0; i < kDeals; ++i) cards.push_back(DealCard(source, pools));

  ExpectPasses(PositionUniformity(cards), "positions");
  ExpectPasses(PairwiseIndependence(cards), "pairs");
  ExpectPasses(LineCompletion(cards, kGames, 7), "lines");
}

// Cards made wrongly on purpose, to show what each family sees.
using CardMaker = std::function<CardMatrix(XoshiroSource&)>;

int Below(XoshiroSource& random, int n) { return static_cast<int>(random.Next() % static_cast<std::uint64_t>(n)); }

// Five distinct numbers per column, every choice equally likely.
CardMatrix FairCard(XoshiroSource& random) {
  CardMatrix card;
  for (int column = 1; column <= kColumns; ++column) {
    std::array<int, kPoolSize> pool{};
    std::iota(pool.begin(), pool.end(), (column - 1) * kPoolSize + 1);
    for (int row = 1; row <= kRows; ++row) {
      std::swap(pool[static_cast<std::size_t>(row - 1)], pool[static_cast<std::size_t>(row - 1 + Below(random, kPoolSize - row + 1))]);
      card(column, row) = static_cast<CardNumber>(pool[static_cast<std::size_t>(row - 1)]);
    }
  }
  return card;
}

// Each column a run of five consecutive numbers from a random start, wrapping round.
CardMatrix RunOfFive(XoshiroSource& random) {
  CardMatrix card;
  for (int column = 1; column <= kColumns; ++column) {
    const int start = Below(random, kPoolSize);
    for (int row = 1; row <= kRows; ++row) {
      card(column, row) = static_cast<CardNumber>((column - 1) * kPoolSize + 1 + (start + row - 1) % kPoolSize);
    }
  }
  return card;
}

// Each cell drawn on its own, so a column may repeat a number.
CardMatrix WithReplacement(XoshiroSource& random) {
  CardMatrix card;
  for (int column = 1; column <= kColumns; ++column) {
    for (int row = 1; row <= kRows; ++row) {
      card(column, row) = static_cast<CardNumber>((column - 1) * kPoolSize + 1 + Below(random, kPoolSize));
    }
  }
  return card;
}

// A fair card, but one in ten puts 1 at the top of column B.
CardMatrix FavouringOne(XoshiroSource& random) {
  CardMatrix card = FairCard(random);
  if (Below(random, 10) == 0) {
    for (int row = 2; row <= kRows; ++row) {
      if (card(1, row) == 1) card(1, row) = card(1, 1);
    }
    card(1, 1) = 1;
  }
  return card;
}

// A fair card, but one in ten puts a number of column I at the top of column B.
CardMatrix OutsideItsColumn(XoshiroSource& random) {
  CardMatrix card = FairCard(random);
  if (Below(random, 10) == 0) card(1, 1) = static_cast<CardNumber>(card(1, 1) + kPoolSize);
  return card;
}

struct FaultCase {
  const char* what;
  CardMaker make;
  bool positions;
  bool pairs;
  bool lines;
};

TEST(DealFairness, EachFamilyCatchesTheFaultItIsFor) {
  const std::vector<FaultCase> cases = {
      {"fair cards pass everything", FairCard, true, true, true},
      {"runs of five: every position even, pairs locked", RunOfFive, true, false, true},
      {"repeats: columns complete early", WithReplacement, true, false, false},
      {"1 favoured at the top of B", FavouringOne, false, false, true},
      {"a number of I in column B", OutsideItsColumn, false, false, false},
  };
  for (const FaultCase& c : cases) {
    XoshiroSource random(99);
    std::vector<CardMatrix> cards(kDeals);
    for (CardMatrix& card : cards) card = c.make(random);
    EXPECT_EQ(PositionUniformity(cards).Passes(), c.positions) << c.what;
    EXPECT_EQ(PairwiseIndependence(cards).Passes(), c.pairs) << c.what;
    EXPECT_EQ(LineCompletion(cards, kGames, 7).Passes(), c.lines) << c.what;
  }
}

// The exact law the line check compares with, checked against its two forms and its ends.
TEST(DealFairness, ExactCompletionLaw) {
  EXPECT_EQ(ExactCompletionByCall(5, 4), 0);
  EXPECT_DOUBLE_EQ(ExactCompletionByCall(5, 75), 1);
  EXPECT_DOUBLE_EQ(ExactCompletionByCall(4, 75), 1);
  // C(70, k - 5) / C(75, k) at k = 40, and C(71, k - 4) / C(75, k), from the factorials.
  auto choose = [](int n, int k) { return std::exp(std::lgamma(n + 1) - std::lgamma(k + 1) - std::lgamma(n - k + 1)); };
  EXPECT_NEAR(ExactCompletionByCall(5, 40), choose(70, 35) / choose(75, 40), 1e-12);
  EXPECT_NEAR(ExactCompletionByCall(4, 40), choose(71, 36) / choose(75, 40), 1e-12);
  EXPECT_LT(ExactCompletionByCall(5, 40), ExactCompletionByCall(4, 40));  // the free centre helps
}

}  // namespace
}  // namespace quorvel::fairness
