#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "card/card_types.h"

namespace quorvel::fairness {

// The outcome of a family of chi-square tests: the smallest p-value, where it was found,
// and how many tests the family holds.
struct Family {
  double smallestP = 1;
  std::string where;
  int tests = 0;

  void Add(double p, std::string at);
  // Holds at family-wise level `alpha` (Bonferroni: every p above alpha / tests).
  bool Passes(double alpha = 1e-3) const { return smallestP > alpha / tests; }
};

// Each of the 25 positions takes each of its column's 15 numbers equally often (14 dof each).
// A number outside its column's range fails outright, in this family and in the two below.
Family PositionUniformity(const std::vector<CardMatrix>& cards);

// Within each column, for each pair of rows a < b, the ordered pair (number at a, number at b)
// is spread evenly over the 15 x 14 pairs of distinct numbers (209 dof each); the pair (b, a)
// is its transpose and gives the same statistic. A repeated number fails outright: with every
// number in its column's range, a card whose columns repeat nothing holds 25 distinct numbers.
Family PairwiseIndependence(const std::vector<CardMatrix>& cards);

// Plays `games` games, each on the next card in turn with the numbers 1..75 called in a random
// order from `seed`, marks the card as its numbers come, judges it with EvaluateLines after
// each mark, and compares the call at which each of the twelve lines completes with its exact
// distribution: P(complete by call k) = C(k, m) / C(75, m) for a line of m numbers.
Family LineCompletion(const std::vector<CardMatrix>& cards, int games, std::uint64_t seed);

// P(a line of m numbers is complete after k of the 75 numbers are called).
double ExactCompletionByCall(int m, int k);

}  // namespace quorvel::fairness
