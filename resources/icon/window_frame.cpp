/*
 * Paints a window frame around a picture of the client area. The canvas is sized from the client
 * and the metrics and filled with the face colour; the edge, title bar, buttons, caption and
 * client picture then go on top. Button and font sizes follow from the title height, while the
 * gaps between buttons are fixed pixel counts.
 */
#include "resources/icon/window_frame.h"

#include <QColor>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPen>
#include <QRect>

namespace quorvel {
namespace {

const QColor kFace(192, 192, 192);
const QColor kLight(223, 223, 223);
const QColor kHighlight(255, 255, 255);
const QColor kShadow(128, 128, 128);
const QColor kDarkShadow(0, 0, 0);
const QColor kCaptionStart(0, 0, 128);
const QColor kCaptionEnd(16, 132, 208);

// One ring of `width` pixels just inside `rect`: `light` above and left, `dark` below and right.
void Ring(QPainter& painter, const QRect& rect, int width, const QColor& light, const QColor& dark) {
  painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), width), light);
  painter.fillRect(QRect(rect.left(), rect.top(), width, rect.height()), light);
  // The dark strips come after the light ones and so own the top-right and bottom-left corners.
  // QRect's bottom() and right() are the last pixel inside, hence the + 1.
  painter.fillRect(QRect(rect.left(), rect.bottom() - width + 1, rect.width(), width), dark);
  painter.fillRect(QRect(rect.right() - width + 1, rect.top(), width, rect.height()), dark);
}

// A raised 3-D edge of two rings, each `width` pixels: the classic look of frames and buttons.
void RaisedEdge(QPainter& painter, const QRect& rect, int width) {
  Ring(painter, rect, width, kLight, kDarkShadow);
  Ring(painter, rect.adjusted(width, width, -width, -width), width, kHighlight, kShadow);
}

// A caption button with its glyph: 0 minimise, 1 maximise, 2 close.
void CaptionButton(QPainter& painter, const QRect& rect, int glyph) {
  painter.fillRect(rect, kFace);
  RaisedEdge(painter, rect, 2);
  // A 40-pixel button insets its glyph by 10 on each side and draws it with a pen 40 / 8 = 5 wide.
  const QRect g = rect.adjusted(rect.width() / 4, rect.height() / 4, -rect.width() / 4, -rect.height() / 4);
  QPen pen(Qt::black, rect.height() / 8);
  pen.setCapStyle(Qt::FlatCap);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  switch (glyph) {
    case 0:
      painter.drawLine(g.bottomLeft(), g.bottomRight());
      break;
    case 1:
      painter.drawRect(g);
      break;
    default:
      painter.drawLine(g.topLeft(), g.bottomRight());
      painter.drawLine(g.bottomLeft(), g.topRight());
      break;
  }
}

}  // namespace

QImage FramedWindow(const QImage& client, const QString& title, FrameMetrics metrics) {
  const int b = metrics.border;
  const int t = metrics.titleHeight;
  QImage framed(client.width() + 2 * b, client.height() + 2 * b + t, QImage::Format_RGB32);
  framed.fill(kFace);
  QPainter painter(&framed);
  painter.setRenderHint(QPainter::Antialiasing, false);
  // With a border of 13 each ring is 4 wide, so the two take 8 pixels and 5 of plain face colour
  // remain inside them.
  RaisedEdge(painter, framed.rect(), b / 3);

  const QRect bar(b, b, client.width(), t);
  QLinearGradient gradient(bar.topLeft(), bar.topRight());
  gradient.setColorAt(0, kCaptionStart);
  gradient.setColorAt(1, kCaptionEnd);
  painter.fillRect(bar, gradient);

  const int side = t - 8;
  const int top = bar.top() + 4;
  // Leaves four pixels free between the button's last column and the end of the bar.
  const int close = bar.right() - 4 - side + 1;
  CaptionButton(painter, QRect(close, top, side, side), 2);
  CaptionButton(painter, QRect(close - 6 - side, top, side, side), 1);
  // Minimise and maximise touch each other; the gap of 6 lies only between maximise and close.
  CaptionButton(painter, QRect(close - 6 - 2 * side, top, side, side), 0);

  QFont font = painter.font();
  font.setBold(true);
  font.setPixelSize(t / 2);
  painter.setFont(font);
  painter.setPen(Qt::white);
  // Keeps the caption clear of the buttons: at side 40 the right inset is 136, made of 120 for
  // three buttons, 6 for the gap, 4 for the margin and 6 to spare.
  painter.drawText(bar.adjusted(t / 4, 0, -(3 * side + 16), 0), Qt::AlignLeft | Qt::AlignVCenter, title);

  painter.drawImage(QPoint(b, b + t), client);
  return framed;
}

}  // namespace quorvel
