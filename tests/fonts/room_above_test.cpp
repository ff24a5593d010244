// A face that starts its line at its capitals' top (one that asks for its typographic metrics,
// where the ascender is the cap height, as Liberation Sans Narrow 1.07.6 does) would put the
// numbers and "free" against the top of their squares' sunken edge: the window passes it over
// for the next stand-in that leaves room above. The face is URW's Nimbus Sans Narrow Bold with
// that one flag set, beside fonts-dejavu-core.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/support/only_these_fonts.h"
#include "card/seed_sequence_source.h"
#include "midend/form1.h"
#include "front_ends/qt/platform_front_end.h"
#include "front_ends/qt/caption_fit.h"
#include "tests/support/qt_widgets.h"
#include "front_ends/qt/label_control.h"

namespace quorvel {
namespace {

const char* const kCapitalTopFace = "/usr/share/fonts/opentype/urw-base35/NimbusSansNarrow-Bold.otf";
const char* const kDejaVuCore[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf"};

quint16 BigEndian16(const QByteArray& data, qsizetype at) {
  return static_cast<quint16>((static_cast<quint8>(data[at]) << 8) | static_cast<quint8>(data[at + 1]));
}

// The font with USE_TYPO_METRICS (bit 7 of the OS/2 table's fsSelection) set; empty if it has
// no OS/2 table. Font readers do not check table sums.
QByteArray WithTypoMetrics(QByteArray font) {
  const int tables = BigEndian16(font, 4);
  for (int i = 0; i < tables; ++i) {
    const qsizetype entry = 12 + 16 * qsizetype{i};
    if (font.mid(entry, 4) != "OS/2") continue;
    const qsizetype os2 = (qsizetype{BigEndian16(font, entry + 8)} << 16) | BigEndian16(font, entry + 10);
    font[os2 + 63] = static_cast<char>(font[os2 + 63] | 0x80);
    return font;
  }
  return {};
}

// A fontconfig file offering the flagged face and DejaVu core only, with Debian's own rules.
bool WriteFontSet(const QTemporaryDir& dir) {
  const QString fonts = dir.filePath(QStringLiteral("fonts"));
  QDir().mkpath(fonts);
  QFile original(QString::fromLatin1(kCapitalTopFace));
  if (!original.open(QIODevice::ReadOnly)) return false;
  const QByteArray flagged = WithTypoMetrics(original.readAll());
  QFile copy(QDir(fonts).filePath(QStringLiteral("NimbusSansNarrow-Bold.otf")));
  if (flagged.isEmpty() || !copy.open(QIODevice::WriteOnly) || copy.write(flagged) != flagged.size()) return false;
  for (const char* file : kDejaVuCore) {
    const QString path = QString::fromLatin1(file);
    if (!QFile::link(path, QDir(fonts).filePath(QFileInfo(path).fileName()))) return false;
  }
  const QString body = QStringLiteral(
                           "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                           "<fontconfig>\n  <dir>%1</dir>\n  <cachedir>%2</cachedir>\n"
                           "  <include ignore_missing=\"yes\">/etc/fonts/conf.d</include>\n</fontconfig>\n")
                           .arg(fonts, dir.filePath(QStringLiteral("cache")));
  QFile file(dir.filePath(QStringLiteral("fonts.conf")));
  return file.open(QIODevice::WriteOnly) && file.write(body.toUtf8()) == body.toUtf8().size();
}

qt::LabelControl* LabelNamed(Form1& form, const QString& name) {
  for (QObject* child : WidgetOf(form).children()) {
    auto* label = dynamic_cast<qt::LabelControl*>(child);
    if (label != nullptr && label->objectName() == name) return label;
  }
  return nullptr;
}

// The top row of the caption's ink in the label with its sunken edge, in device pixels.
int InkTop(qt::LabelControl& label, const QString& caption) {
  ModelOf(label).SetBorderStyle(1);
  ModelOf(label).SetCaption(std::string());
  const QImage without = label.grab().toImage();
  ModelOf(label).SetCaption(caption.toStdString());
  const QImage with = label.grab().toImage();
  for (int y = 0; y < with.height(); ++y) {
    for (int x = 0; x < with.width(); ++x) {
      if (with.pixel(x, y) != without.pixel(x, y)) return y;
    }
  }
  return with.height();
}

TEST(RoomAboveTest, TheFlaggedFaceStartsItsLineAtItsCapitals) {
  QFont face;
  face.setFamilies({QStringLiteral("Nimbus Sans Narrow")});
  face.setWeight(QFont::Bold);
  face.setPixelSize(48);
  ASSERT_EQ(QRawFont::fromFont(face).familyName(), QStringLiteral("Nimbus Sans Narrow"));
  EXPECT_FALSE(qt::ClearOfTheTop(face, {QStringLiteral("75")}));
}

TEST(RoomAboveTest, NumbersAndFreeKeepRoomBelowTheEdge) {
  SeedSequenceSource source(12);
  qt::PlatformFrontEnd frontEnd;
  Form1 form(source, frontEnd);
  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&WidgetOf(form)));
  qt::LabelControl* cell = LabelNamed(form, QStringLiteral("Label7(1)"));
  qt::LabelControl* free = LabelNamed(form, QStringLiteral("Label8"));
  ASSERT_NE(cell, nullptr);
  ASSERT_NE(free, nullptr);
  for (qt::LabelControl* label : {cell, free}) {
    const std::string name = label->objectName().toStdString();
    const std::string face = QRawFont::fromFont(label->font()).familyName().toStdString();
    std::printf("%-10s %s, %d px\n", name.c_str(), face.c_str(), label->font().pixelSize());
    EXPECT_NE(face, "Nimbus Sans Narrow") << name << " kept the face without room above";
  }
  const auto expectRoom = [](qt::LabelControl& label, const QString& caption) {
    const int clear = qRound((label.TextRect().top() + kCaptionClearance) * label.devicePixelRatioF());
    EXPECT_GE(InkTop(label, caption), clear) << label.objectName().toStdString() << " \"" << caption.toStdString()
                                             << "\" comes too near the top of its edge";
  };
  for (int number = 1; number <= 75; ++number) expectRoom(*cell, QString::number(number));
  expectRoom(*free, QStringLiteral("free"));
}

}  // namespace
}  // namespace quorvel

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QTemporaryDir dir;
  if (!dir.isValid() || !quorvel::WriteFontSet(dir)) {
    std::fputs("room_above_test: cannot make the font set\n", stderr);
    return 1;
  }
  quorvel::testing::UseOnlyTheFontsOf(dir);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
