// The card window against the plain model with no toolkit: 100,000 random clicks all over the
// window, each reaching the front-most control under it as a toolkit delivers it, and a RESET
// per hundred clicks by mouse, Space or Return, compared after every event.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "tests/soak/soak_run.h"
#include "tests/support/null_front_end.h"
#include "card/seed_sequence_source.h"
#include "midend/form1.h"

namespace quorvel::soak {
namespace {

constexpr std::uint64_t kSeed = 20261218;

TEST(Soak, EveryEventMatchesTheModel) {
  SeedSequenceSource source(kSeed);
  testing::NullFrontEnd frontEnd;
  Form1 form(source, frontEnd);
  form.Show();
  testing::NullFormWindow& window = frontEnd.Window();
  ASSERT_EQ(window.Focus(), &form.Reset()) << "Space and Return reach RESET only with the focus";
  auto key = [&window] { window.PressActivationKey(); };

  const SoakResult result = RunSoak(form, kSeed, SoakClicks(100000),
                                    {.click = [&window](int x, int y) { window.ClickAt(x, y); },
                                     .space = key,
                                     .enter = key,
                                     .settle = nullptr});
  ASSERT_EQ(result.failure, "");
  EXPECT_GT(result.verdicts[2], 0) << "the soak never reached a bingo";
  RecordProperty("events", result.events);
  PrintSummary(result);
}

}  // namespace
}  // namespace quorvel::soak
