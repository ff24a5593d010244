// The least Qt program with a window: Qt's own start-up, with no display check of ours, to
// compare the program's with; and a caption on lavender, to see how Qt alone draws on a
// compositor. With "fixed" the window has a fixed size, as a dialog has.
#include <QApplication>
#include <QFont>
#include <QLabel>

#include <cstring>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLabel window(QStringLiteral("BINGO CARD"));
  window.setWindowTitle(QStringLiteral("plain"));
  window.setAlignment(Qt::AlignCenter);
  window.setFont(QFont(QStringLiteral("DejaVu Serif"), 24, QFont::Bold));
  window.setStyleSheet(QStringLiteral("background: rgb(192, 192, 255); color: black"));
  if (argc > 1 && std::strcmp(argv[1], "fixed") == 0) {
    window.setFixedSize(374, 454);
  } else {
    window.resize(374, 454);
  }
  window.show();
  return QApplication::exec();
}
