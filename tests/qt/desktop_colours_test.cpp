// A new desktop colour scheme during a game (a new application palette, as a theme change
// brings): every control that takes a desktop colour shows the new one, read from the window's
// pixels; the marks, the heading's colour and the numbers stay as they were.
#include <QApplication>
#include <QPalette>
#include <QRect>
#include <utility>

#include "tests/qt/form_fixture.h"
#include "front_ends/qt/qt_values.h"

namespace quorvel::testing {
namespace {

constexpr Rgb kFace{20, 40, 90};
constexpr Rgb kText{250, 200, 20};
constexpr Rgb kDark{1, 110, 2};  // the edge's shadow, dark shadow, highlight and light
constexpr Rgb kShadow{3, 60, 4};
constexpr Rgb kLight{5, 6, 250};
constexpr Rgb kMidlight{7, 8, 180};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kGrey{128, 128, 128};
constexpr Rgb kLavender{192, 192, 255};

// The window's rectangles at 96 dpi.
const QRect kHeading(8, 8, 257, 41);
const QRect kReset(272, 8, 97, 41);
const QRect kLetterB(8, 56, 73, 56);  // stripe B above its cells
const QRect kFree(160, 240, 57, 57);
const QRect kCredit(16, 440, 337, 14);  // the part inside the window

QRect CellRect(CellIndex index) { return {CellCentre(index) - QPoint(28, 28), QSize(57, 57)}; }

class DesktopColoursTest : public FormTest {
 protected:
  void SetUp() override {
    original_ = QApplication::palette();
    FormTest::SetUp();
  }
  void TearDown() override { QApplication::setPalette(original_); }

  static int Count(const QImage& image, const QRect& rect, Rgb colour) {
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
      for (int x = rect.left(); x <= rect.right(); ++x) count += PixelAt(image, {x, y}) == colour ? 1 : 0;
    }
    return count;
  }

  QPalette original_;
};

TEST_F(DesktopColoursTest, ANewSchemeShowsAtOnceAndStays) {
  ClickCell(7);
  ClickCells({11, 12, 14});
  ASSERT_EQ(Heading(), "REACH!");

  QPalette scheme = QApplication::palette();
  scheme.setColor(QPalette::Button, qt::ToQColor(kFace));
  scheme.setColor(QPalette::ButtonText, qt::ToQColor(kText));
  scheme.setColor(QPalette::Dark, qt::ToQColor(kDark));
  scheme.setColor(QPalette::Shadow, qt::ToQColor(kShadow));
  scheme.setColor(QPalette::Light, qt::ToQColor(kLight));
  scheme.setColor(QPalette::Midlight, qt::ToQColor(kMidlight));
  QApplication::setPalette(scheme);

  for (const char* after : {"the new scheme", "the next deal"}) {
    SCOPED_TRACE(after);
    const QImage image = Grab();
    // The desktop's colours.
    EXPECT_EQ(PixelAt(image, {350, 447}), kFace) << "credit line";
    EXPECT_GT(Count(image, kCredit, kText), 0) << "credit text";
    EXPECT_EQ(Count(image, kCredit, kBlack), 0) << "credit text";
    for (const auto& [what, rect] : {std::pair{"heading", kHeading}, {"stripe letter", kLetterB}, {"free", kFree}}) {
      EXPECT_GT(Count(image, rect, kText), 0) << what;
      EXPECT_EQ(Count(image, rect, kBlack), 0) << what;
    }
    EXPECT_GT(Count(image, kReset, kText), 0) << "RESET's caption";
    // The free square's sunken edge: outer and inner line at the top, then at the bottom.
    EXPECT_EQ(PixelAt(image, {188, 240}), kDark);
    EXPECT_EQ(PixelAt(image, {188, 241}), kShadow);
    EXPECT_EQ(PixelAt(image, {188, 296}), kLight);
    EXPECT_EQ(PixelAt(image, {188, 295}), kMidlight);
    // What the game set stays: black numbers on white, the marks in grey on silver.
    EXPECT_GT(Count(image, CellRect(1), kBlack), 0) << "an unmarked number";
    EXPECT_EQ(Count(image, CellRect(1), kText), 0) << "an unmarked number";
    EXPECT_EQ(PixelAt(image, CellCentre(1) + QPoint(-25, 25)), (Rgb{255, 255, 255}));
    WidgetOf(form().Command1()).click();
  }
  // The deal above brought the fresh heading back, in the desktop's new text colour.
  EXPECT_EQ(Heading(), "BINGO CARD");
  EXPECT_EQ(HeadingColour(), kLavender);
}

TEST_F(DesktopColoursTest, MarksAndHeadingStayThroughANewScheme) {
  ClickCells({7, 11, 12, 14});
  QPalette scheme = QApplication::palette();
  scheme.setColor(QPalette::Button, qt::ToQColor(kFace));
  scheme.setColor(QPalette::ButtonText, qt::ToQColor(kText));
  QApplication::setPalette(scheme);
  const QImage image = Grab();
  EXPECT_EQ(Heading(), "REACH!");
  EXPECT_EQ(PixelAt(image, {12, 46}), (Rgb{255, 255, 0})) << "the heading keeps its yellow";
  for (CellIndex i : {7, 11, 12, 14}) {
    EXPECT_EQ(Mark(i), 1) << "cell " << i;
    EXPECT_EQ(PixelAt(image, CellCentre(i) + QPoint(-25, 25)), (Rgb{192, 192, 192})) << "cell " << i;
    EXPECT_GT(Count(image, CellRect(i), kGrey), 0) << "cell " << i << "'s number";
    EXPECT_EQ(Count(image, CellRect(i), kText), 0) << "cell " << i << "'s number";
  }
}

}  // namespace
}  // namespace quorvel::testing
