// A family the system lacks must never turn the numbers into pictures.
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <set>

#include "tests/support/design_size.h"
#include "tests/qt/form_fixture.h"

namespace quorvel::testing {
namespace {

// The ten digits drawn in `font`, each as its own image.
std::set<QByteArray> DigitImages(const QFont& font) {
  // Equal images collapse into one entry, so the size of the set counts distinct shapes: a font
  // that drew the same empty box for each digit would give 1, not 10.
  std::set<QByteArray> images;
  for (char digit = '0'; digit <= '9'; ++digit) {
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, QString(QChar(digit)));
    painter.end();
    // The byte array copies the pixels, 64 x 64 x 4 = 16384 bytes, so an entry outlives its image.
    images.insert(QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
  }
  return images;
}

TEST_F(FormTest, EveryNamedFontDrawsDigitsAndLetters) {
  struct FontCase {
    const char* control;
    const char* text;
  };
  for (const FontCase& c : {FontCase{"Label7(1)", "0123456789"}, FontCase{"Label8", "free"},
                            FontCase{"Label2", "BINGO"}, FontCase{"Label1", "BINGO CARD REACH!"}}) {
    auto* control = WidgetOf(form()).findChild<QWidget*>(QString::fromLatin1(c.control));
    ASSERT_NE(control, nullptr);
    // A raw font is one physical font, without Qt's fallback to other families, so a glyph
    // borrowed from elsewhere cannot hide a missing one.
    const QRawFont raw = QRawFont::fromFont(control->font());
    const QString family = QFontInfo(control->font()).family();
    RecordProperty(c.control, family.toStdString());
    EXPECT_FALSE(family.contains(QLatin1String("D050000L")) || family.contains(QLatin1String("Dingbat")) ||
                 family.contains(QLatin1String("Symbol")))
        << c.control << " resolved to " << family.toStdString();
    for (QChar ch : QString::fromLatin1(c.text)) {
      EXPECT_TRUE(raw.supportsCharacter(ch)) << c.control << " (" << family.toStdString() << ") lacks " << ch.toLatin1();
    }
  }
}

TEST_F(FormTest, CellDigitsAreTenDistinctShapes) {
  EXPECT_EQ(DigitImages(WidgetOf(form().Label7()[1]).font()).size(), 10u);
}

TEST_F(FormTest, CellFontIsHeavyAndSizedFromPoints) {
  const qt::LabelControl& cell = WidgetOf(form().Label7()[1]);
  // Points become pixels by 96 / 72: 36 gives 48 here, and 24 gives 32 below.
  EXPECT_TRUE(DrawsAtDesignSizeUnlessTooBig(cell, 48));  // 36 pt at 96 dpi
  EXPECT_GE(QFontInfo(cell.font()).weight(), QFont::Bold);
  // QFont::pixelSize() is -1 for a font set in points, so this holds only for a font sized in
  // pixels whose match has that very size.
  EXPECT_EQ(QFontInfo(cell.font()).pixelSize(), cell.font().pixelSize());
  EXPECT_TRUE(DrawsAtDesignSizeUnlessTooBig(WidgetOf(form().Label1()), 32));  // 24 pt
}

}  // namespace
}  // namespace quorvel::testing
