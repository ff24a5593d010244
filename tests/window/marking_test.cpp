// Marking cells and the heading's verdicts, played through real mouse events.
#include <QEvent>
#include <utility>
#include <vector>

#include "tests/window/form_fixture.h"

namespace quorvel::testing {
namespace {

// The heading's background changes with its caption, so each of these colours is checked together
// with one of the three captions in the games below.
constexpr Rgb kFresh{192, 192, 255};
constexpr Rgb kYellow{255, 255, 0};
constexpr Rgb kRed{255, 0, 0};

// One game: the cells are clicked in the order of `clicks`, a repeated cell losing its mark again,
// and only the heading left after the last click is compared. `what` names the game in a failure.
struct GameCase {
  const char* what;
  std::vector<CellIndex> clicks;
  const char* heading;
  Rgb colour;
};

// Cells are numbered down the columns, five to each, so 11 to 15 are column N and 13 is the free
// centre, which counts as marked without a click. Clicks on 11, 12 and 14 therefore make four in
// column N, a reach, while 1, 2 and 3 leave column B at three.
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
    {"six marks in a block are nothing", {1, 2, 3, 6, 7, 8}, "BINGO CARD", kFresh},
};

TEST_F(FormTest, HeadingFollowsTheLines) {
  // REACH! stays up when marks come off, so without the reset before each game one heading would
  // carry over into the next.
  for (const GameCase& game : kGames) {
    // The numbers play no part: every game is played on a new card.
    WidgetOf(form().Command1()).click();
    for (CellIndex cell : game.clicks) ClickCell(cell);
    EXPECT_EQ(Heading(), game.heading) << game.what;
    EXPECT_EQ(HeadingColour(), game.colour) << game.what;
  }
}

TEST_F(FormTest, TypicalGame) {
  ClickCell(11);
  ClickCell(12);
  EXPECT_EQ(Heading(), "BINGO CARD");
  ClickCell(14);
  EXPECT_EQ(Heading(), "REACH!");
  // The counts are indexed from 1. Column 3 has the three clicked cells and the centre; row 3 has
  // the centre alone, as 11, 12 and 14 lie in rows 1, 2 and 4.
  EXPECT_EQ(form().WindowColumnCounts()[3], 4);
  EXPECT_EQ(form().WindowRowCounts()[1], 1);
  EXPECT_EQ(form().WindowRowCounts()[3], 1);
  ClickCell(15);
  EXPECT_EQ(Heading(), "BINGO!");
  EXPECT_EQ(HeadingColour(), kRed);
  EXPECT_EQ(form().WindowColumnCounts()[3], 5);
  WidgetOf(form().Command1()).click();
  EXPECT_EQ(Heading(), "BINGO CARD");
  for (CellIndex i : {11, 12, 14, 15}) EXPECT_EQ(Mark(i), 0);
}

TEST_F(FormTest, ClickTogglesTheCellsLook) {
  Label& cell = form().Label7()[7];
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

// Records the cell's mark as each press reaches it.
class PressRecorder : public QObject {
 public:
  // Keeps a reference, so the cell must outlive the recorder. Qt drops the filter when the
  // recorder is destroyed.
  explicit PressRecorder(Label& cell) : cell_(cell) { WidgetOf(cell).installEventFilter(this); }
  std::vector<std::pair<QEvent::Type, int>> presses;

 protected:
  // A filter runs ahead of the widget's own handling, so the border style read here is the one
  // from before this press takes effect.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
      presses.emplace_back(event->type(), cell_.BorderStyle());
    }
    // False lets the press go on to the label; true would swallow it and the cell would never be
    // marked.
    return false;
  }

 private:
  Label& cell_;
};

TEST_F(FormTest, QuickSecondPressUnmarksAgain) {
  PressRecorder recorder(form().Label7()[3]);
  QTest::mouseDClick(WidgetOf(form()).windowHandle(), Qt::LeftButton, {}, CellCentre(3));
  // The second press arrives as a double click, after the first click has marked the cell.
  const std::vector<std::pair<QEvent::Type, int>> expected = {
      {QEvent::MouseButtonPress, 0}, {QEvent::MouseButtonDblClick, 1}};
  EXPECT_EQ(recorder.presses, expected);
  EXPECT_EQ(Mark(3), 0);
}

TEST_F(FormTest, PressAndReleaseMustBeOnTheSameCell) {
  QWindow* window = WidgetOf(form()).windowHandle();
  QTest::mousePress(window, Qt::LeftButton, {}, CellCentre(1));
  // Cell 6 heads the next column, so the release falls on a different cell from the press.
  QTest::mouseRelease(window, Qt::LeftButton, {}, CellCentre(6));
  EXPECT_EQ(Mark(1), 0);
  EXPECT_EQ(Mark(6), 0);
  QTest::mouseClick(window, Qt::RightButton, {}, CellCentre(1));
  EXPECT_EQ(Mark(1), 0) << "only the left button clicks";
}

TEST_F(FormTest, DeadZonesChangeNothing) {
  // Column N now stands at four, so a stray mark on cell 15 would show as BINGO!. REACH! alone
  // would not reveal a lost mark, hence the checks of the count and of every cell.
  ClickCells({11, 12, 14});
  const struct {
    const char* what;
    QPoint point;
  } zones[] = {
      {"free square", {188, 268}},        {"stripe between cells", {80, 140}},
      {"stripe letter band", {40, 80}},   {"heading", {100, 30}},
      {"credit line", {100, 447}},        {"hidden element's place", {255, 45}},
      {"window background", {371, 300}},  {"below the stripes", {100, 436}},
  };
  for (const auto& zone : zones) {
    ClickAt(zone.point);
    EXPECT_EQ(Heading(), "REACH!") << zone.what;
    EXPECT_EQ(form().WindowColumnCounts()[3], 4) << zone.what;
    for (CellIndex i = 1; i <= kCells; ++i) {
      const int expected = (i == 11 || i == 12 || i == 13 || i == 14) ? 1 : 0;
      EXPECT_EQ(Mark(i), expected) << zone.what << ", cell " << i;
    }
  }
}

}  // namespace
}  // namespace quorvel::testing
