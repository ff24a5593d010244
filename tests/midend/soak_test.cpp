// The card window against the plain model with no toolkit: 100,000 random clicks all over the
// window, each reaching the front-most control under it as a toolkit delivers it, and a RESET
// per hundred clicks by mouse, Space or Return, compared after every event.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "tests/soak/soak_run.h"
#include "tests/support/null_front_end.h"
#include "tests/support/seed_sequence_source.h"
#include "window/form1.h"

namespace quorvel::soak {
namespace {

constexpr std::uint64_t kSeed = 20261218;

// The full soak unless QUORVEL_SOAK_CLICKS asks for another number of clicks.
int Clicks() {
  const char* asked = std::getenv("QUORVEL_SOAK_CLICKS");
  return asked != nullptr ? std::atoi(asked) : 100000;
}

TEST(Soak, EveryEventMatchesTheModel) {
  testing::SeedSequenceSource source(kSeed);
  testing::NullFrontEnd frontEnd;
  Form1 form(source, frontEnd);
  form.Show();
  testing::NullFormWindow& window = frontEnd.Window();
  ASSERT_EQ(window.Focus(), &form.Reset()) << "Space and Return reach RESET only with the focus";
  auto key = [&window] { window.PressActivationKey(); };

  const SoakResult result = RunSoak(form, kSeed, Clicks(),
                                    {.click = [&window](int x, int y) { window.ClickAt(x, y); },
                                     .space = key,
                                     .enter = key,
                                     .settle = nullptr});
  ASSERT_EQ(result.failure, "");
  EXPECT_GT(result.verdicts[2], 0) << "the soak never reached a bingo";
  RecordProperty("events", result.events);
  std::printf("soak: %d events: %d cell clicks, %d dead-zone clicks, %d RESETs; headings after "
              "a click: %d fresh, %d reach, %d bingo\n",
              result.events, result.cellClicks, result.deadClicks, result.events - result.cellClicks - result.deadClicks,
              result.verdicts[0], result.verdicts[1], result.verdicts[2]);
}

}  // namespace
}  // namespace quorvel::soak
