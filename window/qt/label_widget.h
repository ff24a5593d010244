#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <string>
#include <string_view>

#include "window/colour.h"
#include "window/design_table.h"
#include "window/label.h"

QT_BEGIN_NAMESPACE
class QPainter;
QT_END_NAMESPACE

namespace quorvel {

// A Label on Qt: a widget that paints its opaque background, the sunken edge with the
// palette's frame roles, and its caption top-aligned, wrapped at spaces and clipped.
class LabelWidget final : public QWidget, public Label {
 public:
  explicit LabelWidget(QWidget* parent);

  void SetCaption(std::string_view caption) override;
  std::string Caption() const override { return caption_.toStdString(); }
  // By value: a QString copy only counts a reference, and a caller that sets another caption
  // while it holds this one keeps what it was given.
  // cppcheck-suppress returnByReference
  QString CaptionText() const { return caption_; }
  void SetBackColor(Rgb colour) override;
  Rgb BackColor() const override { return back_; }
  void SetForeColor(Rgb colour) override;
  Rgb ForeColor() const override { return fore_; }
  void SetBorderStyle(int style) override;
  int BorderStyle() const override { return border_; }
  void SetAlignment(Alignment alignment);

  void SetClickHandler(std::function<void()> handler) override;
  void CancelPress() override { pressed_ = false; }
  bool Clickable() const { return static_cast<bool>(onClick_); }
  // Runs the click handler exactly as a click does (screen readers press through this).
  void Click();

  // The label's index in its control array, 1..25 for the number cells; 0 for a lone label.
  void SetIndex(int index) { index_ = index; }
  int Index() const { return index_; }

  // Where the caption is drawn: the rectangle, less the edge when there is one.
  QRect TextRect() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // The sunken edge, two lines wide, just inside the rectangle.
  void DrawSunkenEdge(QPainter& painter) const;

  QString caption_;
  Rgb back_{255, 255, 255};
  Rgb fore_{0, 0, 0};
  int border_ = 0;
  Qt::Alignment alignment_ = Qt::AlignLeft;
  std::function<void()> onClick_;
  bool pressed_ = false;
  int index_ = 0;
};

// The widget behind a Label of the Qt front end.
inline LabelWidget& WidgetOf(Label& label) { return dynamic_cast<LabelWidget&>(label); }

}  // namespace quorvel
