#include "window/qt/label_widget.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <utility>

#include "window/handler_errors.h"
#include "window/qt/qt_values.h"
#include "window/qt/screen_reader_news.h"

namespace quorvel {
namespace {

constexpr int kEdgeWidth = 2;

}  // namespace

LabelWidget::LabelWidget(QWidget* parent) : QWidget(parent) {
  // The label paints every pixel of its rectangle itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void LabelWidget::SetCaption(std::string_view caption) {
  const QString previous = std::exchange(caption_, ToQString(caption));
  update();
  // A screen reader reads the caption as the label's name: tell it of each new one.
  if (caption_ != previous) {
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
  }
  if (ScreenReaderNews* news = ScreenReaderNews::Of(*this)) news->CaptionSet(*this);
}

void LabelWidget::SetBackColor(Rgb colour) {
  back_ = colour;
  update();
}

void LabelWidget::SetForeColor(Rgb colour) {
  fore_ = colour;
  update();
}

void LabelWidget::SetBorderStyle(int style) {
  const int previous = std::exchange(border_, style);
  update();
  // A cell's border is its mark, which a screen reader reads as checked.
  if (border_ != previous) {
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
    if (ScreenReaderNews* news = ScreenReaderNews::Of(*this)) news->MarkChanged(*this);
  }
}

void LabelWidget::SetAlignment(Alignment alignment) {
  alignment_ = alignment == Alignment::Centre ? Qt::AlignHCenter : Qt::AlignLeft;
  update();
}

void LabelWidget::SetClickHandler(std::function<void()> handler) { onClick_ = std::move(handler); }

void LabelWidget::Click() {
  if (onClick_) InvokeHandler(onClick_);
}

void LabelWidget::DrawSunkenEdge(QPainter& painter) const {
  // Drawn in device pixels, each line one wide, the outer ones on the outermost pixels that
  // the fill covers (its width rounded, as the fill's own is), whatever the ratio.
  const qreal ratio = devicePixelRatioF();
  const int w = qRound(width() * ratio);
  const int h = qRound(height() * ratio);
  if (w < 2 || h < 2) return;
  painter.save();
  painter.scale(1 / ratio, 1 / ratio);
  // Along the top and left an outer line in the shadow colour and an inner one in the dark
  // shadow; along the bottom and right the highlight outside and the light inside: the
  // palette's dark, shadow, light and midlight roles. The lines meet at the corners as a
  // Windows panel's do.
  const QPalette& colours = palette();
  painter.fillRect(0, 0, w - 1, 1, colours.color(QPalette::Dark));
  painter.fillRect(0, 1, 1, h - 2, colours.color(QPalette::Dark));
  painter.fillRect(0, h - 1, w, 1, colours.color(QPalette::Light));
  painter.fillRect(w - 1, 0, 1, h - 1, colours.color(QPalette::Light));
  if (w > 4 && h > 4) {
    painter.fillRect(1, 1, w - 3, 1, colours.color(QPalette::Shadow));
    painter.fillRect(1, 2, 1, h - 4, colours.color(QPalette::Shadow));
    painter.fillRect(1, h - 2, w - 2, 1, colours.color(QPalette::Midlight));
    painter.fillRect(w - 2, 1, 1, h - 3, colours.color(QPalette::Midlight));
  }
  painter.restore();
}

QRect LabelWidget::TextRect() const {
  const int inset = border_ == 1 ? kEdgeWidth : 0;
  return rect().adjusted(inset, inset, -inset, -inset);
}

void LabelWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), ToQColor(back_));
  if (border_ == 1) DrawSunkenEdge(painter);
  const QRect textRect = TextRect();
  painter.setClipRect(textRect);
  painter.setPen(ToQColor(fore_));
  painter.setFont(font());
  painter.drawText(textRect, static_cast<int>(Qt::AlignTop | alignment_) | Qt::TextWordWrap, caption_);
}

void LabelWidget::mousePressEvent(QMouseEvent* event) {
  if (!onClick_ || event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  pressed_ = true;
}

void LabelWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (!onClick_ || event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  const bool click = pressed_ && rect().contains(event->position().toPoint());
  pressed_ = false;
  if (click) Click();
}

}  // namespace quorvel
