#pragma once

#include <QImage>
#include <QString>

namespace quorvel {

// The frame drawn around a client area, in pixels of the full-size window. Thicker than a
// real frame, so that the border and the title bar still show after a twelvefold shrink.
struct FrameMetrics {
  int border = 13;
  int titleHeight = 48;
};

// The client area inside a classic window frame: a raised grey border and a blue title bar
// with the caption and the minimise, maximise and close buttons.
QImage FramedWindow(const QImage& client, const QString& title, FrameMetrics metrics = {});

}  // namespace quorvel
