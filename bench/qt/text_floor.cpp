// Qt's own cost of the card window's text: a plain Qt Widgets window with the card's shown
// controls as QLabels and a QPushButton, in the same faces, places, captions and colours
// (text_window_controls.h, written from the layout), and none of the program's code.
#include <QApplication>
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QWidget>

#include "bench/qt/text_window_controls.h"

namespace {

QColor ToColor(quorvel::bench::Rgb c) { return {c.red, c.green, c.blue}; }

QWidget* Make(const quorvel::bench::TextControl& c, QWidget* window) {
  const QString caption = QString::fromUtf8(c.caption);
  QWidget* widget = nullptr;
  if (c.button) {
    widget = new QPushButton(caption, window);
  } else {
    auto* label = new QLabel(caption, window);
    label->setAlignment((c.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    if (c.boxed) label->setFrameShape(QFrame::Box);
    widget = label;
  }
  widget->setGeometry(c.rect.x, c.rect.y, c.rect.width, c.rect.height);
  if (*c.family != '\0') {
    QFont font(QString::fromUtf8(c.family));
    font.setPixelSize(c.pixels);
    font.setWeight(static_cast<QFont::Weight>(c.weight));
    widget->setFont(font);
  }
  QPalette palette = widget->palette();
  if (c.filled) {
    palette.setColor(QPalette::Window, ToColor(c.back));
    widget->setAutoFillBackground(true);
  }
  if (c.inked) palette.setColor(QPalette::WindowText, ToColor(c.fore));
  widget->setPalette(palette);
  return widget;
}

}  // namespace

int main(int argc, char** argv) {
  namespace b = quorvel::bench;
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QString::fromUtf8(b::kTextWindowTitle));
  window.resize(b::kTextWindowWidth, b::kTextWindowHeight);
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, ToColor(b::kTextWindowBack));
  window.setPalette(palette);
  for (const b::TextControl& control : b::kTextControls) Make(control, &window);
  window.show();
  return QApplication::exec();
}
