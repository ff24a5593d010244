#pragma once

#include <QByteArray>
#include <QImage>
#include <vector>

namespace quorvel {

// One .ico holding every image, in order. Images without alpha become 24-bit bitmaps with an
// all-clear mask (every pixel opaque); images with alpha 32-bit bitmaps; 256-pixel images PNG.
QByteArray EncodeIco(const std::vector<QImage>& images);

}  // namespace quorvel
