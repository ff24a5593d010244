// Marking cells and the heading's verdicts, as clicks reach the card window, with no toolkit.
#include <string>
#include <vector>

#include "tests/midend/shown_card.h"

namespace quorvel::testing {
namespace {

constexpr Rgb kFresh{192, 192, 255};
constexpr Rgb kYellow{255, 255, 0};
constexpr Rgb kRed{255, 0, 0};

struct GameCase {
  const char* what;
  std::vector<CellIndex> clicks;
  const char* heading;
  Rgb colour;
};

const std::vector<GameCase> kGames = {
    {"two marks never change the heading", {11, 12}, "BINGO CARD", kFresh},
    {"three marks through the centre reach", {11, 12, 14}, "REACH!", kYellow},
    {"a fourth completes column N", {11, 12, 14, 15}, "BINGO!", kRed},
    {"three marks off the centre are nothing", {1, 2, 3}, "BINGO CARD", kFresh},
    {"four of column B reach", {1, 2, 3, 4}, "REACH!", kYellow},
    {"five of column B are a bingo", {1, 2, 3, 4, 5}, "BINGO!", kRed},
    {"the bingo outranks another line at four", {6, 7, 8, 9, 1, 2, 3, 4, 5}, "BINGO!", kRed},
    {"unmarking the only bingo line reaches", {1, 2, 3, 4, 5, 5}, "REACH!", kYellow},
    {"reach stays when its line drops to three", {11, 12, 14, 14}, "REACH!", kYellow},
    {"reach stays with every mark taken off", {11, 12, 14, 11, 12, 14}, "REACH!", kYellow},
    {"a diagonal through the centre", {5, 9, 17, 21}, "BINGO!", kRed},
    {"the other diagonal through the centre", {1, 7, 19, 25}, "BINGO!", kRed},
    {"row 3 through the centre", {3, 8, 18, 23}, "BINGO!", kRed},
    {"four of row 1 reach", {1, 6, 11, 16}, "REACH!", kYellow},
    {"six marks in a block are nothing", {1, 2, 3, 6, 7, 8}, "BINGO CARD", kFresh},
};

using GameTest = ShownCard;

TEST_F(GameTest, HeadingFollowsTheLines) {
  for (const GameCase& game : kGames) {
    // The numbers play no part: every game is played on a new card.
    ClickReset();
    for (CellIndex cell : game.clicks) ClickCell(cell);
    EXPECT_EQ(Heading(), game.heading) << game.what;
    EXPECT_EQ(HeadingColour(), game.colour) << game.what;
  }
}

TEST_F(GameTest, TypicalGame) {
  ClickCells({11, 12});
  EXPECT_EQ(Heading(), "BINGO CARD");
  ClickCell(14);
  EXPECT_EQ(Heading(), "REACH!");
  EXPECT_EQ(form().WindowColumnCounts()[3], 4);
  EXPECT_EQ(form().WindowRowCounts()[1], 1);
  EXPECT_EQ(form().WindowRowCounts()[3], 1);
  ClickCell(15);
  EXPECT_EQ(Heading(), "BINGO!");
  EXPECT_EQ(HeadingColour(), kRed);
  EXPECT_EQ(form().WindowColumnCounts()[3], 5);
  ClickReset();
  EXPECT_EQ(Heading(), "BINGO CARD");
  for (CellIndex i : {11, 12, 14, 15}) EXPECT_EQ(Mark(i), 0);
}

TEST_F(GameTest, ClickTogglesTheCellsLook) {
  Label& cell = form().Cells()[7];
  const std::string number = cell.Caption();
  ClickCell(7);
  EXPECT_EQ(cell.BackColor(), (Rgb{192, 192, 192}));
  EXPECT_EQ(cell.BorderStyle(), 1);
  EXPECT_EQ(cell.ForeColor(), (Rgb{128, 128, 128}));
  EXPECT_EQ(cell.Caption(), number);
  ClickCell(7);
  EXPECT_EQ(cell.BackColor(), (Rgb{255, 255, 255}));
  EXPECT_EQ(cell.BorderStyle(), 0);
  EXPECT_EQ(cell.ForeColor(), (Rgb{0, 0, 0}));
  EXPECT_EQ(cell.Caption(), number);
}

// A press must be released on the label it began on; a release elsewhere, or after the press
// was cancelled, is no click, and the next click is one like any other.
TEST_F(GameTest, OnlyAPressReleasedInsideClicks) {
  Label& cell = form().Cells()[1];
  PressAndReleaseOutside(cell);
  EXPECT_EQ(Mark(1), 0) << "released outside";
  cell.Release(true);
  EXPECT_EQ(Mark(1), 0) << "a release with no press";
  cell.Press();
  form().Cells()[6].Release(true);
  EXPECT_EQ(Mark(6), 0) << "released on another cell";
  cell.Release(true);
  EXPECT_EQ(Mark(1), 1) << "the press on cell 1 still stood";
  cell.Press();
  cell.CancelPress();
  cell.Release(true);
  EXPECT_EQ(Mark(1), 1) << "released after the press was cancelled";
  ClickCell(1);
  EXPECT_EQ(Mark(1), 0);
}

// Only the shown cells take clicks: the hidden centre, the free square, the stripes, the
// heading and the credit line mark nothing and judge nothing.
TEST_F(GameTest, LabelsThatAreNoCellTakeNoClicks) {
  ClickCells({11, 12, 14});
  for (Label* label : {&form().Cells()[kCentreCell], &form().FreeSquare(), &form().Heading(), &form().CreditLine(),
                       &form().Stripe(1), &form().Stripe(3)}) {
    EXPECT_FALSE(label->Clickable()) << label->Design().name;
    ClickLabel(*label);
    label->Click();  // as a screen reader's press would
  }
  EXPECT_EQ(Heading(), "REACH!");
  EXPECT_EQ(form().WindowColumnCounts()[3], 4);
  for (CellIndex i = 1; i <= kCells; ++i) {
    EXPECT_EQ(Mark(i), (i == 11 || i == 12 || i == 13 || i == 14) ? 1 : 0) << "cell " << i;
  }
}

}  // namespace
}  // namespace quorvel::testing
