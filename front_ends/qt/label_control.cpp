#include "front_ends/qt/label_control.h"

#include <QAccessible>
#include <QApplication>
#include <QPainter>

#include "midend/focus_mark.h"
#include "front_ends/qt/qt_values.h"
#include "midend/twips.h"

namespace quorvel::qt {

LabelControl::LabelControl(QWidget* parent, ControlSource& label)
    : QWidget(parent), label_(label), caption_(ToQString(label.Resolved(kUsualDpi).caption)) {
  // The label paints every pixel of its rectangle itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

LabelControl* LabelControl::Of(const ControlSource& label) {
  for (QWidget* widget : QApplication::allWidgets()) {
    auto* view = dynamic_cast<LabelControl*>(widget);
    if (view != nullptr && &view->label_ == &label) return view;
  }
  return nullptr;
}

void LabelControl::Changed(LabelChanges changes) {
  if (changes.name) caption_ = ToQString(Resolved().caption);
  if (changes.looks) update();
  // The cell with the focus mark holds the toolkit's focus, so screen readers follow it (Qt
  // tells them of the new focus). A cell takes no focus of Qt's own, by click or Tab.
  if (changes.focus && Resolved().focusMark) setFocus(Qt::OtherFocusReason);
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

void LabelControl::DrawSunkenEdge(QPainter& painter, const EdgeColours& edge) const {
  // Drawn in device pixels, each line one wide, the outer ones on the outermost pixels that
  // the fill covers (its width rounded, as the fill's own is), whatever the ratio.
  const qreal ratio = devicePixelRatioF();
  const int w = qRound(width() * ratio);
  const int h = qRound(height() * ratio);
  if (w < 2 || h < 2) return;
  painter.save();
  painter.scale(1 / ratio, 1 / ratio);
  // Each line in the palette's role for its colour; the lines meet at the corners as a Windows
  // panel's do.
  const QPalette& colours = palette();
  const QColor outerTopLeft = colours.color(PaletteRoleOf(edge.outerTopLeft));
  const QColor outerBottomRight = colours.color(PaletteRoleOf(edge.outerBottomRight));
  painter.fillRect(0, 0, w - 1, 1, outerTopLeft);
  painter.fillRect(0, 1, 1, h - 2, outerTopLeft);
  painter.fillRect(0, h - 1, w, 1, outerBottomRight);
  painter.fillRect(w - 1, 0, 1, h - 1, outerBottomRight);
  if (w > 4 && h > 4) {
    const QColor innerTopLeft = colours.color(PaletteRoleOf(edge.innerTopLeft));
    const QColor innerBottomRight = colours.color(PaletteRoleOf(edge.innerBottomRight));
    painter.fillRect(1, 1, w - 3, 1, innerTopLeft);
    painter.fillRect(1, 2, 1, h - 4, innerTopLeft);
    painter.fillRect(1, h - 2, w - 2, 1, innerBottomRight);
    painter.fillRect(w - 2, 1, 1, h - 3, innerBottomRight);
  }
  painter.restore();
}

// The caption area as the card window resolves it, moved to the widget's own corner; the widget
// keeps its size where a test gives it another, as the edge's lines do.
QRect LabelControl::TextRect() const {
  const ResolvedControl control = Resolved();
  const PixelRect& area = control.captionArea;
  const PixelRect& r = control.rect;
  return {area.left - r.left, area.top - r.top, width() - (r.Width() - area.Width()),
          height() - (r.Height() - area.Height())};
}

void LabelControl::paintEvent(QPaintEvent*) {
  const ResolvedControl control = Resolved();
  QPainter painter(this);
  painter.fillRect(rect(), ToQColor(control.back.rgb));
  if (control.edge) DrawSunkenEdge(painter, control.edgeColours);
  const QRect textRect = TextRect();
  painter.setClipRect(textRect);
  painter.setPen(ToQColor(control.fore.rgb));
  painter.setFont(font());
  const Qt::Alignment alignment = control.alignment == Alignment::Centre ? Qt::AlignHCenter : Qt::AlignLeft;
  painter.drawText(textRect, static_cast<int>(Qt::AlignTop | alignment) | Qt::TextWordWrap, caption_);
  if (control.focusMark) DrawFocusMark(painter);
}

void LabelControl::DrawFocusMark(QPainter& painter) const {
  painter.setClipping(false);
  const PixelRect r = FocusMarkRect({0, 0, width(), height()});
  const QColor colour = ToQColor(kFocusMarkColour);
  const int w = kFocusMarkWidth;
  painter.fillRect(r.left, r.top, r.Width(), w, colour);
  painter.fillRect(r.left, r.bottom - w, r.Width(), w, colour);
  painter.fillRect(r.left, r.top + w, w, r.Height() - (2 * w), colour);
  painter.fillRect(r.right - w, r.top + w, w, r.Height() - (2 * w), colour);
}

}  // namespace quorvel::qt
