#pragma once

#include <QString>
#include <QWidget>

#include "midend/display_scale.h"
#include "midend/front_end.h"

QT_BEGIN_NAMESPACE
class QPainter;
QT_END_NAMESPACE

namespace quorvel::qt {

// A label on Qt: a widget that paints its label as the card window resolves it, the opaque
// background, the sunken edge in the palette's roles for its colours, and its caption
// top-aligned, wrapped at spaces and clipped. Its mouse input passes to the window, which hands
// it to the card window as points.
class LabelControl final : public QWidget, public LabelView {
 public:
  LabelControl(QWidget* parent, ControlSource& label);

  ControlSource& Source() const { return label_; }
  // The label as it shows now, in Qt's 96-dpi pixels.
  ResolvedControl Resolved() const { return label_.Resolved(kUsualDpi); }
  void Changed(LabelChanges changes) override;
  // The widget that shows `label`, or null: for tests, which know the controls and not their views.
  static LabelControl* Of(const ControlSource& label);

  // The caption as Qt text. By value: a QString copy only counts a reference.
  // cppcheck-suppress returnByReference
  QString CaptionText() const { return caption_; }
  // Where the caption is drawn: the rectangle, less the edge when there is one.
  QRect TextRect() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The sunken edge, two lines wide, just inside the rectangle.
  void DrawSunkenEdge(QPainter& painter, const EdgeColours& edge) const;
  // The keyboard focus's mark (focus_mark.h), in the widget's pixels at any ratio.
  void DrawFocusMark(QPainter& painter) const;

  ControlSource& label_;
  QString caption_;  // the label's caption, converted once per change
};

}  // namespace quorvel::qt
