#include "tests/fairness/fairness_checks.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <utility>

#include "card/line_evaluation.h"
#include "card/line_table.h"
#include "card/xoshiro_source.h"
#include "tests/fairness/chi_square.h"

namespace quorvel::fairness {
namespace {

constexpr int kNumbers = kColumns * kPoolSize;  // 75
constexpr int kDistinctPairs = kPoolSize * (kPoolSize - 1);

int PlaceInColumn(const CardMatrix& card, int column, int row) {
  return card(column, row) - (column - 1) * kPoolSize - 1;  // 0..14 when in range
}

bool InColumn(int place) { return place >= 0 && place < kPoolSize; }

// Every number lies in its own column's range, so none can repeat across columns.
bool EveryNumberInItsColumn(const CardMatrix& card) {
  for (int column = 1; column <= kColumns; ++column) {
    for (int row = 1; row <= kRows; ++row) {
      if (!InColumn(PlaceInColumn(card, column, row))) return false;
    }
  }
  return true;
}

std::string At(int column, int row) {
  return std::string(1, "BINGO"[column - 1]) + " row " + std::to_string(row);
}

// The twelve lines' counts in the order of kLines.
std::array<int, 12> LineCountsInOrder(const LineCounts& counts) {
  std::array<int, 12> out{};
  for (std::size_t i = 0; i < kLines.size(); ++i) {
    const Line& line = kLines[i];
    out[i] = line.kind == LineKind::Column ? counts.columns[line.number]
             : line.kind == LineKind::Row  ? counts.rows[line.number]
                                           : counts.diagonals[line.number];
  }
  return out;
}

std::string LineName(const Line& line) {
  const char* kind = line.kind == LineKind::Column ? "column " : line.kind == LineKind::Row ? "row " : "diagonal ";
  return kind + std::to_string(line.number);
}

}  // namespace

void Family::Add(double p, std::string at) {
  ++tests;
  if (p < smallestP) {
    smallestP = p;
    where = std::move(at);
  }
}

Family PositionUniformity(const std::vector<CardMatrix>& cards) {
  Family family;
  const std::vector<double> expected(kPoolSize, static_cast<double>(cards.size()) / kPoolSize);
  for (int column = 1; column <= kColumns; ++column) {
    for (int row = 1; row <= kRows; ++row) {
      std::vector<double> seen(kPoolSize, 0);
      bool outOfRange = false;
      for (const CardMatrix& card : cards) {
        const int place = PlaceInColumn(card, column, row);
        if (!InColumn(place)) {
          outOfRange = true;
          break;
        }
        ++seen[static_cast<std::size_t>(place)];
      }
      family.Add(outOfRange ? 0 : ChiSquarePValue(ChiSquare(seen, expected), kPoolSize - 1), At(column, row));
    }
  }
  return family;
}

Family PairwiseIndependence(const std::vector<CardMatrix>& cards) {
  Family family;
  const std::vector<double> expected(kDistinctPairs, static_cast<double>(cards.size()) / kDistinctPairs);
  for (int column = 1; column <= kColumns; ++column) {
    for (int a = 1; a <= kRows; ++a) {
      for (int b = a + 1; b <= kRows; ++b) {
        std::vector<double> seen(kDistinctPairs, 0);
        bool repeated = false;  // or out of its column's range, which has no pair to count
        for (const CardMatrix& card : cards) {
          const int x = PlaceInColumn(card, column, a);
          const int y = PlaceInColumn(card, column, b);
          if (x == y || !InColumn(x) || !InColumn(y)) {
            repeated = true;
            break;
          }
          // The distinct pairs (x, y), y != x, numbered 0..209.
          ++seen[static_cast<std::size_t>(x * (kPoolSize - 1) + (y < x ? y : y - 1))];
        }
        const std::string at = At(column, a) + " with row " + std::to_string(b);
        family.Add(repeated ? 0 : ChiSquarePValue(ChiSquare(seen, expected), kDistinctPairs - 1), at);
      }
    }
  }
  return family;
}

double ExactCompletionByCall(int m, int k) {
  // C(k, m) / C(75, m) = C(75 - m, k - m) / C(75, k): all m numbers among the first k called.
  double p = 1;
  for (int i = 0; i < m; ++i) p *= static_cast<double>(k - i) / (kNumbers - i);
  return k < m ? 0 : p;
}

Family LineCompletion(const std::vector<CardMatrix>& cards, int games, std::uint64_t seed) {
  Family family;
  // A number outside its column could not be called, or would stand for another cell's.
  if (!std::all_of(cards.begin(), cards.end(), EveryNumberInItsColumn)) {
    family.Add(0, "a number outside its column");
    return family;
  }
  XoshiroSource random(seed);
  // completedAt[line][k]: games in which the line completed at call k (1..75).
  std::array<std::array<double, kNumbers + 1>, 12> completedAt{};
  std::array<int, kNumbers> calls{};
  for (int game = 0; game < games; ++game) {
    const CardMatrix& card = cards[static_cast<std::size_t>(game) % cards.size()];
    std::array<CellIndex, kNumbers + 1> cellOf{};  // 0: not on the card; the free centre shows no number
    for (int column = 1; column <= kColumns; ++column) {
      for (int row = 1; row <= kRows; ++row) {
        if (CellAt(column, row) != kCentreCell) cellOf[static_cast<std::size_t>(card(column, row))] = CellAt(column, row);
      }
    }
    std::iota(calls.begin(), calls.end(), 1);
    for (int i = kNumbers - 1; i > 0; --i) {  // Fisher-Yates
      std::swap(calls[static_cast<std::size_t>(i)], calls[random.Next() % static_cast<std::uint64_t>(i + 1)]);
    }
    MarkGrid marks;
    std::array<bool, 12> done{};
    for (int k = 1; k <= kNumbers; ++k) {
      const CellIndex cell = cellOf[static_cast<std::size_t>(calls[static_cast<std::size_t>(k - 1)])];
      if (cell == 0) continue;
      marks[cell] = 1;
      const std::array<int, 12> counts = LineCountsInOrder(EvaluateLines(marks).counts);
      for (std::size_t line = 0; line < kLines.size(); ++line) {
        if (!done[line] && counts[line] == 5) {
          done[line] = true;
          ++completedAt[line][static_cast<std::size_t>(k)];
        }
      }
    }
  }

  for (std::size_t line = 0; line < kLines.size(); ++line) {
    const int m = kLines[line].cellCount;
    // Calls grouped into bins of at least 20 expected games, the last bin taking the rest.
    std::vector<double> observed, expected;
    double binObserved = 0;
    double binStart = 0;  // P(complete by the call before this bin)
    for (int k = 1; k <= kNumbers; ++k) {
      binObserved += completedAt[line][static_cast<std::size_t>(k)];
      const double binExpected = games * (ExactCompletionByCall(m, k) - binStart);
      if (binExpected >= 20 || k == kNumbers) {
        observed.push_back(binObserved);
        expected.push_back(binExpected);
        binObserved = 0;
        binStart = ExactCompletionByCall(m, k);
      }
    }
    // A line never completed, or a last bin too small, folds into its neighbour.
    if (expected.back() < 20 && expected.size() > 1) {
      observed[observed.size() - 2] += observed.back();
      expected[expected.size() - 2] += expected.back();
      observed.pop_back();
      expected.pop_back();
    }
    const double total = std::accumulate(observed.begin(), observed.end(), 0.0);
    const bool everyGameCompletes = total == games;  // every line completes by call 75
    family.Add(everyGameCompletes ? ChiSquarePValue(ChiSquare(observed, expected), static_cast<int>(observed.size()) - 1) : 0,
               LineName(kLines[line]));
  }
  return family;
}

}  // namespace quorvel::fairness
