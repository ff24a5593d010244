#include <gtest/gtest.h>

#include "card/line_evaluation.h"

namespace quorvel {
namespace {

TEST(EvaluateLines, EmptyGridCountsOnlyTheFreeCentre) {
  const LineEvaluation result = EvaluateLines(MarkGrid{});
  EXPECT_EQ(result.counts.columns[3], 1);
  EXPECT_EQ(result.verdict, LineVerdict::None);
}

}  // namespace
}  // namespace quorvel
