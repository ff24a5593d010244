// A number's text as the cells and the page's fonts write it: the library's decimal form, at
// every edge of the digits and of int.
#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "midend/decimal_text.h"

namespace quorvel::testing {
namespace {

TEST(DecimalText, WritesWhatTheLibraryWrites) {
  for (const int number : {0, 1, 9, 10, 75, 99, 100, 700, -1, -10, INT_MAX, INT_MIN}) {
    EXPECT_EQ(DecimalText(number), std::to_string(number));
  }
}

}  // namespace
}  // namespace quorvel::testing
