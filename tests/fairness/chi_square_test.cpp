#include <gtest/gtest.h>

#include "tests/fairness/chi_square.h"

namespace quorvel::fairness {
namespace {

// Upper percentage points from published chi-square tables, small and large dof, both
// sides of the series / continued-fraction switch.
TEST(ChiSquarePValue, MatchesPublishedTables) {
  struct Point {
    int dof;
    double statistic;
    double p;
  };
  for (const Point& point : {Point{1, 3.841, 0.05}, Point{1, 6.635, 0.01}, Point{2, 0.103, 0.95},
                             Point{10, 18.307, 0.05}, Point{14, 29.141, 0.01}, Point{14, 7.790, 0.90},
                             Point{100, 124.342, 0.05}, Point{100, 149.449, 0.001}, Point{100, 77.929, 0.95}}) {
    EXPECT_NEAR(ChiSquarePValue(point.statistic, point.dof), point.p, point.p * 2e-3)
        << point.dof << " dof at " << point.statistic;
  }
  // 209 dof: the mean sits near the median, and a far tail is tiny but not zero.
  EXPECT_NEAR(ChiSquarePValue(208.33, 209), 0.5, 0.01);
  EXPECT_GT(ChiSquarePValue(400, 209), 0);
  EXPECT_LT(ChiSquarePValue(400, 209), 1e-12);
}

}  // namespace
}  // namespace quorvel::fairness
