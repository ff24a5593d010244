// The keyboard on Qt: keys reach the card window before Qt's own Tab chain and buttons, the
// focused cell holds Qt's focus (so screen readers follow it), and its focus mark is a line
// that never crosses a digit's ink.
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QRect>

#include <vector>

#include "card/deal.h"
#include "tests/qt/form_fixture.h"
#include "midend/focus_mark.h"

namespace quorvel::testing {
namespace {

class KeyboardTest : public ActiveFormTest {
 protected:
  // A held key: its press, then `repeats` auto-repeated presses, to the widget with the focus.
  static void HoldKey(Qt::Key key, int repeats) {
    for (int i = 0; i <= repeats; ++i) {
      QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_Space ? QStringLiteral(" ") : QString(), i > 0);
      QApplication::sendEvent(QApplication::focusWidget(), &press);
    }
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, key == Qt::Key_Space ? QStringLiteral(" ") : QString());
    QApplication::sendEvent(QApplication::focusWidget(), &release);
  }
  QWidget* Focus() { return QApplication::focusWidget(); }
  // Whether the card shows what exactly `deals` more deals give: the window's source repeats
  // its deals, so a reference source dealt alongside tells one deal from two.
  bool DealtSinceLastLook(int deals) {
    for (int i = 0; i < deals; ++i) referenceCard_ = DealCard(reference_, referencePools_);
    for (CellIndex i = 1; i <= kCells; ++i) {
      const int column = ((i - 1) / kRows) + 1;
      const int row = ((i - 1) % kRows) + 1;
      if (form().Label7()[i].Caption() != std::to_string(referenceCard_(column, row))) return false;
    }
    return true;
  }
  QWidget* CellWidget(CellIndex index) { return &WidgetOf(form().Label7()[index]); }
  QWidget* ResetWidget() { return &WidgetOf(form().Command1()); }
  static bool AccessiblyFocused(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->state().focused;
  }
  // The cell's rectangle in the window's grab.
  QRect CellRect(CellIndex index) {
    QWidget* cell = CellWidget(index);
    return {cell->mapTo(&WidgetOf(form()), QPoint(0, 0)), cell->size()};
  }

  SeedSequenceSource reference_{2026};
  ColumnPools referencePools_;
  CardMatrix referenceCard_;
};

TEST_F(KeyboardTest, TabGoesBetweenResetAndTheCardAndScreenReadersFollow) {
  EXPECT_EQ(Focus(), ResetWidget());
  PressKey(Qt::Key_Tab);
  EXPECT_EQ(Focus(), CellWidget(1));
  EXPECT_TRUE(AccessiblyFocused(CellWidget(1)));
  EXPECT_TRUE(QAccessible::queryAccessibleInterface(CellWidget(1))->state().focusable);
  PressKey(Qt::Key_Right);
  EXPECT_EQ(Focus(), CellWidget(6));
  EXPECT_FALSE(AccessiblyFocused(CellWidget(1)));
  PressKey(Qt::Key_Backtab);
  EXPECT_EQ(Focus(), ResetWidget());
  EXPECT_FALSE(form().Label7()[6].HasFocusMark());
  PressKey(Qt::Key_Tab);
  EXPECT_EQ(Focus(), CellWidget(6)) << "the card keeps its position";
}

TEST_F(KeyboardTest, KeysOnTheCardAndOnReset) {
  PressKey(Qt::Key_Tab);
  for (Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Space, Qt::Key_Down, Qt::Key_Space, Qt::Key_Down,
                      Qt::Key_Space}) {
    PressKey(key);
  }
  EXPECT_EQ(Focus(), CellWidget(14)) << "Down went over the centre";
  EXPECT_EQ(Heading(), "REACH!");
  PressKey(Qt::Key_Return);
  PressKey(Qt::Key_Enter);
  EXPECT_EQ(Heading(), "REACH!") << "Return and Enter on a number do nothing";
  ClickCell(1);
  EXPECT_EQ(Mark(1), 1);
  EXPECT_EQ(Focus(), CellWidget(14)) << "a click leaves the focus where it was";
  ClickAt(WidgetOf(form().Command1()).geometry().center());
  EXPECT_EQ(Focus(), ResetWidget()) << "a click on RESET gives it the focus";
  EXPECT_FALSE(form().Label7()[14].HasFocusMark());
  EXPECT_EQ(Heading(), "BINGO CARD");
}

TEST_F(KeyboardTest, AHeldKeyActsOnce) {
  ASSERT_TRUE(DealtSinceLastLook(1)) << "the first deal";
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
    ClickCells({11, 12, 14});
    ASSERT_EQ(Heading(), "REACH!");
    HoldKey(key, 8);
    EXPECT_EQ(Heading(), "BINGO CARD") << "key " << key;
    EXPECT_TRUE(DealtSinceLastLook(1)) << "one deal for a held key " << key;
    ClickCells({11, 12, 14});
    HoldKey(Qt::Key_Tab, 0);
    HoldKey(Qt::Key_Space, 8);
    EXPECT_EQ(Mark(1), 1) << "one toggle for a held Space";
    HoldKey(Qt::Key_Tab, 0);
    ClickCell(1);
  }
}

TEST_F(KeyboardTest, OtherKeysDoNothing) {
  ClickCells({11, 12, 14});
  for (Qt::Key key : {Qt::Key_A, Qt::Key_Escape, Qt::Key_Delete, Qt::Key_F5, Qt::Key_Left}) PressKey(key);
  EXPECT_EQ(Heading(), "REACH!");
  EXPECT_EQ(Focus(), ResetWidget());
}

// The mark changes only pixels of its ring, each of which showed the cell's own background
// before (no ink under it), and draws them in its colour: on every number, on both looks.
TEST_F(KeyboardTest, TheFocusMarkIsARingClearOfTheDigits) {
  PressKey(Qt::Key_Tab);
  PressKey(Qt::Key_Tab);
  for (bool marked : {false, true}) {
    for (CellIndex index = 1; index <= kCells; ++index) {
      if (index == kCentreCell) continue;
      if (marked) ClickCell(index);
      const QRect cell = CellRect(index);
      const QImage without = Grab().copy(cell);
      form_->Label7()[index].SetFocusMark(true);
      const QImage with = Grab().copy(cell);
      form_->Label7()[index].SetFocusMark(false);
      const PixelRect ring = FocusMarkRect({0, 0, cell.width(), cell.height()});
      const Rgb back = form().Label7()[index].BackColor();
      int drawn = 0;
      for (int y = 0; y < cell.height(); ++y) {
        for (int x = 0; x < cell.width(); ++x) {
          const bool inRing = x >= ring.left && x < ring.right && y >= ring.top && y < ring.bottom &&
                              (x < ring.left + kFocusMarkWidth || x >= ring.right - kFocusMarkWidth ||
                               y < ring.top + kFocusMarkWidth || y >= ring.bottom - kFocusMarkWidth);
          const QPoint p(x, y);
          if (inRing) {
            ASSERT_EQ(PixelAt(without, p), back) << "ink under the ring of cell " << index << " at " << x << "," << y;
            ASSERT_EQ(PixelAt(with, p), kFocusMarkColour) << "cell " << index;
            ++drawn;
          } else {
            ASSERT_EQ(PixelAt(with, p), PixelAt(without, p)) << "cell " << index << " at " << x << "," << y;
          }
        }
      }
      EXPECT_EQ(drawn, 2 * (ring.Width() + ring.Height()) - 4);
    }
  }
}

}  // namespace
}  // namespace quorvel::testing
