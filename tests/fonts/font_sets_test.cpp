// The window on the font sets real systems have, and on sparse ones offering one unrelated set
// of fonts with no aliases: the numbers come out as digits in every cell, never as the pictures
// of a dingbat face, and every caption a label can show, drawn by the real label in its real
// font, keeps its ink inside the label, kCaptionClearance pixels clear of its sides (of the
// sunken edge, where it has one).
// Usage: font_sets_test SET SCALE   (SET from the table below; SCALE is QT_SCALE_FACTOR)
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "tests/support/design_size.h"
#include "tests/support/label_named.h"
#include "tests/support/only_these_fonts.h"
#include "card/seed_sequence_source.h"
#include "midend/form1.h"
#include "front_ends/qt/platform_front_end.h"
#include "front_ends/qt/caption_fit.h"
#include "tests/support/qt_widgets.h"
#include "front_ends/qt/label_font.h"
#include "front_ends/qt/label_control.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QRect& r, std::ostream* os) {
  *os << "(" << r.left() << ", " << r.top() << ")-(" << r.right() << ", " << r.bottom() << ")";
}
QT_END_NAMESPACE

namespace quorvel {
namespace {

struct FontSet {
  const char* name;
  std::vector<std::string> sources;    // font folders, or single font files
  std::vector<std::string> cellFaces;  // the faces the cells may resolve to, in the window's order
  const char* headingFace;
  bool aliases = true;  // with Debian's fontconfig rules (its aliases), or with none
};

// The Liberation 2 fonts this system has, wherever its packages put them (a folder of their
// own on Debian 12, fonts-liberation's folder on Debian 13): fontconfig's list of every
// Liberation face with its version, 2.0 and later (0x20000 in its 16.16 fixed point).
std::vector<std::string> Liberation2Files() {
  QProcess list;
  list.start(QStringLiteral("fc-list"), {QStringLiteral("--format"), QStringLiteral("%{fontversion}|%{family[0]}|%{file}\\n")});
  std::vector<std::string> files;
  if (!list.waitForFinished(10000) || list.exitCode() != 0) return files;
  for (const QString& line : QString::fromLocal8Bit(list.readAllStandardOutput()).split(QLatin1Char('\n'))) {
    const QStringList fields = line.split(QLatin1Char('|'));
    if (fields.size() == 3 && fields[1].startsWith(QLatin1String("Liberation ")) && fields[0].toInt() >= 0x20000) {
      files.push_back(fields[2].toStdString());
    }
  }
  std::sort(files.begin(), files.end());
  files.erase(std::unique(files.begin(), files.end()), files.end());
  return files;
}

const std::vector<FontSet>& FontSets() {
  static const std::vector<FontSet> sets{
      // A clean Debian 12 system: fonts-dejavu-core's Sans and Serif, Book and Bold.
      {"dejavu_core",
       {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf"},
       {"DejaVu Sans"},
       "DejaVu Serif"},
      {"urw_base35", {"/usr/share/fonts/opentype/urw-base35"}, {"Nimbus Sans Narrow"}, "URW Bookman"},
      // Liberation 2 has no Narrow face.
      {"liberation2", Liberation2Files(), {"Liberation Sans"}, "Liberation Serif"},
      // What the package asks for: Liberation Sans Narrow (wherever its release's package puts
      // it, in Liberation's folder), URW and DejaVu. URW's Narrow stands in where Liberation's
      // is missing or leaves no room above the numbers.
      {"stand_ins",
       {"/usr/share/fonts/truetype/liberation", "/usr/share/fonts/opentype/urw-base35",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf"},
       {"Liberation Sans Narrow", "Nimbus Sans Narrow"},
       "URW Bookman"},
      // Sparse systems, with no aliases: URW's PostScript set, which holds a dingbat face; DejaVu
      // Serif alone.
      {"urw_only", {"/usr/share/fonts/opentype/urw-base35"}, {"Nimbus Sans Narrow"}, "URW Bookman", false},
      {"dejavu_serif_only",
       {"/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf"},
       {"DejaVu Serif"},
       "DejaVu Serif",
       false},
  };
  return sets;
}

const FontSet*& ChosenSet() {
  static const FontSet* set = nullptr;
  return set;
}

// A fontconfig file offering only the set's fonts, with Debian's own rules (aliases, hinting)
// unless the set has none, and its cache in `dir`.
bool WriteFontConfig(const FontSet& set, const QTemporaryDir& dir) {
  const QString own = dir.filePath(QStringLiteral("fonts"));
  QDir().mkpath(own);
  QString body = QStringLiteral(
      "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n<fontconfig>\n");
  if (set.sources.empty()) {
    std::fprintf(stderr, "font_sets_test: the system has none of the %s fonts\n", set.name);
    return false;
  }
  for (const std::string& source : set.sources) {
    const QFileInfo info(QString::fromStdString(source));
    if (info.isDir()) {
      body += QStringLiteral("  <dir>%1</dir>\n").arg(info.filePath());
    } else if (!info.exists() || !QFile::link(info.filePath(), QDir(own).filePath(info.fileName()))) {
      std::fprintf(stderr, "font_sets_test: cannot offer %s\n", source.c_str());
      return false;
    }
  }
  body += QStringLiteral("  <dir>%1</dir>\n  <cachedir>%2</cachedir>\n").arg(own, dir.filePath(QStringLiteral("cache")));
  if (set.aliases) body += QStringLiteral("  <include ignore_missing=\"yes\">/etc/fonts/conf.d</include>\n");
  body += QStringLiteral("</fontconfig>\n");
  QFile file(dir.filePath(QStringLiteral("fonts.conf")));
  return file.open(QIODevice::WriteOnly) && file.write(body.toUtf8()) == body.toUtf8().size();
}

QImage DrawnDigit(const QFont& font, QChar digit) {
  QImage image(64, 64, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(image.rect(), Qt::AlignCenter, QString(digit));
  painter.end();
  return image;
}

// The highest row touched by the ink of any of `captions` drawn in `font` on a line that starts at row 0.
int InkTop(const QFont& font, const QStringList& captions) {
  const QFontMetrics metrics(font);
  QImage image(4 * metrics.height(), 2 * metrics.height(), QImage::Format_RGB32);
  int top = image.height();
  for (const QString& caption : captions) {
    image = QImage(std::max(image.width(), 2 * metrics.horizontalAdvance(caption)), image.height(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignTop | Qt::AlignHCenter, caption);
    painter.end();
    for (int y = 0; y < top; ++y) {
      bool ink = false;
      for (int x = 0; x < image.width() && !ink; ++x) ink = image.pixel(x, y) != qRgb(255, 255, 255);
      if (ink) top = y;
    }
  }
  return top;
}

bool HasInk(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(image.pixel(x, y)) < 128) return true;
    }
  }
  return false;
}

// The label drawn with `caption`, in device pixels.
QImage Drawn(qt::LabelControl& label, const QString& caption) {
  ModelOf(label).SetCaption(caption.toStdString());
  return label.grab().toImage();
}

// The bounding box of the pixels where the two drawings differ: the caption's ink, without the
// background and the edge, which both share.
QRect InkBetween(const QImage& with, const QImage& without) {
  QRect ink;
  for (int y = 0; y < with.height(); ++y) {
    for (int x = 0; x < with.width(); ++x) {
      if (with.pixel(x, y) != without.pixel(x, y)) ink |= QRect(x, y, 1, 1);
    }
  }
  return ink;
}

// The caption's ink in `label`, with the edge that `border` gives it, must lie inside the text
// rectangle, kCaptionClearance pixels clear of each side. The label is drawn a second
// time twice as tall: the same top-aligned line, unclipped below, must show the very same ink.
// Returns the ink, in device pixels of the label.
QRect ExpectCaptionInside(qt::LabelControl& label, const QString& caption, int border) {
  ModelOf(label).SetBorderStyle(border);
  const QRect ink = InkBetween(Drawn(label, caption), Drawn(label, QString()));
  const QSize size = label.size();
  label.resize(size.width(), size.height() * 2);
  const QRect tallInk = InkBetween(Drawn(label, caption), Drawn(label, QString()));
  label.resize(size);

  const qreal ratio = label.devicePixelRatioF();
  const QRectF text(QRectF(label.TextRect()).topLeft() * ratio, QRectF(label.TextRect()).bottomRight() * ratio +
                                                                    QPointF(ratio, ratio));
  const std::string where = label.objectName().toStdString() + " \"" + caption.toStdString() + "\"" +
                            (border == 1 ? " (edged)" : "");
  EXPECT_FALSE(ink.isEmpty()) << where << " draws nothing";
  EXPECT_EQ(ink, tallInk) << where << ": part of the caption is cut off below";
  // The clearance in device pixels: every column or row that reaches into it must be clear.
  const qreal clear = kCaptionClearance * ratio;
  EXPECT_GE(ink.left(), text.left() + clear) << where << " comes too near the left side";
  EXPECT_LE(ink.right() + 1, text.right() - clear) << where << " comes too near the right side";
  EXPECT_GE(ink.top(), text.top() + clear) << where << " comes too near the top";
  EXPECT_LE(tallInk.bottom() + 1, text.bottom() - clear) << where << " comes too near the bottom";
  return ink;
}

std::string FontReport(const QFont& font) {
  const QRawFont raw = QRawFont::fromFont(font);
  return raw.familyName().toStdString() + " " + raw.styleName().toStdString() + ", " +
         std::to_string(font.pixelSize()) + " px, stretch " +
         (font.stretch() == QFont::AnyStretch ? std::string("as found") : std::to_string(font.stretch()));
}

class FontSetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form_.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&WidgetOf(form_)));
  }
  qt::LabelControl& Label(const char* name) {
    qt::LabelControl* label = testing::LabelNamed(form_, name);
    EXPECT_NE(label, nullptr) << name;
    return *label;
  }

  SeedSequenceSource source_{12};
  qt::PlatformFrontEnd frontEnd_;
  Form1 form_{source_, frontEnd_};
};

