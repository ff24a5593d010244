// The Qt window against the plain model: random clicks all over it and RESETs by mouse,
// Space and Return, delivered as Qt events and compared after every event. What it adds to
// the toolkit-free soak (tests/midend) is Qt's own part: which widget a click at a point
// reaches, the keys on the focused button, the event loop between events. Any difference stops
// the run and is shown.
#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "tests/soak/soak_run.h"
#include "card/seed_sequence_source.h"
#include "midend/form1.h"
#include "tests/support/qt_widgets.h"
#include "front_ends/qt/platform_front_end.h"

namespace quorvel::soak {
namespace {

constexpr std::uint64_t kSeed = 20261218;

TEST(WindowSoak, EveryEventMatchesTheModel) {
  SeedSequenceSource source(kSeed);  // reproducible cards, though the model needs none
  qt::PlatformFrontEnd frontEnd;
  Form1 form(source, frontEnd);
  form.Show();
  WidgetOf(form).activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&WidgetOf(form)));
  QWindow* window = WidgetOf(form).windowHandle();

  const SoakResult result =
      RunSoak(form, kSeed, SoakClicks(10000),
              {.click = [window](int x, int y) { QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(x, y)); },
               .space = [window] { QTest::keyClick(window, Qt::Key_Space); },
               .enter = [window] { QTest::keyClick(window, Qt::Key_Return); },
               // Let the window paint, as the event loop would between two clicks.
               .settle = [] { QCoreApplication::processEvents(); }});
  ASSERT_EQ(result.failure, "");
  RecordProperty("events", result.events);
  RecordProperty("cell_clicks", result.cellClicks);
  RecordProperty("dead_zone_clicks", result.deadClicks);
  PrintSummary(result);
}

}  // namespace
}  // namespace quorvel::soak
