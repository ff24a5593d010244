// The least Qt program with a window: Qt's own start-up, with no display check of ours, to
// compare the program's with. With "fixed" its window has the card's fixed size.
#include <QApplication>
#include <QWidget>

#include <cstring>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("plain"));
  window.setStyleSheet(QStringLiteral("background: rgb(192, 192, 255)"));
  if (argc > 1 && std::strcmp(argv[1], "fixed") == 0) {
    window.setFixedSize(374, 454);
  } else {
    window.resize(374, 454);
  }
  window.show();
  return QApplication::exec();
}
