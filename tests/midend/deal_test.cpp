// What a deal leaves on the window, at start-up and on RESET, and a press that a deal overtakes.
#include <set>
#include <string>

#include "tests/midend/shown_card.h"

namespace quorvel::testing {
namespace {

// Each cell's number lies in its column's range, no number twice, every mark off but the
// centre's, the fresh heading, the kept counts 0.
void ExpectFreshCard(Form1& form) {
  std::set<int> seen;
  for (CellIndex i = 1; i <= kCells; ++i) {
    const Label& cell = form.Cells()[i];
    const int column = (i - 1) / 5 + 1;
    std::size_t used = 0;
    int number = 0;
    try {
      number = std::stoi(cell.Caption(), &used);
    } catch (const std::exception&) {
      used = 0;
    }
    EXPECT_TRUE(used > 0 && used == cell.Caption().size() && cell.Caption() == std::to_string(number))
        << "plain digits in cell " << i << ": " << cell.Caption();
    EXPECT_GE(number, (column - 1) * 15 + 1) << "cell " << i;
    EXPECT_LE(number, column * 15) << "cell " << i;
    EXPECT_TRUE(seen.insert(number).second) << number << " twice";
    EXPECT_EQ(cell.BackColor(), (Rgb{255, 255, 255})) << "cell " << i;
    EXPECT_EQ(cell.ForeColor(), (Rgb{0, 0, 0})) << "cell " << i;
    EXPECT_EQ(cell.BorderStyle(), i == kCentreCell ? 1 : 0) << "cell " << i;
  }
  EXPECT_FALSE(form.Cells()[kCentreCell].Design().visible);
  EXPECT_EQ(form.Heading().Caption(), "BINGO CARD");
  EXPECT_EQ(form.Heading().BackColor(), (Rgb{192, 192, 255}));
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(form.WindowColumnCounts()[i], 0);
    EXPECT_EQ(form.WindowRowCounts()[i], 0);
  }
}

using DealTest = ShownCard;

TEST_F(DealTest, StartsWithAFreshlyDealtCard) {
  ExpectFreshCard(form());
  EXPECT_EQ(window().Shows(), 1);
  EXPECT_EQ(window().Focus(), &form().Reset()) << "the focus on RESET";
}

TEST_F(DealTest, ResetDealsAFreshCardWhateverWasShowing) {
  ClickCells({1, 2, 3, 4, 5, 7});
  ASSERT_EQ(Heading(), "BINGO!");
  const std::string before = Numbers();
  ClickReset();
  ExpectFreshCard(form());
  EXPECT_NE(Numbers(), before);
  // The next clicks are judged from the new marks alone.
  ClickCells({1, 2, 3});
  EXPECT_EQ(Heading(), "BINGO CARD");
  ClickCell(4);
  EXPECT_EQ(Heading(), "REACH!");
}

TEST_F(DealTest, DealLeavesEverythingElseAlone) {
  struct Fixed {
    const Label& label;
    const char* caption;
    Rgb back;
  };
  const Fixed fixed[] = {
      {form().Stripe(1), "B", {255, 192, 128}}, {form().Stripe(2), "I", {255, 255, 128}},
      {form().Stripe(3), "N", {128, 255, 128}}, {form().Stripe(4), "G", {192, 255, 255}},
      {form().Stripe(5), "O", {128, 128, 255}}, {form().FreeSquare(), "free", {192, 192, 192}},
  };
  ClickCells({11, 12, 14});
  ClickReset();
  for (const Fixed& f : fixed) {
    EXPECT_EQ(f.label.Caption(), f.caption) << f.label.Design().name;
    EXPECT_EQ(f.label.BackColor(), f.back) << f.label.Design().name;
  }
  EXPECT_EQ(form().FreeSquare().BorderStyle(), 1);
  EXPECT_TRUE(form().CreditLine().Caption().starts_with("Quorvel ver1.1        "));
  EXPECT_EQ(form().Reset().Design().caption, "RESET");
}

// Each deal draws from a new reseed: the same seeds give the same cards, run after run.
TEST(DealSeeds, EveryRunDealsTheSameCards) {
  auto cards = [](std::uint64_t seed) {
    SeedSequenceSource source(seed);
    NullFrontEnd frontEnd;
    Form1 form(source, frontEnd);
    std::string numbers;
    for (int deal = 0; deal < 3; ++deal) {
      for (CellIndex i = 1; i <= kCells; ++i) numbers += form.Cells()[i].Caption() + " ";
      numbers += "/ ";
      form.Reset().Click();
    }
    return numbers;
  };
  EXPECT_EQ(cards(2026), cards(2026));
  EXPECT_NE(cards(2026), cards(2027));
}

// A press on a cell that a deal overtakes: the release belongs to the old card, so it marks
// nothing on the new one; the next click marks as ever.
TEST_F(DealTest, ReleaseAfterADealMarksNothing) {
  constexpr CellIndex kCell = 7;
  for (int deal = 0; deal < 3; ++deal) {
    const std::string numbers = Numbers();
    Label& cell = form().Cells()[kCell];
    cell.Press();
    ClickReset();
    ASSERT_NE(Numbers(), numbers) << "RESET dealt no new card";
    cell.Release(true);
    EXPECT_EQ(Mark(kCell), 0) << "deal " << deal;
    EXPECT_EQ(cell.BackColor(), (Rgb{255, 255, 255})) << "deal " << deal;
    EXPECT_EQ(Heading(), "BINGO CARD") << "deal " << deal;
    ClickCell(kCell);
    EXPECT_EQ(Mark(kCell), 1) << "the click after deal " << deal;
  }
}

}  // namespace
}  // namespace quorvel::testing
