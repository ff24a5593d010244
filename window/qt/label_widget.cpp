#include "window/qt/label_widget.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>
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

QRect LabelWidget::TextRect() const {
  const int inset = border_ == 1 ? kEdgeWidth : 0;
  return rect().adjusted(inset, inset, -inset, -inset);
}

void LabelWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), ToQColor(back_));
  if (border_ == 1) {
    // Shadow and dark shadow along the top and left, highlight and light along the
    // bottom and right: the palette's dark, shadow, light and midlight roles.
    qDrawWinPanel(&painter, rect(), palette(), /*sunken=*/true);
  }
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