TEST_F(FontSetTest, LabelsResolveToTheExpectedFaces) {
  const FontSet& set = *ChosenSet();
  struct Expected {
    const char* label;
    std::vector<std::string> faces;  // in the order the window prefers them
    int pixels;                      // at the design size
  };
  for (const Expected& e : {Expected{"Label7(1)", set.cellFaces, 48}, Expected{"Label8", set.cellFaces, 32},
                            Expected{"Label1", {set.headingFace}, 32}}) {
    qt::LabelControl& label = Label(e.label);
    const QFont font = label.font();
    RecordProperty(e.label, FontReport(font));
    std::printf("%-10s %s\n", e.label, FontReport(font).c_str());
    const std::string chosen = QRawFont::fromFont(font).familyName().toStdString();
    const auto at = std::find(e.faces.begin(), e.faces.end(), chosen);
    ASSERT_NE(at, e.faces.end()) << e.label << " is drawn in " << chosen << ", none of the set's faces for it";
    // A face the window prefers, and the set offers, is passed over only where it leaves no room
    // above the captions' ink.
    const QStringList captions = qt::CaptionTexts(ModelOf(label).Design());
    for (auto preferred = e.faces.begin(); preferred != at; ++preferred) {
      if (!QFontDatabase::families().contains(QString::fromStdString(*preferred))) continue;
      QFont face = font;
      face.setFamilies({QString::fromStdString(*preferred)});
      face.setStretch(QFont::AnyStretch);
      // Within a pixel: the window allows a quarter pixel for where the toolkit places the line.
      EXPECT_LE(InkTop(face, captions), kCaptionClearance)
          << e.label << ": " << *preferred << " is offered and leaves room above its captions, yet " << chosen
          << " was chosen";
    }
    EXPECT_TRUE(testing::DrawsAtDesignSizeUnlessTooBig(label, e.pixels)) << e.label;
  }
}

