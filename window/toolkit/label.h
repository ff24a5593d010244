#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <functional>
#include <string_view>

#include "window/colour.h"
#include "window/design_table.h"

namespace quorvel {

// A text label: opaque background, an optional sunken two-pixel edge drawn inside its
// rectangle, and its caption laid from the top edge, wrapped at spaces and clipped.
class Label final : public QWidget {
 public:
  explicit Label(QWidget* parent);

  void SetCaption(std::string_view caption);  // UTF-8
  QString Caption() const { return caption_; }
  void SetBackColor(Rgb colour);
  Rgb BackColor() const { return back_; }
  void SetForeColor(Rgb colour);
  Rgb ForeColor() const { return fore_; }
  void SetBorderStyle(int style);  // 0 none, 1 single
  int BorderStyle() const { return border_; }  // exactly the value last set, 0 or 1
  void SetAlignment(Alignment alignment);

  // Called on each click: a left press and release inside the label. Unset: clicks pass by.
  void SetClickHandler(std::function<void()> handler);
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
  QString caption_;
  Rgb back_{255, 255, 255};
  Rgb fore_{0, 0, 0};
  int border_ = 0;
  Qt::Alignment alignment_ = Qt::AlignLeft;
  std::function<void()> onClick_;
  bool pressed_ = false;
  int index_ = 0;
};

}  // namespace quorvel
