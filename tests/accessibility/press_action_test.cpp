// A screen reader's press does what a click does: two windows dealt alike, one pressed
// through the accessible action and one clicked with the mouse, stay alike step by step.
#include <vector>

#include "tests/accessibility/accessible_form.h"

namespace quorvel::accessibility {
namespace {

void ExpectAlike(Form1& pressed, Form1& clicked, const char* step) {
  SCOPED_TRACE(step);
  for (CellIndex index = 1; index <= kCells; ++index) {
    Label& a = pressed.Label7()[index];
    Label& b = clicked.Label7()[index];
    EXPECT_EQ(a.Caption(), b.Caption()) << index;
    EXPECT_EQ(a.BorderStyle(), b.BorderStyle()) << index;
    EXPECT_EQ(a.BackColor(), b.BackColor()) << index;
    EXPECT_EQ(a.ForeColor(), b.ForeColor()) << index;
    // The checked state is read from the border, so it follows whichever way it changed.
    if (index != kCentreCell) {
      EXPECT_EQ(Accessible(a).state().checked, a.BorderStyle() == 1) << index;
    }
  }
  EXPECT_EQ(pressed.Label1().Caption(), clicked.Label1().Caption());
  EXPECT_EQ(pressed.Label1().BackColor(), clicked.Label1().BackColor());
  EXPECT_EQ(pressed.WindowColumnCounts(), clicked.WindowColumnCounts());
  EXPECT_EQ(pressed.WindowRowCounts(), clicked.WindowRowCounts());
}

TEST(PressAction, MarksAndJudgesExactlyAsAClick) {
  ShownForm pressed(21);
  ShownForm clicked(21);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&WidgetOf(clicked.form)));
  ExpectAlike(pressed.form, clicked.form, "dealt");

  // Through a reach and a bingo on column N, then a mark taken off again.
  const std::vector<CellIndex> cells = {11, 12, 14, 15, 12, 1};
  for (CellIndex cell : cells) {
    Press(pressed.form.Label7()[cell]);
    QTest::mouseClick(&WidgetOf(clicked.form.Label7()[cell]), Qt::LeftButton);
    ExpectAlike(pressed.form, clicked.form, std::to_string(cell).c_str());
  }
  EXPECT_EQ(pressed.form.Label1().Caption(), "REACH!");  // column N back at four
  EXPECT_FALSE(Accessible(pressed.form.Label7()[12]).state().checked);
  EXPECT_TRUE(Accessible(pressed.form.Label7()[15]).state().checked);
}

TEST(PressAction, ToggleDoesWhatPressDoes) {
  ShownForm shown(22);
  Label& cell = shown.form.Label7()[7];
  Accessible(cell).actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_EQ(cell.BorderStyle(), 1);
  EXPECT_TRUE(Accessible(cell).state().checked);
  Press(cell);
  EXPECT_EQ(cell.BorderStyle(), 0);
}

TEST(PressAction, PressOnResetDealsANewCard) {
  ShownForm shown(23);
  Press(shown.form.Label7()[1]);
  const std::string before = Name(shown.form.Label7()[1]);
  Press(static_cast<QObject&>(WidgetOf(shown.form.Command1())));  // Qt animates the button's press: the click comes later
  EXPECT_TRUE(QTest::qWaitFor([&] { return shown.form.Label7()[1].BorderStyle() == 0; }));
  EXPECT_EQ(Name(shown.form.Label7()[1]), "B " + shown.form.Label7()[1].Caption());
  EXPECT_NE(Name(shown.form.Label7()[1]), before);  // the next seed's card differs there
}

TEST(PressAction, HiddenCentreAndFreeSquareIgnorePresses) {
  ShownForm shown(25);
  Accessible(shown.form.Label7()[kCentreCell]).actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  Accessible(shown.form.FreeSquare()).actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(shown.form.Label7()[kCentreCell].BorderStyle(), 1);
  EXPECT_EQ(shown.form.Label1().Caption(), "BINGO CARD");
  EXPECT_EQ(shown.form.WindowColumnCounts(), ColumnCounts{});
}

}  // namespace
}  // namespace quorvel::accessibility
