// What a screen reader is told, unasked, of marks, headings and deals: one piece of news per
// click or deal, once the window has shown, after the changes that made it.
#include <string>
#include <vector>

#include "tests/midend/shown_card.h"
#include "midend/accessibility.h"

namespace quorvel::testing {
namespace {

class NewsTest : public ShownCard {
 protected:
  // The news told since the last call.
  std::vector<std::string> Told() {
    const std::vector<std::string>& news = window().News();
    std::vector<std::string> told(news.begin() + static_cast<std::ptrdiff_t>(seen_), news.end());
    seen_ = news.size();
    return told;
  }
  std::string Name(CellIndex index) { return AccessibleName(form().Cells()[index]); }

  std::size_t seen_ = 0;
};

using Texts = std::vector<std::string>;

TEST(NewsBeforeShowing, TheFirstDealIsNoNews) {
  SeedSequenceSource source(31);
  NullFrontEnd frontEnd;
  Form1 form(source, frontEnd);
  EXPECT_TRUE(frontEnd.Window().News().empty()) << "told before the window showed";
  form.Show();
  EXPECT_TRUE(frontEnd.Window().News().empty()) << "the first deal, before anyone heard the card, is no news";
}

TEST_F(NewsTest, MarksAreToldWithTheirCell) {
  EXPECT_EQ(Told(), Texts{});
  ClickCell(1);
  EXPECT_EQ(Name(1), "B " + form().Cells()[1].Caption());
  EXPECT_EQ(Told(), Texts{Name(1) + " checked"});
  form().Cells()[1].Click();  // a screen reader's press
  EXPECT_EQ(Told(), Texts{Name(1) + " not checked"});
  ClickCell(25);
  EXPECT_EQ(Told(), Texts{Name(25) + " checked"});
  PressAndReleaseOutside(form().Cells()[2]);
  EXPECT_EQ(Told(), Texts{}) << "no click, no news";
}

// A new heading is told after the mark that made it; a heading that stands is not told again.
TEST_F(NewsTest, NewHeadingsAreToldOnceAfterTheirMark) {
  ClickCell(11);
  EXPECT_EQ(Told(), Texts{Name(11) + " checked"});
  ClickCell(12);
  EXPECT_EQ(Told(), Texts{Name(12) + " checked"});
  ClickCell(14);
  EXPECT_EQ(Told(), Texts{Name(14) + " checked. REACH!"});
  ClickCell(1);
  EXPECT_EQ(Told(), Texts{Name(1) + " checked"});
  ClickCell(15);
  EXPECT_EQ(Told(), Texts{Name(15) + " checked. BINGO!"});
  ClickCell(15);
  EXPECT_EQ(Told(), Texts{Name(15) + " not checked. REACH!"});
  ClickCell(1);
  EXPECT_EQ(Told(), Texts{Name(1) + " not checked"}) << "REACH! stands";
}

// After a deal the heading is told, whether it changed or not, and nothing of the marks it cleared.
TEST_F(NewsTest, EachDealIsToldAsTheFreshHeading) {
  ClickCells({11, 12, 14});
  Told();
  for (int deal = 0; deal < 2; ++deal) {
    ClickReset();
    EXPECT_EQ(Told(), Texts{"BINGO CARD"}) << deal;
  }
  // The first click after the deal is judged against the fresh heading.
  ClickCells({11, 12});
  Told();
  ClickCell(14);
  EXPECT_EQ(Told(), Texts{Name(14) + " checked. REACH!"});
}

// The news comes after the changes that made it: a screen reader that reads the window on
// hearing it finds the new state.
TEST_F(NewsTest, NewsFollowsTheChangesItTells) {
  ClickCells({11, 12});
  const std::size_t before = frontEnd().Events().size();
  ClickCell(14);
  const std::vector<NullEvent>& events = frontEnd().Events();
  ASSERT_GT(events.size(), before + 1);
  EXPECT_EQ(events.back().kind, NullEvent::Kind::Announce);
  bool markTold = false;
  bool headingTold = false;
  for (std::size_t i = before; i + 1 < events.size(); ++i) {
    EXPECT_NE(events[i].kind, NullEvent::Kind::Announce);
    markTold |= events[i].label == &form().Cells()[14] && events[i].changes.mark;
    headingTold |= events[i].label == &form().Heading() && events[i].changes.name;
  }
  EXPECT_TRUE(markTold);
  EXPECT_TRUE(headingTold);
}

}  // namespace
}  // namespace quorvel::testing
