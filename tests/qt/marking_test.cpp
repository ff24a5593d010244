// Marking as only Qt's mouse events show it: a quick second press, a press and release on
// different cells, the right button, and clicks where no control takes them. The game's rules
// themselves are tested without a toolkit, in tests/midend.
#include <QEvent>
#include <utility>
#include <vector>

#include "tests/qt/form_fixture.h"

namespace quorvel::testing {
namespace {

// Records the cell's mark as each press reaches it.
class PressRecorder : public QObject {
 public:
  explicit PressRecorder(Label& cell) : cell_(cell) { WidgetOf(cell).installEventFilter(this); }
  std::vector<std::pair<QEvent::Type, int>> presses;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
      presses.emplace_back(event->type(), cell_.BorderStyle());
    }
    return false;
  }

 private:
  Label& cell_;
};

TEST_F(FormTest, QuickSecondPressUnmarksAgain) {
  PressRecorder recorder(form().Label7()[3]);
  QTest::mouseDClick(WidgetOf(form()).windowHandle(), Qt::LeftButton, {}, CellCentre(3));
  // The second press arrives as a double click, after the first click has marked the cell.
  const std::vector<std::pair<QEvent::Type, int>> expected = {
      {QEvent::MouseButtonPress, 0}, {QEvent::MouseButtonDblClick, 1}};
  EXPECT_EQ(recorder.presses, expected);
  EXPECT_EQ(Mark(3), 0);
}

TEST_F(FormTest, PressAndReleaseMustBeOnTheSameCell) {
  QWindow* window = WidgetOf(form()).windowHandle();
  QTest::mousePress(window, Qt::LeftButton, {}, CellCentre(1));
  QTest::mouseRelease(window, Qt::LeftButton, {}, CellCentre(6));
  EXPECT_EQ(Mark(1), 0);
  EXPECT_EQ(Mark(6), 0);
  QTest::mouseClick(window, Qt::RightButton, {}, CellCentre(1));
  EXPECT_EQ(Mark(1), 0) << "only the left button clicks";
}

TEST_F(FormTest, DeadZonesChangeNothing) {
  ClickCells({11, 12, 14});
  const struct {
    const char* what;
    QPoint point;
  } zones[] = {
      {"free square", {188, 268}},        {"stripe between cells", {80, 140}},
      {"stripe letter band", {40, 80}},   {"heading", {100, 30}},
      {"credit line", {100, 447}},        {"hidden element's place", {255, 45}},
      {"window background", {371, 300}},  {"below the stripes", {100, 436}},
  };
  for (const auto& zone : zones) {
    ClickAt(zone.point);
    EXPECT_EQ(Heading(), "REACH!") << zone.what;
    EXPECT_EQ(form().WindowColumnCounts()[3], 4) << zone.what;
    for (CellIndex i = 1; i <= kCells; ++i) {
      const int expected = (i == 11 || i == 12 || i == 13 || i == 14) ? 1 : 0;
      EXPECT_EQ(Mark(i), expected) << zone.what << ", cell " << i;
    }
  }
}

}  // namespace
}  // namespace quorvel::testing
