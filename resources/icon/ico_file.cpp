/*
 * Serialises images into one icon file held in memory. Each image is first encoded as a payload, a
 * PNG from 256 pixels of width up and a bitmap below that. Then come the header, a 16-byte
 * directory entry per image and the payloads, all in the order of the input. The payloads have to
 * be finished before the directory, because each entry states its payload's size and offset.
 */
#include "resources/icon/ico_file.h"

#include <QBuffer>
#include <QtEndian>
#include <cstdint>

namespace quorvel {
namespace {

void Append16(QByteArray& out, std::uint16_t value) {
  const std::uint16_t le = qToLittleEndian(value);
  out.append(reinterpret_cast<const char*>(&le), sizeof le);
}

void Append32(QByteArray& out, std::uint32_t value) {
  const std::uint32_t le = qToLittleEndian(value);
  out.append(reinterpret_cast<const char*>(&le), sizeof le);
}

// Rows are padded to whole 32-bit words: 31 pixels of 24 bits are 744 bits, (744 + 31) / 32 gives
// 24 words, so 96 bytes for 93 of colour.
int RowBytes(int bits) { return (bits + 31) / 32 * 4; }

QByteArray Png(const QImage& image) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return png;
}

// A device-independent bitmap as icons store it: header of twice the height, colour rows
// bottom up, then the 1-bit mask (set where a pixel is transparent).
QByteArray Bitmap(const QImage& source, int bitsPerPixel) {
  const QImage image = source.convertToFormat(QImage::Format_ARGB32);
  const int w = image.width();
  const int h = image.height();
  const int colourRow = RowBytes(w * bitsPerPixel);
  const int maskRow = RowBytes(w);
  QByteArray out;
  Append32(out, 40);
  Append32(out, static_cast<std::uint32_t>(w));
  Append32(out, static_cast<std::uint32_t>(2 * h));
  Append16(out, 1);
  Append16(out, static_cast<std::uint16_t>(bitsPerPixel));
  Append32(out, 0);
  Append32(out, static_cast<std::uint32_t>((colourRow + maskRow) * h));
  for (int i = 0; i < 4; ++i) Append32(out, 0);
  for (int y = h - 1; y >= 0; --y) {
    QByteArray row(colourRow, '\0');
    for (int x = 0; x < w; ++x) {
      const QRgb p = image.pixel(x, y);
      // The byte order is blue, green, red; at 24 bits, pixel 2 starts at byte 2 * 24 / 8 = 6.
      char* px = row.data() + x * bitsPerPixel / 8;
      px[0] = static_cast<char>(qBlue(p));
      px[1] = static_cast<char>(qGreen(p));
      px[2] = static_cast<char>(qRed(p));
      if (bitsPerPixel == 32) px[3] = static_cast<char>(qAlpha(p));
    }
    out.append(row);
  }
  for (int y = h - 1; y >= 0; --y) {
    QByteArray row(maskRow, '\0');
    for (int x = 0; x < w; ++x) {
      // The leftmost pixel takes the highest bit, so x = 10 sets 0x80 >> 2 = 0x20 in byte 1.
      // Partly transparent pixels leave their bit clear.
      if (qAlpha(image.pixel(x, y)) == 0) row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
    }
    out.append(row);
  }
  return out;
}

}  // namespace

QByteArray EncodeIco(const std::vector<QImage>& images) {
  std::vector<QByteArray> payloads;
  std::vector<int> bits;
  for (const QImage& image : images) {
    // The pixel format decides, not the pixels: an opaque image in an alpha format still gets 32
    // bits.
    const int depth = image.hasAlphaChannel() ? 32 : 24;
    bits.push_back(depth);
    payloads.push_back(image.width() >= 256 ? Png(image) : Bitmap(image, depth));
  }
  QByteArray out;
  Append16(out, 0);
  Append16(out, 1);
  Append16(out, static_cast<std::uint16_t>(images.size()));
  // Offsets count from the start of the file, so with five images the first payload begins at 6 +
  // 16 * 5 = 86.
  std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * images.size());
  for (std::size_t i = 0; i < images.size(); ++i) {
    // A side of 256 is written as 0.
    out.append(static_cast<char>(images[i].width() & 0xFF));
    out.append(static_cast<char>(images[i].height() & 0xFF));
    out.append('\0');  // no palette
    out.append('\0');
    Append16(out, 1);
    Append16(out, static_cast<std::uint16_t>(bits[i]));
    Append32(out, static_cast<std::uint32_t>(payloads[i].size()));
    Append32(out, offset);
    offset += static_cast<std::uint32_t>(payloads[i].size());
  }
  for (const QByteArray& payload : payloads) out.append(payload);
  return out;
}

}  // namespace quorvel
