// The icons the build rendered from the card window.
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

#include "identity_values.h"
#include "resources/icon/application_icon.h"

namespace quorvel {
namespace {

const QDir kIconDir(QStringLiteral(QUORVEL_ICON_DIR));

struct Mean {
  int red = 0, green = 0, blue = 0;
};

Mean MeanOf(const QImage& image, const QRect& rect) {
  long r = 0, g = 0, b = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y) {
    for (int x = rect.left(); x <= rect.right(); ++x) {
      r += qRed(image.pixel(x, y));
      g += qGreen(image.pixel(x, y));
      b += qBlue(image.pixel(x, y));
    }
  }
  const long n = static_cast<long>(rect.width()) * rect.height();
  return {static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n)};
}

TEST(BuiltIcon, IsA31By38TwentyFourBitPngWithNoAlpha) {
  QFile file(kIconDir.filePath(QStringLiteral("icon.png")));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray head = file.read(26);
  ASSERT_EQ(head.size(), 26);
  ASSERT_TRUE(head.startsWith("\x89PNG\r\n\x1a\n"));
  // IHDR: width and height big-endian, then bit depth 8 and colour type 2 (RGB, no alpha).
  EXPECT_EQ(head.mid(16, 8), QByteArray::fromHex("0000001f00000026"));
  EXPECT_EQ(head[24], 8);
  EXPECT_EQ(head[25], 2);
}

TEST(BuiltIcon, PicturesTheWindowWithItsTitleBarHeadingAndCard) {
  const QImage icon(kIconDir.filePath(QStringLiteral("icon.png")));
  ASSERT_EQ(icon.size(), QSize(31, 38));
  // The title bar across the top, left of its buttons, is blue.
  const Mean bar = MeanOf(icon, QRect(2, 1, 14, 2));
  EXPECT_GT(bar.blue, bar.red + 60);
  // The heading below it is lavender (192, 192, 255) behind dark letters: bluish, not dark.
  const Mean heading = MeanOf(icon, QRect(2, 5, 18, 3));
  EXPECT_GT(heading.blue, heading.red + 10);
  EXPECT_GT(heading.blue, 150);
  // The card fills the middle: light cells with dark numbers, mostly light.
  const Mean card = MeanOf(icon, QRect(3, 12, 25, 20));
  EXPECT_GT(card.red + card.green + card.blue, 3 * 150);
}

TEST(BuiltIcon, TheProgramCarriesTheRenderedPixels) {
  const QImage rendered = QImage(kIconDir.filePath(QStringLiteral("icon.png"))).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(rendered.size(), QSize(31, 38));
  const QImage carried = ApplicationIcon().pixmap(QSize(31, 38)).toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(carried, rendered);
}

TEST(BuiltIcon, ThemeSizesAreSquareWithTransparentSides) {
  for (int side : {32, 48, 64, 128}) {
    SCOPED_TRACE(side);
    const QImage square(kIconDir.filePath(QStringLiteral(QUORVEL_APP_ID "-%1.png").arg(side)));
    ASSERT_EQ(square.size(), QSize(side, side));
    EXPECT_EQ(qAlpha(square.pixel(0, side / 2)), 0);
    EXPECT_EQ(qAlpha(square.pixel(side - 1, side / 2)), 0);
    EXPECT_EQ(qAlpha(square.pixel(side / 2, side / 2)), 255);
  }
}

}  // namespace
}  // namespace quorvel
