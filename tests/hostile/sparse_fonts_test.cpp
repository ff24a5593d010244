// A system whose fontconfig offers one unrelated set of fonts and no aliases: the numbers
// must still come out as digits in every cell, never as the pictures of a dingbat face.
// Usage: sparse_fonts_test FONT_DIR_OR_FILE...  (files are offered as one directory)
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "tests/support/seed_sequence_source.h"
#include "window/form1.h"
#include "window/qt/qt_front_end.h"
#include "window/qt/form_widget.h"
#include "window/qt/label_widget.h"
#include "window/qt/push_button_widget.h"

namespace quorvel {
namespace {

// The program confines fontconfig to the fonts named on its command line, then checks how the
// window draws its numbers with them. main stores the paths in the list held here, WriteFontConfig
// turns that list into a configuration inside a temporary directory, and the environment is
// pointed at it before QApplication starts. The test then shows a real form, examines the font its
// first cell ended up with digit by digit, and finally looks for ink in the numbered cells of the
// drawn window.
std::vector<QString>& FontSources() {
  static std::vector<QString> sources;
  return sources;
}

// A fontconfig file naming only the given fonts, with its cache in `dir`.
bool WriteFontConfig(const QTemporaryDir& dir) {
  const QString own = dir.filePath(QStringLiteral("fonts"));
  QDir().mkpath(own);
  QString body = QStringLiteral(
      "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n<fontconfig>\n");
  for (const QString& source : FontSources()) {
    // A directory is named in place, while a single file is linked into the private folder, since
    // fontconfig's dir element takes directories. QFile::link doesn't overwrite, so two files with
    // the same base name make the setup fail.
    if (QFileInfo(source).isDir()) {
      body += QStringLiteral("  <dir>%1</dir>\n").arg(source);
    } else if (!QFile::link(source, QDir(own).filePath(QFileInfo(source).fileName()))) {
      return false;
    }
  }
  // The private folder is listed even when it stayed empty because only directories were given.
  // With no include element, no system alias rules come in.
  body += QStringLiteral("  <dir>%1</dir>\n  <cachedir>%2</cachedir>\n</fontconfig>\n")
              .arg(own, dir.filePath(QStringLiteral("cache")));
  QFile file(dir.filePath(QStringLiteral("fonts.conf")));
  return file.open(QIODevice::WriteOnly) && file.write(body.toUtf8()) == body.toUtf8().size();
}

// Each digit gets the same size, format and white ground, so two results can be compared byte by
// byte.
QImage Drawn(const QFont& font, QChar digit) {
  QImage image(64, 64, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(image.rect(), Qt::AlignCenter, QString(digit));
  painter.end();
  return image;
}

// Only pixels darker than mid-grey count, so faint antialiasing alone is not ink; an empty image
// has none.
bool HasInk(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(image.pixel(x, y)) < 128) return true;
    }
  }
  return false;
}

TEST(SparseFonts, CellsStillShowDigits) {
  testing::SeedSequenceSource source(7);
  QtFrontEnd frontEnd;
  Form1 form(source, frontEnd);
  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&WidgetOf(form)));

  const QFont& font = WidgetOf(form.Label7()[1]).font();
  // The raw font names the face really loaded after substitution, which may differ from the family
  // the label asked for.
  const QRawFont raw = QRawFont::fromFont(font);
  const std::string family = QFontInfo(font).family().toStdString();
  const std::string face = raw.familyName().toStdString();
  RecordProperty("cell_face", face);
  std::printf("cells drawn in \"%s\" (face \"%s\")\n", family.c_str(), face.c_str());

  for (const char* picture : {"D050000L", "Dingbats", "Symbol"}) {
    EXPECT_EQ(face.find(picture), std::string::npos)
        << "the cells' font resolved to a picture face, \"" << face << "\": the numbers show as dingbats";
  }
  const QFontMetrics metrics(font);
  // Equal drawings collapse into one entry: if all ten digits came out as the same missing-glyph
  // box, the size would be 1, not 10.
  std::set<QByteArray> shapes;
  std::set<int> advances;
  for (char digit = '0'; digit <= '9'; ++digit) {
    EXPECT_TRUE(metrics.inFont(QChar(digit))) << "no glyph for '" << digit << "' in \"" << family << "\"";
    EXPECT_TRUE(raw.supportsCharacter(QChar(digit))) << "face \"" << face << "\" lacks '" << digit << "'";
    const QImage image = Drawn(font, QChar(digit));
    EXPECT_TRUE(HasInk(image)) << "'" << digit << "' draws nothing in \"" << face << "\"";
    shapes.insert(QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
    advances.insert(metrics.horizontalAdvance(QChar(digit)));
  }
  EXPECT_EQ(shapes.size(), 10u) << "some digits draw alike in \"" << face << "\"";
  // Text faces set their digits at one width, so that numbers line up; pictures differ.
  EXPECT_EQ(advances.size(), 1u) << "the digits of \"" << face << "\" differ in width: not a text face";

  // One grab serves all cells; each is cut out by its label's geometry.
  const QImage window = WidgetOf(form).grab().toImage();
  for (CellIndex cell = 1; cell <= kCells; ++cell) {
    if (cell == kCentreCell) continue;
    const QWidget& label = WidgetOf(form.Label7()[cell]);
    EXPECT_TRUE(HasInk(window.copy(label.geometry()))) << "cell " << cell << " shows no number";
  }
}

}  // namespace
}  // namespace quorvel

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // InitGoogleTest has already removed its own flags, so what remains is taken as font paths.
  for (int i = 1; i < argc; ++i) quorvel::FontSources().push_back(QString::fromLocal8Bit(argv[i]));
  // Declared before the application, so it is deleted only after the application is gone.
  QTemporaryDir dir;
  if (quorvel::FontSources().empty() || !dir.isValid() || !quorvel::WriteFontConfig(dir)) {
    std::fputs("sparse_fonts_test: give the font directories or files to offer\n", stderr);
    return 2;
  }
  // Set before QApplication is built, because fontconfig reads its environment when it first
  // loads.
  qputenv("FONTCONFIG_FILE", dir.filePath(QStringLiteral("fonts.conf")).toLocal8Bit());
  qunsetenv("FONTCONFIG_PATH");
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
