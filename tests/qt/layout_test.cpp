// The window as drawn: rectangles, colours, stacking and the sunken edges, read from pixels.
#include <QApplication>
#include <QFontMetrics>
#include <QPalette>
#include <QRect>
#include <cstdint>
#include <set>
#include <vector>

#include "tests/qt/form_fixture.h"

namespace quorvel::testing {
namespace {

// Expected values written out as literals, apart from the palette roles below: pixels are compared
// with them exactly, so a colour changed in the design has to be changed here too.
constexpr Rgb kBackground{224, 224, 224};
constexpr Rgb kLavender{192, 192, 255};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kSilver{192, 192, 192};
constexpr Rgb kStripeB{255, 192, 128};
constexpr Rgb kStripeI{255, 255, 128};
constexpr Rgb kStripeN{128, 255, 128};
constexpr Rgb kStripeG{192, 255, 255};
constexpr Rgb kStripeO{128, 128, 255};

// The desktop's colours are the running style's palette roles, whichever style and version.
Rgb Role(QPalette::ColorRole role) {
  // The palette is read anew on each call and needs the running application. The Active group is
  // the one for a window with focus; alpha is dropped, as Rgb keeps three channels.
  const QColor c = QApplication::palette().color(QPalette::Active, role);
  return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
          static_cast<std::uint8_t>(c.blue())};
}
Rgb ButtonFace() { return Role(QPalette::Button); }
// The four edge colours.
Rgb Shadow() { return Role(QPalette::Dark); }
// Qt's role names are offset from these: QPalette::Dark gives Shadow() and QPalette::Shadow gives
// DarkShadow(); likewise QPalette::Light gives Highlight() and QPalette::Midlight gives Light().
// Swapping a pair exchanges the outer and inner lines of an edge.
Rgb DarkShadow() { return Role(QPalette::Shadow); }
Rgb Highlight() { return Role(QPalette::Light); }
Rgb Light() { return Role(QPalette::Midlight); }

struct PixelCase {
  const char* what;
  QPoint point;
  Rgb colour;
};

// Points the captions cannot reach, chosen at the edges of each rectangle.
std::vector<PixelCase> FreshCardPixels() {
  // Last pixels are left + width - 1: the heading, 257 x 41 at (8, 8), ends at (264, 48), and (7,
  // 20) lies just outside it. Stripes are 73 wide but 72 apart, so B (8 to 80) and I (80 to 152)
  // share column 80, where the later stripe must show. The hidden element spans (248, 40) to (264,
  // 56), so its three points expect what lies behind it: heading, background and stripe G.
  return {
      {"window background, top-left corner", {0, 0}, kBackground},
      {"heading, top-left pixel", {8, 8}, kLavender},
      {"left of the heading", {7, 20}, kBackground},
      {"heading, bottom-right pixel", {264, 48}, kLavender},
      {"gap between heading and RESET", {268, 20}, kBackground},
      {"below the heading", {20, 50}, kBackground},
      {"background strip right of RESET", {369, 20}, kBackground},
      {"background strip right of stripe O", {373, 300}, kBackground},
      {"stripe B, bottom-left", {8, 432}, kStripeB},
      {"stripe B's last own column", {79, 432}, kStripeB},
      {"stripe I covers its overlap with B", {80, 432}, kStripeI},
      {"stripe N covers its overlap with I", {152, 432}, kStripeN},
      {"stripe G covers its overlap with N", {224, 432}, kStripeG},
      {"stripe O covers its overlap with G", {296, 432}, kStripeO},
      {"stripe O, bottom-right", {368, 432}, kStripeO},
      {"below the stripes", {100, 433}, kBackground},
      {"stripe B beside cell 1", {15, 150}, kStripeB},
      {"cell 1, top-left", {16, 112}, kWhite},
      {"cell 1, bottom-left", {16, 168}, kWhite},
      {"cell 25, bottom-right", {360, 424}, kWhite},
      {"stripe O below cell 25", {360, 425}, kStripeO},
      {"stripe N between cells 12 and the free square", {188, 238}, kStripeN},
      {"free square inside its edge", {163, 293}, kSilver},
      {"free square edge, top outer", {185, 240}, Shadow()},
      {"free square edge, top inner", {185, 241}, DarkShadow()},
      {"free square edge, left outer", {160, 270}, Shadow()},
      {"free square edge, left inner", {161, 270}, DarkShadow()},
      {"free square edge, bottom outer", {185, 296}, Highlight()},
      {"free square edge, bottom inner", {185, 295}, Light()},
      {"free square edge, right outer", {216, 270}, Highlight()},
      {"free square edge, right inner", {215, 270}, Light()},
      {"hidden element's place: heading", {250, 45}, kLavender},
      {"hidden element's place: background", {250, 52}, kBackground},
      {"hidden element's place: stripe G", {250, 56}, kStripeG},
      {"credit line, left end", {16, 453}, ButtonFace()},
      {"credit line, right end", {352, 453}, ButtonFace()},
      {"right of the credit line", {353, 450}, kBackground},
  };
}

TEST_F(FormTest, FreshCardPixels) {
  // The edge's lines can be told apart only where the style gives them four colours of their own.
  std::set<int> edge;
  // Each colour is packed into one int so that the set can order it; silver becomes 192 << 16 |
  // 192 << 8 | 192 = 12632256. Silver counts as a fifth colour because the fill touches the inner
  // edge lines.
  for (Rgb c : {Shadow(), DarkShadow(), Highlight(), Light(), kSilver}) edge.insert(c.red << 16 | c.green << 8 | c.blue);
  ASSERT_EQ(edge.size(), 5u) << "the style's edge colours coincide with each other or with silver";
  const QImage image = Grab();
  // Checked before any pixel is read, since the table goes up to x 373 and y 453, the last column
  // and row of this size.
  ASSERT_EQ(image.size(), QSize(374, 454));
  for (const PixelCase& c : FreshCardPixels()) {
    // EXPECT rather than ASSERT, so that one run reports every wrong point.
    EXPECT_EQ(PixelAt(image, c.point), c.colour) << c.what << " at " << c.point.x() << ","
                                                 << c.point.y();
  }
}

TEST_F(FormTest, ControlsCoverTheirPixelRectangles) {
  struct RectCase {
    QString name;
    QRect rect;
  };
  // The credit line reaches 440 + 17 = 457, three rows past the 454 of the window, so its geometry
  // is larger than what is drawn.
  std::vector<RectCase> cases = {
      {"Label1", {8, 8, 257, 41}},     {"Command1", {272, 8, 97, 41}},
      {"Label2", {8, 56, 73, 377}},    {"Label3", {80, 56, 73, 377}},
      {"Label4", {152, 56, 73, 377}},  {"Label5", {224, 56, 73, 377}},
      {"Label6", {296, 56, 73, 377}},  {"Label8", {160, 240, 57, 57}},
      {"Label9", {16, 440, 337, 17}},  {"Label7(13)", {248, 40, 17, 17}},
  };
  for (CellIndex i = 1; i <= kCells; ++i) {
    // The centre element has its own small rectangle, listed above as Label7(13), and would fail
    // the 57-pixel rule below.
    if (i == kCentreCell) continue;
    const QPoint centre = CellCentre(i);
    // A square 57 wide has 28 pixels on either side of its centre one, so cell 1 at (16, 112) has
    // its centre at (44, 140).
    cases.push_back({QStringLiteral("Label7(%1)").arg(i), {centre.x() - 28, centre.y() - 28, 57, 57}});
  }
  for (const RectCase& c : cases) {
    // The lookup goes by object name and gives null when no child bears it; the ASSERT then ends
    // the test before the pointer is used.
    auto* control = WidgetOf(form()).findChild<QWidget*>(c.name);
    ASSERT_NE(control, nullptr) << c.name.toStdString();
    EXPECT_EQ(control->geometry(), c.rect) << c.name.toStdString();
  }
  EXPECT_FALSE(WidgetOf(form().Label7()[kCentreCell]).isVisible());
  EXPECT_EQ(WidgetOf(form()).windowTitle(), QStringLiteral("Quorvel ver1.0"));
}

TEST_F(FormTest, MarkedCellKeepsItsSquareAndDrawsItsEdgeInside) {
  ClickCell(1);
  const QImage image = Grab();
  // Cell 1 spans 16 to 72 across and 112 to 168 down, so its two-pixel edge lies on columns 16,
  // 17, 71 and 72. The stripe points at x 15 and y 169 show that nothing is drawn outside the
  // square.
  const std::vector<PixelCase> cases = {
      {"stripe left of cell 1", {15, 140}, kStripeB},
      {"edge, top outer", {40, 112}, Shadow()},
      {"edge, top inner", {40, 113}, DarkShadow()},
      {"edge, left outer", {16, 160}, Shadow()},
      {"edge, left inner", {17, 160}, DarkShadow()},
      {"edge, bottom outer", {40, 168}, Highlight()},
      {"edge, bottom inner", {40, 167}, Light()},
      {"edge, right outer", {72, 160}, Highlight()},
      {"edge, right inner", {71, 160}, Light()},
      {"inside the edge", {19, 165}, kSilver},
      {"stripe below cell 1", {40, 169}, kStripeB},
  };
  for (const PixelCase& c : cases) EXPECT_EQ(PixelAt(image, c.point), c.colour) << c.what;
  EXPECT_EQ(WidgetOf(form().Label7()[1]).geometry(), QRect(16, 112, 57, 57));
}

TEST_F(FormTest, LayoutStaysPutWhenTheWindowGrows) {
  QWidget& window = WidgetOf(form());
  window.showMaximized();
  // The platform grants the new size in an event of its own.
  ASSERT_TRUE(QTest::qWaitFor([&] { return window.width() > 600 && window.height() > 500; }))
      << "the maximized window is " << window.width() << " x " << window.height();
  const QImage image = Grab();
  // The points below reach x 600 and y 480, so the grabbed image itself must be larger than that,
  // whatever size the window reports.
  ASSERT_GT(image.width(), 600);
  ASSERT_GT(image.height(), 500);
  EXPECT_EQ(WidgetOf(form().Label7()[25]).geometry(), QRect(304, 368, 57, 57));
  EXPECT_EQ(PixelAt(image, {373, 300}), kBackground);
  EXPECT_EQ(PixelAt(image, {600, 300}), kBackground);
  EXPECT_EQ(PixelAt(image, {100, 480}), kBackground);
  // The credit line's bottom strip, cut off at the design size, shows in a taller window.
  EXPECT_EQ(PixelAt(image, {100, 456}), ButtonFace());
  // Row 457 is the first below the credit line, which starts at 440 and is 17 high.
  EXPECT_EQ(PixelAt(image, {100, 457}), kBackground);
}

TEST_F(FormTest, CaptionsStartAtTheTopEdge) {
  // The stripe letters stand in the band above the first row of cells.
  const QImage image = Grab();
  for (int x0 : {8, 80, 152, 224, 296}) {
    bool ink = false;
    for (int y = 56; y < 112 && !ink; ++y) {
      // Ten columns are left out at either side of the 73-pixel stripe. The lowest red among the
      // stripe colours is 128, so a value under 80 can only come from the letter.
      for (int x = x0 + 10; x < x0 + 63 && !ink; ++x) ink = PixelAt(image, {x, y}).red < 80;
    }
    EXPECT_TRUE(ink) << "letter of the stripe at x " << x0;
  }
}

}  // namespace
}  // namespace quorvel::testing

