// The keyboard reaches one control, RESET, which deals on Space, Return and Enter.
#include <QApplication>

#include "tests/window/form_fixture.h"

namespace quorvel::testing {
namespace {

using KeyboardTest = ActiveFormTest;

TEST_F(KeyboardTest, FocusStaysOnReset) {
  EXPECT_EQ(QApplication::focusWidget(), &WidgetOf(form().Command1()));
  // Tab looks for the next control that takes focus and must come back to RESET; the click on a
  // cell must not take the focus either.
  PressKey(Qt::Key_Tab);
  ClickCell(1);
  PressKey(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), &WidgetOf(form().Command1()));
}

TEST_F(KeyboardTest, SpaceReturnAndEnterDeal) {
  // Each round plays on the card the previous key dealt, so marks left over would make these
  // clicks unmark cells and stop the test at the heading check.
  for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
    ClickCells({11, 12, 14});
    ASSERT_EQ(Heading(), "REACH!");
    // The two captions are compared as one string, so a change in either cell shows a new deal.
    const std::string before = form().Label7()[1].Caption() + form().Label7()[25].Caption();
    PressKey(key);
    EXPECT_EQ(Heading(), "BINGO CARD") << "key " << key;
    EXPECT_EQ(Mark(11), 0) << "key " << key;
    EXPECT_NE(form().Label7()[1].Caption() + form().Label7()[25].Caption(), before) << "key " << key;
  }
}

TEST_F(KeyboardTest, OtherKeysDoNothing) {
  ClickCells({11, 12, 14});
  for (Qt::Key key : {Qt::Key_A, Qt::Key_Escape, Qt::Key_Delete, Qt::Key_F5}) PressKey(key);
  EXPECT_EQ(Heading(), "REACH!");
}

}  // namespace
}  // namespace quorvel::testing