// Whatever the set, the cells' face is a text face: no picture face, a glyph of its own for
// each digit, ten shapes of one width (text faces set digits at one width so that numbers line
// up; pictures differ), and every cell shows its number.
TEST_F(FontSetTest, CellsShowDigitsInATextFace) {
  const QFont& font = WidgetOf(form_.Label7()[1]).font();
  const QRawFont raw = QRawFont::fromFont(font);
  const std::string family = QFontInfo(font).family().toStdString();
  const std::string face = raw.familyName().toStdString();
  for (const char* picture : {"D050000L", "Dingbats", "Symbol"}) {
    EXPECT_EQ(face.find(picture), std::string::npos)
        << "the cells' font resolved to a picture face, \"" << face << "\": the numbers show as dingbats";
  }
  const QFontMetrics metrics(font);
  std::set<QByteArray> shapes;
  std::set<int> advances;
  for (char digit = '0'; digit <= '9'; ++digit) {
    EXPECT_TRUE(metrics.inFont(QChar(digit))) << "no glyph for '" << digit << "' in \"" << family << "\"";
    EXPECT_TRUE(raw.supportsCharacter(QChar(digit))) << "face \"" << face << "\" lacks '" << digit << "'";
    const QImage image = DrawnDigit(font, QChar(digit));
    EXPECT_TRUE(HasInk(image)) << "'" << digit << "' draws nothing in \"" << face << "\"";
    shapes.insert(QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
    advances.insert(metrics.horizontalAdvance(QChar(digit)));
  }
  EXPECT_EQ(shapes.size(), 10u) << "some digits draw alike in \"" << face << "\"";
  EXPECT_EQ(advances.size(), 1u) << "the digits of \"" << face << "\" differ in width: not a text face";
  for (CellIndex cell = 1; cell <= kCells; ++cell) {
    if (cell == kCentreCell) continue;
    EXPECT_TRUE(HasInk(WidgetOf(form_.Label7()[cell]).grab().toImage())) << "cell " << cell << " shows no number";
  }
}

TEST_F(FontSetTest, EveryNumberLiesInsideItsCell) {
  qt::LabelControl& cell = Label("Label7(1)");
  QRect widest;
  int widestNumber = 0;
  for (int number = 1; number <= 75; ++number) {
    for (int border : {0, 1}) {
      const QRect ink = ExpectCaptionInside(cell, QString::number(number), border);
      if (ink.width() > widest.width()) {
        widest = ink;
        widestNumber = number;
      }
    }
  }
  const std::string widestInk = std::to_string(widestNumber) + ": ink x " + std::to_string(widest.left()) + ".." +
                                std::to_string(widest.right()) + " (" + std::to_string(widest.width()) +
                                " px) in a cell of " + std::to_string(qRound(cell.width() * cell.devicePixelRatioF())) +
                                " device px";
  RecordProperty("widest_number", widestInk);
  std::printf("widest number %s\n", widestInk.c_str());
}

TEST_F(FontSetTest, FreeHeadingAndLettersLieInsideTheirLabels) {
  ExpectCaptionInside(Label("Label8"), QStringLiteral("free"), 1);
  for (const char* heading : {"BINGO CARD", "REACH!", "BINGO!"}) {
    ExpectCaptionInside(Label("Label1"), QString::fromLatin1(heading), 0);
  }
  const char* const stripes[] = {"Label2", "Label3", "Label4", "Label5", "Label6"};
  for (const char* stripe : stripes) {
    qt::LabelControl& label = Label(stripe);
    ExpectCaptionInside(label, label.CaptionText(), 0);
  }
}

// Past the narrowest stretch the size falls: five digits in a cell still fit it whole.
TEST_F(FontSetTest, TooWideForAnyStretchTheSizeFalls) {
  qt::LabelControl& cell = Label("Label7(1)");
  const QStringList captions{QStringLiteral("88888")};
  const QFont fitted = qt::FitCaptions(cell.font(), captions, {53, 53, Alignment::Centre});
  EXPECT_LT(fitted.pixelSize(), cell.font().pixelSize());
  EXPECT_TRUE(qt::CaptionsFit(fitted, captions, {53, 53, Alignment::Centre}));
  cell.setFont(fitted);
  for (int border : {0, 1}) ExpectCaptionInside(cell, captions.front(), border);
}

}  // namespace
}  // namespace quorvel

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  for (const quorvel::FontSet& set : quorvel::FontSets()) {
    if (argc == 3 && std::string(argv[1]) == set.name) quorvel::ChosenSet() = &set;
  }
  QTemporaryDir dir;
  if (quorvel::ChosenSet() == nullptr || !dir.isValid() || !quorvel::WriteFontConfig(*quorvel::ChosenSet(), dir)) {
    std::fputs("usage: font_sets_test SET SCALE (SET: dejavu_core, urw_base35, liberation2, stand_ins, urw_only, "
               "dejavu_serif_only)\n",
               stderr);
    return 2;
  }
  quorvel::testing::UseOnlyTheFontsOf(dir);
  qputenv("QT_SCALE_FACTOR", argv[2]);
  qunsetenv("QT_SCREEN_SCALE_FACTORS");
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