namespace quorvel::testing {
namespace {

TEST(LabelTest, WrapsAtSpacesAndCutsOffWhatFallsBelow) {
  // Declared before the label, so it is destroyed after it: the label leaves its parent first, and
  // the parent never tries to delete an object on the stack.
  QWidget parent;
  const ControlDesign design{ControlRole::CreditLine, "Label9", 0, {}, "", kButtonFace, kButtonText, 0, Alignment::Left, kDefaultUiFont, true};
  Label model(design);
  qt::LabelControl label(&parent, model);
  model.AttachView(label);  // as the card window attaches the view the window makes
  QFont font = QApplication::font();
  // A size in pixels keeps the line height independent of the desktop's font settings and
  // resolution.
  font.setPixelSize(12);
  label.setFont(font);
  // Measured with the very font the label gets, or the width below would not fit exactly one word.
  const int wordWidth = QFontMetrics(font).horizontalAdvance(QStringLiteral("MMMM"));
  label.setGeometry(0, 0, wordWidth + 4, 10);  // one word wide, less than one line high
  model.SetBackColor({255, 255, 255});
  model.SetForeColor({0, 0, 0});
  model.SetCaption("MMMM MMMM MMMM");
  const QImage image = label.grab().toImage();
  // grab() renders in device pixels, so this also requires a scale factor of 1. The pixel reads
  // below rely on the size.
  ASSERT_EQ(image.size(), QSize(wordWidth + 4, 10)) << "a label never grows to fit its text";
  bool firstLineInk = false;
  // Row 8 of the ten cuts through the upright strokes of the capitals; a single dark pixel is
  // enough.
  for (int x = 0; x < wordWidth; ++x) firstLineInk |= image.pixelColor(x, 8).red() < 128;
  EXPECT_TRUE(firstLineInk) << "the first word stands in the label's first line";
  bool spill = false;
  // Column wordWidth + 3 is the last of the image: for a word 40 wide, column 43 of 44.
  for (int y = 0; y < image.height(); ++y) spill |= image.pixelColor(wordWidth + 3, y).red() < 128;
  EXPECT_FALSE(spill) << "the second word wrapped instead of running on to the right edge";
}

}  // namespace
}  // namespace quorvel::testing
