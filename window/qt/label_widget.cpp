#include "window/qt/label_widget.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

#include "window/focus_mark.h"
#include "window/qt/qt_values.h"
#include "window/twips.h"

namespace quorvel {

LabelWidget::LabelWidget(QWidget* parent, Label& label) : QWidget(parent), label_(label), caption_(ToQString(label.Caption())) {
  // The label paints every pixel of its rectangle itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  label_.AttachView(*this);
}

void LabelWidget::Changed(LabelChanges changes) {
  if (changes.name) caption_ = ToQString(label_.Caption());
  if (changes.looks) update();
  // The cell with the focus mark holds the toolkit's focus, so screen readers follow it (Qt
  // tells them of the new focus). A cell takes no focus of Qt's own, by click or Tab.
  if (changes.focus && label_.HasFocusMark()) setFocus(Qt::OtherFocusReason);
  // A screen reader reads the caption as the label's name, and a cell's mark as checked.
  if (changes.name) {
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
  }
  if (changes.mark) {
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
  }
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
  const PixelRect area = CaptionArea({0, 0, width(), height()}, label_.BorderStyle());
  return {area.left, area.top, area.Width(), area.Height()};
}

void LabelWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), ToQColor(label_.BackColor()));
  if (label_.BorderStyle() == 1) DrawSunkenEdge(painter);
  const QRect textRect = TextRect();
  painter.setClipRect(textRect);
  painter.setPen(ToQColor(label_.ForeColor()));
  painter.setFont(font());
  const Qt::Alignment alignment = label_.Design().alignment == Alignment::Centre ? Qt::AlignHCenter : Qt::AlignLeft;
  painter.drawText(textRect, static_cast<int>(Qt::AlignTop | alignment) | Qt::TextWordWrap, caption_);
  if (label_.HasFocusMark()) DrawFocusMark(painter);
}

void LabelWidget::DrawFocusMark(QPainter& painter) const {
  painter.setClipping(false);
  const PixelRect r = FocusMarkRect({0, 0, width(), height()});
  const QColor colour = ToQColor(kFocusMarkColour);
  const int w = kFocusMarkWidth;
  painter.fillRect(r.left, r.top, r.Width(), w, colour);
  painter.fillRect(r.left, r.bottom - w, r.Width(), w, colour);
  painter.fillRect(r.left, r.top + w, w, r.Height() - (2 * w), colour);
  painter.fillRect(r.right - w, r.top + w, w, r.Height() - (2 * w), colour);
}

void LabelWidget::mousePressEvent(QMouseEvent* event) {
  if (!label_.Clickable() || event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  label_.Press();
}

void LabelWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (!label_.Clickable() || event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  label_.Release(rect().contains(event->position().toPoint()));
}

}  // namespace quorvel
