// What every screen reader sees of the window, in the one order all front ends give it: by rows
// from the top, each from the left, with each control's role, name, state, action and place.
#include <string>
#include <vector>

#include "tests/midend/shown_card.h"
#include "midend/reader_items.h"

namespace quorvel::testing {
namespace {

// One item as a line: its role, name, state and action.
std::string Line(const ReaderItem& item) {
  std::string line = item.role == AccessibleRole::CheckBox     ? "check "
                     : item.role == AccessibleRole::PushButton ? "button "
                                                               : "text ";
  line += item.name;
  if (item.checked) line += " [x]";
  if (item.focusable) line += " focusable";
  if (item.action != ReaderAction::None) line += " (" + std::string(ReaderActionName(item.action)) + ")";
  return line;
}

class ReaderItemsTest : public ShownCard {
 protected:
  std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    for (const ReaderItem& item : ReaderItems(form())) lines.push_back(Line(item));
    return lines;
  }
  std::string Cell(CellIndex index, bool checked = false) {
    return "check " + AccessibleName(form().Cells()[index]) + (checked ? " [x]" : "") + " focusable (" +
           (checked ? "Uncheck" : "Check") + ")";
  }
};

TEST_F(ReaderItemsTest, TheWindowReadsByRowsWithEachControlsRoleNameAndAction) {
  // clang-format off
  const std::vector<std::string> expected{
      "text BINGO CARD", "button RESET focusable (Press)",
      "text B", "text I", "text N", "text G", "text O",
      Cell(1), Cell(6), Cell(11), Cell(16), Cell(21),
      Cell(2), Cell(7), Cell(12), Cell(17), Cell(22),
      Cell(3), Cell(8), "text free", Cell(18), Cell(23),
      Cell(4), Cell(9), Cell(14), Cell(19), Cell(24),
      Cell(5), Cell(10), Cell(15), Cell(20), Cell(25),
      "text Quorvel ver1.1        example.org     by Quorvel authors"};
  // clang-format on
  EXPECT_EQ(Lines(), expected);
  EXPECT_EQ(ShownControlCount(), 33);
}

// A mark turns the cell's action into its undoing; a heading's new caption is its new name.
TEST_F(ReaderItemsTest, StateNameAndActionFollowTheCard) {
  ClickCells({11, 12, 14});
  const std::vector<std::string> lines = Lines();
  EXPECT_EQ(lines[0], "text REACH!");
  EXPECT_EQ(lines[9], Cell(11, true));
  EXPECT_EQ(lines[14], Cell(12, true));
  EXPECT_EQ(lines[7], Cell(1));
  ClickReset();
  EXPECT_EQ(Lines()[9], Cell(11)) << "a deal clears every check";
}

TEST_F(ReaderItemsTest, PlacesAreTheDesignRectanglesAndTheHiddenCentreIsNoItem) {
  const std::vector<ReaderItem> items = ReaderItems(form());
  for (const ReaderItem& item : items) EXPECT_TRUE(item.shown) << item.name;
  const TwipsRect heading = items[0].rect;
  EXPECT_EQ((std::vector<int>{heading.left, heading.top, heading.width, heading.height}),
            (std::vector<int>{120, 120, 3855, 615}));
  const TwipsRect free = items[19].rect;
  EXPECT_EQ((std::vector<int>{free.left, free.top, free.width, free.height}),
            (std::vector<int>{2400, 3600, 855, 855}));
  const Label& centre = form().Cells()[kCentreCell];
  const ReaderItem hidden = ReaderItemOf(centre);
  EXPECT_FALSE(hidden.shown);
  EXPECT_FALSE(hidden.focusable);
  EXPECT_EQ(hidden.action, ReaderAction::None);
  EXPECT_EQ(ReadingIndex(centre.Design()), -1);
}

}  // namespace
}  // namespace quorvel::testing
