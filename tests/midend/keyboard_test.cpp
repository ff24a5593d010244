// Playing without a mouse, with no toolkit: two focus stops, the card's focus moved by the
// arrows, Home and End, Space as a click, and a held key acting once.
#include <algorithm>
#include <string>
#include <vector>

#include "tests/midend/shown_card.h"
#include "midend/accessibility.h"
#include "midend/focus_moves.h"
#include "midend/twips.h"

namespace quorvel::testing {
namespace {

// One call of FocusMove and the cell it must give. Where a key has nowhere to go, `to` repeats
// `from`: Left on cell 1 gives 1, as do Space and Return on cell 7 give 7, being no moves.
struct Move {
  CellIndex from;
  Key key;
  CellIndex to;
};

// Cells are column-major: B is 1-5, I 6-10, N 11-15 (13 the hidden centre), G 16-20, O 21-25.
const std::vector<Move> kMoves = {
    {1, Key::Right, 6},    {6, Key::Left, 1},     {1, Key::Down, 2},    {2, Key::Up, 1},
    {1, Key::Left, 1},     {1, Key::Up, 1},       {5, Key::Down, 5},    {25, Key::Right, 25},
    {21, Key::Up, 21},     {25, Key::Down, 25},   {12, Key::Down, 14},  {14, Key::Up, 12},
    {8, Key::Right, 18},   {18, Key::Left, 8},    {3, Key::Right, 8},   {11, Key::Down, 12},
    {18, Key::Home, 3},    {3, Key::End, 23},     {12, Key::Home, 2},   {1, Key::Home, 1},
    {25, Key::End, 25},    {7, Key::Space, 7},    {7, Key::Return, 7},
};

TEST(FocusMoveTest, MovesAlongTheCardsGeometry) {
  for (const Move& m : kMoves) EXPECT_EQ(FocusMove(m.from, m.key), m.to) << m.from << " key " << static_cast<int>(m.key);
}

// Tries the four arrows from the 24 cells other than the centre. Only a key that really moved is
// checked for the way back, since at an edge the opposite key does move: Left on cell 1 stays at
// 1, but Right then goes to 6.
TEST(FocusMoveTest, NoMoveReachesTheCentreOrLeavesTheCardAndEachStepGoesBack) {
  const std::vector<std::pair<Key, Key>> opposites = {{Key::Left, Key::Right}, {Key::Up, Key::Down}};
  for (CellIndex from = 1; from <= kCells; ++from) {
    if (from == kCentreCell) continue;
    for (auto [there, back] : opposites) {
      for (Key key : {there, back}) {
        const CellIndex to = FocusMove(from, key);
        // The range is asserted, not just expected, because `to` is the starting cell of the
        // second FocusMove below.
        ASSERT_GE(to, 1);
        ASSERT_LE(to, kCells);
        EXPECT_NE(to, kCentreCell) << from;
        if (to != from) {
          EXPECT_EQ(FocusMove(to, key == there ? back : there), from) << from;
        }
      }
    }
  }
}

class KeyboardTest : public ShownCard {
 protected:
  void Press(Key key, int repeats = 0) { window().PressKey(key, repeats); }
  const ControlSource* FocusedCell() { return window().CellFocus(); }
  CellIndex Position() { return form().Keyboard().Position(); }
  // The centre is left out because it carries its free mark from the deal on, so a freshly dealt
  // card counts 0.
  int MarkedCells() {
    int marked = 0;
    for (CellIndex i = 1; i <= kCells; ++i) marked += (i != kCentreCell && Mark(i) == 1) ? 1 : 0;
    return marked;
  }
  // Counts over all 25 cells, the centre included, so a mark left behind on the old cell, or one
  // on the hidden centre, makes the count wrong.
  int FocusMarks() {
    int marks = 0;
    for (CellIndex i = 1; i <= kCells; ++i) marks += form().Cells()[i].HasFocusMark() ? 1 : 0;
    return marks;
  }
  // Counts deals by the news each one tells. The entry must be exactly "BINGO CARD", and entries
  // pile up through a test, so callers compare with an earlier count or know how many deals came
  // before.
  long Deals() { return std::count(window().News().begin(), window().News().end(), "BINGO CARD"); }
};

// With two stops, Tab and Shift+Tab both lead to the other one. Focus() is null while the card has
// the focus; the cell is then read from CellFocus().
TEST_F(KeyboardTest, TabAndShiftTabGoBetweenResetAndTheCard) {
  EXPECT_EQ(window().Focus(), &form().Reset());
  EXPECT_EQ(FocusMarks(), 0) << "no mark at start";
  Press(Key::Tab);
  EXPECT_EQ(window().Focus(), nullptr);
  EXPECT_EQ(FocusedCell(), &form().Cells()[1]) << "the first time, cell 1";
  EXPECT_EQ(FocusMarks(), 1);
  Press(Key::Tab);
  EXPECT_EQ(window().Focus(), &form().Reset());
  EXPECT_EQ(FocusMarks(), 0);
  Press(Key::BackTab);
  EXPECT_EQ(FocusedCell(), &form().Cells()[1]);
  Press(Key::BackTab);
  EXPECT_EQ(window().Focus(), &form().Reset());
  EXPECT_EQ(FocusMarks(), 0);
}

TEST_F(KeyboardTest, KeyboardOnlyGame) {
  // From cell 1, two steps right pass through 6 to 11, each column being five cells on.
  Press(Key::Tab);
  Press(Key::Right);
  Press(Key::Right);  // N row 1
  ASSERT_EQ(FocusedCell(), &form().Cells()[11]);
  Press(Key::Space);
  Press(Key::Down);
  Press(Key::Space);
  Press(Key::Down);  // over the centre to N row 4
  ASSERT_EQ(FocusedCell(), &form().Cells()[14]);
  Press(Key::Space);
  EXPECT_EQ(Heading(), "REACH!");
  Press(Key::Down);
  Press(Key::Return);
  Press(Key::Enter);
  EXPECT_EQ(Heading(), "REACH!") << "Return and Enter on a number do nothing";
  EXPECT_EQ(Mark(15), 0);
  Press(Key::Space);
  EXPECT_EQ(Heading(), "BINGO!");
  // The four marks 11, 12, 14 and 15 and the centre's free mark make five.
  EXPECT_EQ(form().WindowColumnCounts()[3], 5);
  // The focused cell's screen reader speaks its own new state: only the headings are news.
  EXPECT_EQ(window().News(), (std::vector<std::string>{"REACH!", "BINGO!"}));

  // A mouse click on another number marks it and leaves the focus where it was.
  ClickCell(1);
  EXPECT_EQ(Mark(1), 1);
  EXPECT_EQ(FocusedCell(), &form().Cells()[15]);
  EXPECT_EQ(window().News().back(), AccessibleName(form().Cells()[1]) + " checked") << "a mark away from the focus is told";

  // The focus must go back to RESET first: the same Space on the card would toggle cell 15 instead
  // of dealing.
  Press(Key::BackTab);
  const std::string numbers = Numbers();
  Press(Key::Space);  // the button's own Space
  EXPECT_EQ(Heading(), "BINGO CARD");
  EXPECT_NE(Numbers(), numbers);
  EXPECT_EQ(MarkedCells(), 0);
  Press(Key::Tab);
  EXPECT_EQ(FocusedCell(), &form().Cells()[15]) << "a deal keeps the card's position";
}

TEST_F(KeyboardTest, AHeldKeyActsOnce) {
  Press(Key::Tab);
  Press(Key::Space, 10);
  EXPECT_EQ(Mark(1), 1) << "one toggle for a held Space";
  // The repeats come on top of the first press: 1 + 3 moves take the focus from cell 1 to cell 5,
  // the foot of column B.
  Press(Key::Down, 3);
  EXPECT_EQ(Position(), 5) << "a held arrow keeps moving, to the edge";

  Press(Key::Tab);
  for (Key key : {Key::Return, Key::Enter, Key::Space}) {
    const long before = Deals();
    const std::string numbers = Numbers();
    Press(key, 10);
    EXPECT_EQ(Deals(), before + 1) << "one deal for a held key " << static_cast<int>(key);
    EXPECT_NE(Numbers(), numbers);
  }
}

TEST_F(KeyboardTest, ArrowsHomeAndEndOnResetDoNothing) {
  // Mouse clicks leave the focus on RESET, and the reach they make would be lost from the heading
  // if one of the keys dealt.
  ClickCells({11, 12, 14});
  for (Key key : {Key::Left, Key::Right, Key::Up, Key::Down, Key::Home, Key::End}) Press(key);
  EXPECT_EQ(window().Focus(), &form().Reset());
  EXPECT_EQ(FocusMarks(), 0);
  EXPECT_EQ(Heading(), "REACH!");
  EXPECT_EQ(Position(), 1);
}

TEST_F(KeyboardTest, AClickOnResetTakesTheFocusFromTheCard) {
  Press(Key::Tab);
  // End goes along row 1 from cell 1 to cell 21, a position the two deals below must leave alone.
  Press(Key::End);
  const PixelRect reset = ToPixels(form().Reset().Design().rect);
  window().ClickAt(reset.left + 2, reset.top + 2);
  EXPECT_EQ(window().Focus(), &form().Reset());
  EXPECT_EQ(FocusMarks(), 0);
  ASSERT_EQ(Deals(), 1) << "the click deals";
  Press(Key::Return);
  EXPECT_EQ(Deals(), 2) << "Return deals, RESET having the focus";
  Press(Key::Tab);
  EXPECT_EQ(Position(), 21);
}

TEST_F(KeyboardTest, TheToolkitsOwnFocusOnANumberMovesTheCardsFocus) {
  window().FocusCell(19);
  EXPECT_EQ(FocusedCell(), &form().Cells()[19]);
  EXPECT_EQ(window().Focus(), nullptr);
  EXPECT_EQ(FocusMarks(), 1);
  // The centre, then the numbers just below and just above the range 1 to 25.
  for (CellIndex nowhere : {kCentreCell, 0, 26}) window().FocusCell(nowhere);
  EXPECT_EQ(FocusedCell(), &form().Cells()[19]) << "the centre and no cell take no focus";
  window().FocusCell(2);
  EXPECT_EQ(FocusMarks(), 1);
  // The arrows go on from the cell the toolkit focused: right of 2 is 7.
  Press(Key::Right);
  EXPECT_EQ(Position(), 7);
}

TEST_F(KeyboardTest, AMouseClickOnTheFocusedNumberLeavesItsNewStateToTheScreenReader) {
  Press(Key::Tab);
  ClickCell(1);
  EXPECT_EQ(Mark(1), 1);
  EXPECT_TRUE(window().News().empty()) << "the screen reader speaks the focused cell's new state";
  // The focus is still on cell 1, so these marks are told. The fourth in column B also brings the
  // reach, and both go out as one piece of news.
  ClickCells({2, 3, 4});
  EXPECT_EQ(window().News().back(), AccessibleName(form().Cells()[4]) + " checked. REACH!");
}

TEST_F(KeyboardTest, WhereScreenReadersDoNotSpeakTheFocusedStateTheNewsTellsIt) {
  // With this off, Space on the focused cell, silent in the tests above, has to be told as news.
  window().SetReadersSpeakFocusedState(false);
  Press(Key::Tab);
  Press(Key::Space);
  EXPECT_EQ(window().News(), (std::vector<std::string>{AccessibleName(form().Cells()[1]) + " checked"}));
}

}  // namespace
}  // namespace quorvel::testing
