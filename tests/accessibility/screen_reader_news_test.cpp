// The news the card window tells screen readers, unasked, as Qt's window passes it on: one piece
// per click or deal, from the mouse and from a screen reader's press. (Which texts the news
// holds is tested without a toolkit, in tests/midend; that Orca speaks it is the Orca test's
// to show.)
#include <QCoreApplication>
#include <utility>
#include <vector>

#include "tests/accessibility/accessible_form.h"
#include "front_ends/qt/news_announcer.h"

namespace quorvel::accessibility {
namespace {

class ScreenReaderNewsTest : public ::testing::Test {
 protected:
  ScreenReaderNewsTest() : shown(31), news(*qt::NewsAnnouncer::Of(WidgetOf(shown.form))) {
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&WidgetOf(shown.form)));
    QCoreApplication::processEvents();
    told = news.TellCount();
    EXPECT_EQ(told, 0) << "the first deal, before anyone heard the card, is no news";
  }

  // The news told in one turn of the event loop: none, or one text.
  std::vector<QString> Told() {
    QCoreApplication::processEvents();
    const int count = std::exchange(told, news.TellCount());
    if (news.TellCount() == count) return {};
    EXPECT_EQ(news.TellCount(), count + 1);
    return {news.LastMessage()};
  }
  QString CellName(CellIndex index) { return QString::fromStdString(Name(shown.form.Label7()[index])); }
  void Click(CellIndex index) { QTest::mouseClick(&WidgetOf(shown.form.Label7()[index]), Qt::LeftButton); }

  ShownForm shown;
  qt::NewsAnnouncer& news;
  int told = 0;
};

TEST_F(ScreenReaderNewsTest, MarksFromMouseAndPressAreToldWithTheirCell) {
  Click(1);
  EXPECT_EQ(Told(), std::vector<QString>{CellName(1) + " checked"});
  Press(shown.form.Label7()[1]);
  EXPECT_EQ(Told(), std::vector<QString>{CellName(1) + " not checked"});
  Press(shown.form.Label7()[25]);
  EXPECT_EQ(Told(), std::vector<QString>{CellName(25) + " checked"});
}

// After a deal the heading is told, whether it changed or not, and nothing of the marks it cleared.
TEST_F(ScreenReaderNewsTest, EachDealIsToldAsTheFreshHeading) {
  for (CellIndex index : {11, 12, 14}) {
    Click(index);
    Told();
  }
  for (int deal = 0; deal < 2; ++deal) {
    QTest::mouseClick(&WidgetOf(shown.form.Command1()), Qt::LeftButton);
    EXPECT_EQ(Told(), std::vector<QString>{"BINGO CARD"}) << deal;
  }
}

}  // namespace
}  // namespace quorvel::accessibility
