#pragma once

#include <QString>
#include <QWidget>

#include "window/front_end.h"
#include "window/label.h"

QT_BEGIN_NAMESPACE
class QPainter;
QT_END_NAMESPACE

namespace quorvel {

// A label on Qt: a widget that paints its label's opaque background, the sunken edge with the
// palette's frame roles, and its caption top-aligned, wrapped at spaces and clipped; it hands
// the label its left presses and releases.
class LabelWidget final : public QWidget, public LabelView {
 public:
  LabelWidget(QWidget* parent, Label& label);

  Label& Model() const { return label_; }
  void Changed(LabelChanges changes) override;

  // The caption as Qt text. By value: a QString copy only counts a reference.
  // cppcheck-suppress returnByReference
  QString CaptionText() const { return caption_; }
  // Where the caption is drawn: the rectangle, less the edge when there is one.
  QRect TextRect() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // The sunken edge, two lines wide, just inside the rectangle.
  void DrawSunkenEdge(QPainter& painter) const;
  // The keyboard focus's mark (focus_mark.h), in the widget's pixels at any ratio.
  void DrawFocusMark(QPainter& painter) const;

  Label& label_;
  QString caption_;  // the label's caption, converted once per change
};

// The widget behind a label of the Qt front end.
inline LabelWidget& WidgetOf(const Label& label) { return dynamic_cast<LabelWidget&>(*label.View()); }

}  // namespace quorvel
