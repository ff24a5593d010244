// A press on a cell that a deal overtakes: the release belongs to the old card, so it marks
// nothing on the new one, whichever way RESET was pressed; the next click marks as ever.
#include <QAccessible>
#include <functional>

#include "tests/qt/form_fixture.h"

namespace quorvel::testing {
namespace {

using PressAcrossDealTest = ActiveFormTest;

TEST_F(PressAcrossDealTest, ReleaseAfterADealMarksNothing) {
  const struct {
    const char* deal;
    std::function<void()> press;
  } deals[] = {
      {"Space", [this] { PressKey(Qt::Key_Space); }},
      {"Return", [this] { PressKey(Qt::Key_Return); }},
      {"keypad Enter", [this] { PressKey(Qt::Key_Enter); }},
      {"a screen reader's press",
       [this] {
         QAccessibleInterface* reset = QAccessible::queryAccessibleInterface(&WidgetOf(form().Command1()));
         reset->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
       }},
  };
  QWindow* window = WidgetOf(form()).windowHandle();
  constexpr CellIndex kCell = 7;
  for (const auto& deal : deals) {
    const std::string number = form().Label7()[kCell].Caption() + form().Label7()[1].Caption();
    QTest::mousePress(window, Qt::LeftButton, {}, CellCentre(kCell));
    deal.press();
    // A screen reader's press clicks a moment later, as a press on screen shows.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return form().Label7()[kCell].Caption() + form().Label7()[1].Caption() != number; }))
        << deal.deal << " dealt no new card";
    QTest::mouseRelease(window, Qt::LeftButton, {}, CellCentre(kCell));
    EXPECT_EQ(Mark(kCell), 0) << "released after " << deal.deal;
    EXPECT_EQ(PixelAt(Grab(), CellCentre(kCell) + QPoint(-25, 25)), (Rgb{255, 255, 255}))
        << "released after " << deal.deal;
    EXPECT_EQ(Heading(), "BINGO CARD") << deal.deal;
    // The press is over: the next click is a click like any other.
    const int mark = Mark(kCell);
    ClickCell(kCell);
    EXPECT_EQ(Mark(kCell), 1 - mark) << "the click after " << deal.deal;
    WidgetOf(form().Command1()).click();
  }
}

}  // namespace
}  // namespace quorvel::testing
