/*
 * Checks DrawPosition at both ends of its input range and on either side of the fourteen inner
 * boundaries, where rounding could move a draw to the neighbouring position.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "card/deal.h"

namespace quorvel {
namespace {

const double kLargestDoubleBelowOne = std::nextafter(1.0, 0.0);
const float kLargestFloatBelowOne = std::nextafter(1.0f, 0.0f);

TEST(DrawPosition, SinglePrecisionWouldReachSixteen) {
  // The fault DrawPosition guards against: r held as a float rounds up to 1, and r * 15 + 1 to 16.
  EXPECT_EQ(static_cast<float>(kLargestDoubleBelowOne) * 15.0f + 1.0f, 16.0f);
}

TEST(DrawPosition, MapsEachFifteenthOfTheUnitIntervalToOnePosition) {
  struct Case {
    std::string name;
    double r;
    int position;
  };
  std::vector<Case> cases = {
      {"0", 0.0, 1},
      {"largest float below 1", kLargestFloatBelowOne, 15},
      {"largest double below 1", kLargestDoubleBelowOne, 15},
  };
  // k runs from 1 to 14, and a boundary belongs to the position above it: at k = 3, 3/15 must give
  // 4 and the next double below it 3.
  for (int k = 1; k < kPoolSize; ++k) {
    const double boundary = k / 15.0;
    cases.push_back({std::to_string(k) + "/15", boundary, k + 1});
    cases.push_back({"just below " + std::to_string(k) + "/15", std::nextafter(boundary, 0.0), k});
  }
  for (const Case& c : cases) {
    EXPECT_EQ(DrawPosition(c.r), c.position) << "r = " << c.name;
  }
}

}  // namespace
}  // namespace quorvel
