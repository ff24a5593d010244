// Build tool: renders the card window offscreen right after a deal of one fixed card and
// writes the application icon from that picture, so that the icon follows the layout:
//   OUT_DIR/icon.png            the 31 x 38 application and window icon
//   OUT_DIR/application_icon_pixels.cpp
//                               the same icon's pixels as C++ (application_icon_pixels.h), which
//                               the program compiles in
//   OUT_DIR/APP_ID-SIZE.png     a square icon for each SIZE given, for the icon theme
//   OUT_DIR/quorvel.ico         the icon for Windows, with square sizes beside it
//   OUT_DIR/window.png          the client area itself at scale 1, for the other front ends'
//                               tests to compare their windows with
//   OUT_DIR/window-faces.txt    the face each label is drawn in there: NAME<TAB>FAMILY a line,
//                               a cell's name with its index, Label7(5)
// Usage: render_icon OUT_DIR APP_ID SIZE...   (run with QT_QPA_PLATFORM=offscreen)
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QPixmap>
#include <QStringList>
#include <cstdio>
#include <vector>

#include "card/seed_sequence_source.h"
#include "resources/icon/ico_file.h"
#include "resources/icon/icon_images.h"
#include "resources/icon/window_frame.h"
#include "midend/form1.h"
#include "front_ends/qt/platform_front_end.h"
#include "front_ends/qt/label_font.h"
#include "front_ends/qt/label_control.h"
#include "front_ends/qt/button_control.h"

namespace {

// Any seed gives a valid card; this one is kept so that the icon only changes with the layout.
constexpr std::uint64_t kIconSeed = 1;

bool Fail(const QString& message) {
  std::fprintf(stderr, "render_icon: %s\n", qPrintable(message));
  return false;
}

bool Save(const QImage& image, const QString& path) {
  return image.save(path, "PNG") || Fail(QStringLiteral("cannot write %1").arg(path));
}

// The icon as the definition application_icon_pixels.h declares: one RGB32 word a pixel.
bool WritePixels(const QImage& icon, const QString& path) {
  const QImage rgb32 = icon.convertToFormat(QImage::Format_RGB32);
  if (rgb32.size() != quorvel::kApplicationIconSize) return Fail(QStringLiteral("the icon is not 31 x 38"));
  QString text = QStringLiteral(
      "// Written by render_icon from the card window it rendered: the application icon's pixels.\n"
      "#include \"resources/icon/application_icon_pixels.h\"\n\n"
      "namespace quorvel {\n\n"
      "const std::uint32_t kApplicationIconPixels[kApplicationIconWidth * kApplicationIconHeight] = {");
  constexpr int kWordsALine = 8;
  int written = 0;
  for (int y = 0; y < rgb32.height(); ++y) {
    for (int x = 0; x < rgb32.width(); ++x) {
      text += QLatin1String(written % kWordsALine == 0 ? "\n   " : "");
      text += QStringLiteral(" 0x%1u,").arg(rgb32.pixel(x, y) | 0xff000000U, 8, 16, QLatin1Char('0'));
      ++written;
    }
  }
  text += QStringLiteral("\n};\n\n}  // namespace quorvel\n");
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0) return Fail(QStringLiteral("cannot write %1").arg(path));
  return true;
}

bool WriteIcons(const QImage& framed, const QDir& out, const QString& appId, const QStringList& sizes) {
  const QImage icon = quorvel::ApplicationIconImage(framed);
  if (!Save(icon, out.filePath(QStringLiteral("icon.png")))) return false;
  if (!WritePixels(icon, out.filePath(QStringLiteral("application_icon_pixels.cpp")))) return false;
  for (const QString& size : sizes) {
    bool ok = false;
    const int side = size.toInt(&ok);
    if (!ok || side <= 0) return Fail(QStringLiteral("bad size %1").arg(size));
    if (!Save(quorvel::SquareIconImage(framed, side), out.filePath(QStringLiteral("%1-%2.png").arg(appId, size))))
      return false;
  }
  // The miniature comes first; Windows picks the square sizes for its lists and task bar.
  std::vector<QImage> ico{icon};
  for (int side : {16, 32, 48, 256}) ico.push_back(quorvel::SquareIconImage(framed, side));
  QFile file(out.filePath(QStringLiteral("quorvel.ico")));
  if (!file.open(QIODevice::WriteOnly) || file.write(quorvel::EncodeIco(ico)) < 0)
    return Fail(QStringLiteral("cannot write %1").arg(file.fileName()));
  return true;
}

bool WriteFaces(const QString& path) {
  QString text;
  for (const quorvel::ControlDesign& design : quorvel::kForm1Controls) {
    if (!design.visible) continue;
    QString name = QString::fromUtf8(design.name.data(), static_cast<qsizetype>(design.name.size()));
    if (design.index != 0) name += QStringLiteral("(%1)").arg(design.index);
    text += name + QLatin1Char('\t') + QFontInfo(quorvel::qt::ControlFont(design)).family() + QLatin1Char('\n');
  }
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0) return Fail(QStringLiteral("cannot write %1").arg(path));
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList args = QApplication::arguments();
  if (args.size() < 3) {
    std::fprintf(stderr, "usage: render_icon OUT_DIR APP_ID SIZE...\n");
    return 2;
  }
  quorvel::SeedSequenceSource random(kIconSeed, 0);  // every deal the same card
  quorvel::qt::PlatformFrontEnd frontEnd;
  quorvel::Form1 form(random, frontEnd);
  form.Show();
  QApplication::processEvents();

  // The card window's top-level widget: the window of its button's.
  QWidget& window = *quorvel::qt::ButtonControl::Of(form.Reset())->window();
  const QPixmap client = window.grab();
  if (client.devicePixelRatio() != 1.0 || client.size() != window.size()) {
    Fail(QStringLiteral("the window rendered at a device pixel ratio of %1, not 1").arg(client.devicePixelRatio()));
    return 1;
  }
  const QDir out(args[1]);
  if (!Save(client.toImage(), out.filePath(QStringLiteral("window.png")))) return 1;
  if (!WriteFaces(out.filePath(QStringLiteral("window-faces.txt")))) return 1;
  const QImage framed = quorvel::FramedWindow(client.toImage(), window.windowTitle());
  return WriteIcons(framed, out, args[2], args.mid(3)) ? 0 : 1;
}
