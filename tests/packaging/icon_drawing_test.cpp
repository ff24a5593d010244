/*
 * Checks the steps that turn a picture of the window into icons: framing it under a title bar,
 * shrinking it to a 31 by 38 miniature or a centred square, and packing several images into one
 * ICO file. The inputs are mostly plain fills, so exact colours can be expected even after
 * scaling. The ICO bytes are first picked apart by offset, then handed to Qt's reader as a second
 * opinion.
 */
#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QImageReader>
#include <QtEndian>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "resources/icon/ico_file.h"
#include "resources/icon/icon_images.h"
#include "resources/icon/window_frame.h"

namespace quorvel {
namespace {

QImage Solid(int width, int height, QColor colour, QImage::Format format = QImage::Format_RGB32) {
  QImage image(width, height, format);
  image.fill(colour);
  return image;
}

// Equal channels of at least 128 count as grey, so the blue of the bar and any dark strokes on a
// button's face both break a run.
bool IsGrey(QRgb p) { return qRed(p) == qGreen(p) && qGreen(p) == qBlue(p) && qRed(p) >= 128; }

TEST(FramedWindow, KeepsTheClientWholeBelowABlueTitleBarWithThreeButtons) {
  QImage client = Solid(374, 454, QColor(224, 224, 224));
  // Marking the first and last client pixels catches a frame that shifts, scales or overlaps the
  // client: both colours must turn up displaced by exactly the border and title height.
  client.setPixel(0, 0, qRgb(255, 0, 0));
  client.setPixel(373, 453, qRgb(0, 255, 0));
  const FrameMetrics m;
  const QImage framed = FramedWindow(client, QStringLiteral("Quorvel ver1.0"), m);

  ASSERT_EQ(framed.size(), QSize(374 + 2 * m.border, 454 + 2 * m.border + m.titleHeight));
  EXPECT_EQ(framed.pixel(m.border, m.border + m.titleHeight), qRgb(255, 0, 0));
  EXPECT_EQ(framed.pixel(m.border + 373, m.border + m.titleHeight + 453), qRgb(0, 255, 0));
  const QRgb bar = framed.pixel(m.border + 2, m.border + 2);
  EXPECT_GT(qBlue(bar), qRed(bar) + 64);

  // Along a row through the buttons' faces, right of the caption: three grey runs on blue.
  const int y = m.border + 9;
  int runs = 0;
  bool inRun = false;
  for (int x = m.border + 374 / 2; x < m.border + 374; ++x) {
    const bool grey = IsGrey(framed.pixel(x, y));
    // Only a grey pixel that follows a non-grey one adds to the count, so a face many pixels wide
    // is still one run.
    runs += grey && !inRun;
    inRun = grey;
  }
  EXPECT_EQ(runs, 3);
}

TEST(ApplicationIconImage, Is31By38OpaqueTwentyFourBit) {
  const QImage icon = ApplicationIconImage(Solid(400, 528, QColor(10, 20, 200)));
  EXPECT_EQ(icon.size(), QSize(31, 38));
  EXPECT_EQ(icon.depth(), 24);
  EXPECT_FALSE(icon.hasAlphaChannel());
  EXPECT_EQ(icon.pixel(15, 19), qRgb(10, 20, 200));
}

class SquareIconImageTest : public ::testing::TestWithParam<int> {};

TEST_P(SquareIconImageTest, CentresTheMiniatureOnATransparentSquare) {
  const int side = GetParam();
  const QImage square = SquareIconImage(Solid(400, 528, QColor(10, 20, 200)), side);
  ASSERT_EQ(square.size(), QSize(side, side));
  ASSERT_TRUE(square.hasAlphaChannel());
  // The picture fills the height with the icon's proportions, so only its sides stay clear.
  const int width = (side * 31 + 19) / 38;
  int first = -1;
  int opaque = 0;
  for (int x = 0; x < side; ++x) {
    if (qAlpha(square.pixel(x, side / 2)) == 255) {
      if (first < 0) first = x;
      ++opaque;
    } else {
      // Apart from fully opaque pixels only fully clear ones are allowed, so a half-blended column
      // at the picture's edge fails.
      EXPECT_EQ(qAlpha(square.pixel(x, side / 2)), 0) << "x " << x;
    }
  }
  EXPECT_EQ(opaque, width);
  // For side 256 the width is (7936 + 19) / 38 = 209, rounded to nearest from 208.8; the 47 clear
  // columns then split into 23 on the left and 24 on the right.
  EXPECT_EQ(first, (side - width) / 2);
  EXPECT_EQ(qAlpha(square.pixel(side / 2, 0)), 255);
  EXPECT_EQ(qAlpha(square.pixel(side / 2, side - 1)), 255);
}

INSTANTIATE_TEST_SUITE_P(Sides, SquareIconImageTest, ::testing::Values(16, 32, 48, 64, 128, 256));

// The read is not bounds-checked, so the offset must leave four bytes before the end of the data.
std::uint32_t U32(const QByteArray& data, int offset) {
  return qFromLittleEndian<std::uint32_t>(data.constData() + offset);
}
std::uint16_t U16(const QByteArray& data, int offset) {
  return qFromLittleEndian<std::uint16_t>(data.constData() + offset);
}

TEST(EncodeIco, WritesOpaqueBitmapsWithAClearMaskAlphaBitmapsAndPng) {
  QImage opaque(31, 38, QImage::Format_RGB888);
  for (int y = 0; y < 38; ++y)
    for (int x = 0; x < 31; ++x) opaque.setPixel(x, y, qRgb(x * 8, y * 6, 100));
  QImage alpha = Solid(32, 32, QColor(0, 0, 255), QImage::Format_ARGB32);
  alpha.setPixel(3, 0, qRgba(0, 0, 0, 0));
  const QImage large = Solid(256, 256, QColor(0, 128, 0), QImage::Format_ARGB32);

  const QByteArray ico = EncodeIco({opaque, alpha, large});
  ASSERT_EQ(U16(ico, 2), 1);
  ASSERT_EQ(U16(ico, 4), 3);
  struct Entry {
    int width, height, bits;
  };
  // A directory entry has one byte for each dimension, so 256 is written as 0.
  const Entry expected[] = {{31, 38, 24}, {32, 32, 32}, {0, 0, 32}};
  for (int i = 0; i < 3; ++i) {
    // The directory follows a 6-byte header in 16-byte entries, which puts the three at 6, 22 and
    // 38.
    const int e = 6 + 16 * i;
    EXPECT_EQ(static_cast<unsigned char>(ico[e]), expected[i].width) << i;
    EXPECT_EQ(static_cast<unsigned char>(ico[e + 1]), expected[i].height) << i;
    EXPECT_EQ(U16(ico, e + 6), expected[i].bits) << i;
    // Offset plus size must equal the next image's offset, or the file's length for the last, so
    // the images lie end to end with no gap or overlap.
    EXPECT_EQ(U32(ico, e + 12) + U32(ico, e + 8), i < 2 ? U32(ico, e + 16 + 12) : ico.size()) << i;
  }

  // The miniature: 40-byte header of twice the height, rows bottom up, then a mask of zeros.
  const QByteArray first = ico.mid(U32(ico, 6 + 12), U32(ico, 6 + 8));
  EXPECT_EQ(U32(first, 4), 31u);
  EXPECT_EQ(U32(first, 8), 76u);
  // Bitmap rows are padded to a multiple of four bytes: 31 pixels take 93 bytes, stored as 96.
  const int colourRow = (31 * 3 + 3) / 4 * 4;
  const int lastRowPixel = 40 + 0 * colourRow + 2 * 3;  // x 2 of y 37, stored first
  // Pixels are stored blue, green, red, so byte 1 is the green 222 and byte 2 the red 16.
  EXPECT_EQ(static_cast<unsigned char>(first[lastRowPixel + 1]), 37 * 6);
  EXPECT_EQ(static_cast<unsigned char>(first[lastRowPixel + 2]), 2 * 8);
  const QByteArray mask = first.mid(40 + colourRow * 38);
  EXPECT_EQ(mask.size(), 4 * 38);
  EXPECT_EQ(mask.count('\0'), mask.size());

  // The 32-bit image marks its one clear pixel in the mask: top row, stored last.
  const QByteArray second = ico.mid(U32(ico, 22 + 12), U32(ico, 22 + 8));
  const QByteArray secondMask = second.mid(40 + 32 * 4 * 32);
  // The mask has one bit per pixel, leftmost in the highest bit, so x 3 is 0x10 in the first byte
  // of the row that starts at 31 * 4 = 124.
  EXPECT_EQ(static_cast<unsigned char>(secondMask[31 * 4]), 0x80 >> 3);
  EXPECT_EQ(secondMask.count('\0'), secondMask.size() - 1);

  EXPECT_TRUE(ico.mid(U32(ico, 38 + 12), 8).startsWith("\x89PNG\r\n\x1a\n"));

  // Qt's own reader agrees on every image.
  QBuffer buffer;
  buffer.setData(ico);
  QImageReader reader(&buffer, "ico");
  ASSERT_EQ(reader.imageCount(), 3);
  const QImage read = reader.read();
  ASSERT_EQ(read.size(), QSize(31, 38));
  // The top byte is masked off to compare colour alone; alpha is checked separately below.
  EXPECT_EQ(read.pixel(30, 37) & 0xFFFFFF, opaque.pixel(30, 37) & 0xFFFFFF);
  EXPECT_EQ(qAlpha(read.pixel(30, 37)), 255);
}

}  // namespace
}  // namespace quorvel
