// The toolkit's floor: the least Qt Widgets program with the card's title and size and
// one lavender label where the heading is.
#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QWidget>

#include "bench/qt/probe_points.h"

int main(int argc, char** argv) {
  namespace b = quorvel::bench;
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QString::fromLatin1(b::kTitle));
  window.resize(b::kWindowWidth, b::kWindowHeight);

  QLabel heading(QStringLiteral("BINGO CARD"), &window);
  heading.setGeometry(b::kHeading.x, b::kHeading.y, b::kHeading.width, b::kHeading.height);
  heading.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  QPalette palette = heading.palette();
  palette.setColor(QPalette::Window, QColor(b::kLavender.red, b::kLavender.green, b::kLavender.blue));
  heading.setPalette(palette);
  heading.setAutoFillBackground(true);

  window.show();
  return QApplication::exec();
}
