// The desktop's colours, read at start-up and again at each change of the desktop's scheme.
#include "tests/midend/shown_card.h"

namespace quorvel::testing {
namespace {

using DesktopColoursTest = ShownCard;

TEST(DesktopColoursAtStart, LabelsShowTheColoursTheDesktopHasThen) {
  SeedSequenceSource source(5);
  NullFrontEnd frontEnd;
  frontEnd.SetDesktopColour(Colour::Kind::ButtonFace, {1, 2, 3});
  frontEnd.SetDesktopColour(Colour::Kind::ButtonText, {4, 5, 6});
  Form1 form(source, frontEnd);
  EXPECT_EQ(form.CreditLine().BackColor(), (Rgb{1, 2, 3}));
  EXPECT_EQ(form.CreditLine().ForeColor(), (Rgb{4, 5, 6}));
  EXPECT_EQ(form.Heading().ForeColor(), (Rgb{4, 5, 6}));
  EXPECT_EQ(form.Stripe(2).ForeColor(), (Rgb{4, 5, 6}));
  EXPECT_EQ(form.FreeSquare().ForeColor(), (Rgb{4, 5, 6}));
  // The cells' colours are the game's from the first deal on.
  for (CellIndex i = 1; i <= kCells; ++i) EXPECT_EQ(form.Cells()[i].ForeColor(), (Rgb{0, 0, 0})) << "cell " << i;
}

// A new desktop colour scheme during a game: every label that takes a desktop colour takes
// the new one, and keeps it through the next deal; the marks, the heading's colour and the
// cells' colours stay the game's.
TEST_F(DesktopColoursTest, ANewDesktopSchemeReachesTheDesktopColoursOnly) {
  constexpr Rgb kFace{20, 40, 90};
  constexpr Rgb kText{250, 200, 20};
  EXPECT_EQ(form().CreditLine().BackColor(), NullFrontEnd::kDefaultButtonFace);
  ClickCells({7, 11, 12, 14});
  ASSERT_EQ(Heading(), "REACH!");
  frontEnd().ChangeDesktopColours(kFace, kText);
  for (const char* after : {"the new scheme", "the next deal"}) {
    SCOPED_TRACE(after);
    EXPECT_EQ(form().CreditLine().BackColor(), kFace);
    for (const Label* label : {&form().CreditLine(), &form().Heading(), &form().FreeSquare(), &form().Stripe(1),
                               &form().Stripe(5)}) {
      EXPECT_EQ(label->ForeColor(), kText) << label->Design().name;
    }
    EXPECT_EQ(form().Stripe(1).BackColor(), (Rgb{255, 192, 128}));
    EXPECT_EQ(form().FreeSquare().BackColor(), (Rgb{192, 192, 192}));
    for (CellIndex i = 1; i <= kCells; ++i) {
      if (i == kCentreCell) continue;
      const bool marked = Mark(i) == 1;
      EXPECT_EQ(form().Cells()[i].ForeColor(), marked ? (Rgb{128, 128, 128}) : (Rgb{0, 0, 0})) << "cell " << i;
      EXPECT_EQ(form().Cells()[i].BackColor(), marked ? (Rgb{192, 192, 192}) : (Rgb{255, 255, 255})) << "cell " << i;
    }
    ClickReset();
  }
  EXPECT_EQ(HeadingColour(), (Rgb{192, 192, 255}));
}

TEST_F(DesktopColoursTest, MarksAndHeadingStayThroughANewScheme) {
  ClickCells({7, 11, 12, 14});
  frontEnd().ChangeDesktopColours({20, 40, 90}, {250, 200, 20});
  EXPECT_EQ(Heading(), "REACH!");
  EXPECT_EQ(HeadingColour(), (Rgb{255, 255, 0}));
  for (CellIndex i : {7, 11, 12, 14}) EXPECT_EQ(Mark(i), 1) << "cell " << i;
  EXPECT_EQ(window().News().size(), 4u) << "a new scheme is no news";
}

}  // namespace
}  // namespace quorvel::testing
