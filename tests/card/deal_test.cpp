#include <gtest/gtest.h>

#include "card/deal.h"

namespace quorvel {
namespace {

TEST(DrawPosition, StaysInsideThePool) {
  EXPECT_EQ(DrawPosition(0.0), 1);
  EXPECT_EQ(DrawPosition(0x1.fffffep-1), 15);  // largest float below 1
}

}  // namespace
}  // namespace quorvel
