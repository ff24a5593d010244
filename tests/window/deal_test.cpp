// What a deal leaves on the window, at start-up and on RESET.
#include <set>

#include "tests/support/label_named.h"
#include "tests/window/form_fixture.h"

namespace quorvel::testing {
namespace {

// The card's numbers by cell, after checking each lies in its column's range.
void ExpectFreshCard(Form1& form) {
  // One set spans the whole card, the hidden centre cell included, so a number repeated in another
  // column fails too.
  std::set<int> seen;
  for (CellIndex i = 1; i <= kCells; ++i) {
    const Label& cell = form.Label7()[i];
    const QString caption = QString::fromStdString(cell.Caption());
    // Cells are numbered down the columns: cell 13 gives (13 - 1) / 5 + 1 = 3, so its number must
    // lie in 31 to 45.
    const int column = (i - 1) / 5 + 1;
    bool ok = false;
    const int number = caption.toInt(&ok);
    EXPECT_TRUE(ok) << "cell " << i << " shows " << cell.Caption();
    // toInt also accepts a form such as "07"; turning the number back into text rejects it.
    EXPECT_EQ(caption, QString::number(number)) << "plain digits in cell " << i;
    EXPECT_GE(number, (column - 1) * 15 + 1) << "cell " << i;
    EXPECT_LE(number, column * 15) << "cell " << i;
    EXPECT_TRUE(seen.insert(number).second) << number << " twice";
    EXPECT_EQ(cell.BackColor(), (Rgb{255, 255, 255})) << "cell " << i;
    EXPECT_EQ(cell.ForeColor(), (Rgb{0, 0, 0})) << "cell " << i;
    EXPECT_EQ(cell.BorderStyle(), i == kCentreCell ? 1 : 0) << "cell " << i;
  }
  EXPECT_FALSE(WidgetOf(form.Label7()[kCentreCell]).isVisible());
  EXPECT_EQ(form.Label1().Caption(), "BINGO CARD");
  EXPECT_EQ(form.Label1().BackColor(), (Rgb{192, 192, 255}));
  for (int i = 1; i <= 5; ++i) {
    // The counts read 0 even in column 3, although the centre cell already has border style 1.
    EXPECT_EQ(form.WindowColumnCounts()[i], 0);
    EXPECT_EQ(form.WindowRowCounts()[i], 0);
  }
}

QStringList Numbers(Form1& form) {
  QStringList numbers;
  for (CellIndex i = 1; i <= kCells; ++i) numbers << QString::fromStdString(form.Label7()[i].Caption());
  return numbers;
}

TEST_F(FormTest, StartsWithAFreshlyDealtCard) { ExpectFreshCard(form()); }

TEST_F(FormTest, ResetDealsAFreshCardWhateverWasShowing) {
  // Cells 1 to 5 fill the first column for the BINGO; cell 7 adds a mark outside that line, which
  // the deal must clear as well.
  ClickCells({1, 2, 3, 4, 5, 7});
  ASSERT_EQ(Heading(), "BINGO!");
  const QStringList before = Numbers(form());
  ClickAt({320, 28});  // RESET
  ExpectFreshCard(form());
  // The lists are compared in cell order, so one changed cell is enough.
  EXPECT_NE(Numbers(form()), before);
  // The next clicks are judged from the new marks alone.
  ClickCells({1, 2, 3});
  EXPECT_EQ(Heading(), "BINGO CARD");
  // Four of column 1's five cells are now marked, one short of a line.
  ClickCell(4);
  EXPECT_EQ(Heading(), "REACH!");
}

TEST_F(FormTest, DealLeavesEverythingElseAlone) {
  struct Fixed {
    const char* name;
    const char* caption;
    Rgb back;
  };
  const Fixed fixed[] = {
      {"Label2", "B", {255, 192, 128}}, {"Label3", "I", {255, 255, 128}},
      {"Label4", "N", {128, 255, 128}}, {"Label5", "G", {192, 255, 255}},
      {"Label6", "O", {128, 128, 255}}, {"Label8", "free", {192, 192, 192}},
  };
  // With the centre, cell 13, these make four in column 3, so the deal comes in the middle of a
  // game.
  ClickCells({11, 12, 14});
  WidgetOf(form().Command1()).click();
  for (const Fixed& f : fixed) {
    LabelWidget* label = LabelNamed(form(), f.name);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Model().Caption(), f.caption) << f.name;
    EXPECT_EQ(label->Model().BackColor(), f.back) << f.name;
  }
  EXPECT_EQ(form().FreeSquare().BorderStyle(), 1);
  // The comparison covers the start of the credit text and leaves the rest of it open.
  EXPECT_TRUE(form().CreditLine().Caption().starts_with("Quorvel ver1.1        "));
  EXPECT_EQ(WidgetOf(form().Command1()).text(), QStringLiteral("RESET"));
}

}  // namespace
}  // namespace quorvel::testing
