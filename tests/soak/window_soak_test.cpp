// The real window against the plain model: random clicks all over it and RESETs by mouse,
// Space and Return, compared after every event. Any difference stops the run and is shown.
#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "tests/soak/card_model.h"
#include "tests/soak/click_plan.h"
#include "tests/support/seed_sequence_source.h"
#include "window/form1.h"
#include "window/qt/qt_front_end.h"
#include "window/qt/form_widget.h"
#include "window/qt/label_widget.h"
#include "window/qt/push_button_widget.h"

namespace quorvel::soak {
namespace {

constexpr std::uint64_t kSeed = 20261218;

// How many events to run: the full soak unless QUORVEL_SOAK_CLICKS asks for fewer (the
// memory check runs a short one under valgrind); RESETs come one per hundred clicks.
int Clicks() {
  const char* asked = std::getenv("QUORVEL_SOAK_CLICKS");
  return asked != nullptr ? std::atoi(asked) : 100000;
}

std::ostream& operator<<(std::ostream& os, Colour c) {
  return os << "(" << c.red << ", " << c.green << ", " << c.blue << ")";
}

std::ostream& operator<<(std::ostream& os, const Look& look) {
  return os << "back " << look.back << " border " << look.border << " fore " << look.fore;
}

Colour Of(Rgb c) { return {c.red, c.green, c.blue}; }

template <typename WindowCounts>
std::string CountsText(const WindowCounts& counts) {
  std::string text;
  for (int i = 1; i <= 5; ++i) text += std::to_string(counts[i]) + (i < 5 ? " " : "");
  return text;
}

std::string CountsText(const std::array<int, 5>& counts) {
  std::string text;
  for (int i = 0; i < 5; ++i) text += std::to_string(counts[static_cast<std::size_t>(i)]) + (i < 4 ? " " : "");
  return text;
}

class WindowSoak : public ::testing::Test {
 protected:
  void SetUp() override {
    form_ = std::make_unique<Form1>(source_, frontEnd_);
    form_->Show();
    WidgetOf(*form_).activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&WidgetOf(*form_)));
    SnapshotCaptions();
  }

  // Every difference between the window and the model, one per line; empty when none.
  std::string Differences() {
    std::ostringstream out;
    for (int cell = 1; cell <= 25; ++cell) {
      const Label& label = form_->Label7()[cell];
      const Look seen{Of(label.BackColor()), label.BorderStyle(), Of(label.ForeColor())};
      if (seen != model_.CellLook(cell)) {
        out << "cell " << cell << ": " << seen << ", model " << model_.CellLook(cell) << "\n";
      }
      if (label.Caption() != captions_[static_cast<std::size_t>(cell - 1)]) {
        out << "cell " << cell << ": number changed without a deal\n";
      }
    }
    const Label& heading = form_->Label1();
    const std::string caption = heading.Caption();
    const Heading& expected = model_.ShownHeading();
    if (caption != expected.caption || Of(heading.BackColor()) != expected.back) {
      out << "heading: \"" << caption << "\" on " << Of(heading.BackColor()) << ", model \""
          << expected.caption << "\" on " << expected.back << "\n";
    }
    const std::string columns = CountsText(form_->WindowColumnCounts());
    if (columns != CountsText(model_.ColumnCounts())) {
      out << "column counts: " << columns << ", model " << CountsText(model_.ColumnCounts()) << "\n";
    }
    const std::string rows = CountsText(form_->WindowRowCounts());
    if (rows != CountsText(model_.RowCounts())) {
      out << "row counts: " << rows << ", model " << CountsText(model_.RowCounts()) << "\n";
    }
    return out.str();
  }

  void SnapshotCaptions() {
    for (int cell = 1; cell <= 25; ++cell) {
      captions_[static_cast<std::size_t>(cell - 1)] = form_->Label7()[cell].Caption();
    }
  }

  void Click(int x, int y) {
    QTest::mouseClick(WidgetOf(*form_).windowHandle(), Qt::LeftButton, {}, QPoint(x, y));
  }
  void Key(Qt::Key key) { QTest::keyClick(WidgetOf(*form_).windowHandle(), key); }

  testing::SeedSequenceSource source_{kSeed};  // reproducible cards, though the model needs none
  QtFrontEnd frontEnd_;
  std::unique_ptr<Form1> form_;
  CardModel model_;
  std::array<std::string, 25> captions_;
};

TEST_F(WindowSoak, EveryEventMatchesTheModel) {
  ASSERT_EQ(Differences(), "") << "after the first deal";
  ClickPlanner planner(kSeed);
  int clicksLeft = Clicks();
  int resetsLeft = clicksLeft / 100;
  const int events = clicksLeft + resetsLeft;
  int cellClicks = 0;
  int deadClicks = 0;
  int verdicts[3] = {};  // fresh, reach, bingo headings seen after a click
  for (int event = 1; event <= events; ++event) {
    std::ostringstream what;
    // RESETs fall at random among the clicks, as many as asked for.
    if (planner.Uniform(1, clicksLeft + resetsLeft) <= resetsLeft) {
      --resetsLeft;
      switch (planner.Uniform(0, 2)) {
        case 0: {
          const ClickPoint p = planner.OnReset();
          Click(p.x, p.y);
          what << "RESET clicked at (" << p.x << ", " << p.y << ")";
          break;
        }
        case 1:
          Key(Qt::Key_Space);
          what << "Space on RESET";
          break;
        default:
          Key(Qt::Key_Return);
          what << "Return on RESET";
          break;
      }
      model_.Deal();
      SnapshotCaptions();
    } else {
      --clicksLeft;
      const ClickPoint p = planner.Next();
      Click(p.x, p.y);
      what << "click at (" << p.x << ", " << p.y << ") on " << ZoneName(p.zone);
      const Hit hit = HitAt(p.x, p.y);
      if (hit.target == Target::Cell) {
        model_.Click(hit.cell);
        ++cellClicks;
        what << " " << hit.cell;
      } else {
        ++deadClicks;
      }
      const std::string_view shown = model_.ShownHeading().caption;
      ++verdicts[shown == "BINGO!" ? 2 : shown == "REACH!" ? 1 : 0];
    }
    // Let the window paint, as the event loop would between two clicks.
    QCoreApplication::processEvents();
    const std::string differences = Differences();
    ASSERT_EQ(differences, "") << "event " << event << " of " << events << ": " << what.str();
  }
  RecordProperty("events", events);
  RecordProperty("cell_clicks", cellClicks);
  RecordProperty("dead_zone_clicks", deadClicks);
  std::printf("soak: %d events: %d cell clicks, %d dead-zone clicks, %d RESETs; headings after "
              "a click: %d fresh, %d reach, %d bingo\n",
              events, cellClicks, deadClicks, events - cellClicks - deadClicks, verdicts[0], verdicts[1],
              verdicts[2]);
}

}  // namespace
}  // namespace quorvel::soak
