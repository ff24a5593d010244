#include "front_ends/qt/fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QSet>
#include <QStringList>
#include <deque>
#include <utility>

#include "midend/font_stand_ins.h"
#include "front_ends/qt/qt_values.h"
#include "midend/twips.h"

namespace quorvel::qt {
namespace {

// The system's families, case-folded, without the " [foundry]" Qt adds to a name that two
// foundries share. Read once: the first paint loads the font database anyway.
const QSet<QString>& InstalledFamilies() {
  static const QSet<QString> installed = [] {
    QSet<QString> names;
    for (QString family : QFontDatabase::families()) {
      const qsizetype foundry = family.indexOf(QLatin1String(" ["));
      if (foundry >= 0) family.truncate(foundry);
      names.insert(family.toCaseFolded());
    }
    return names;
  }();
  return installed;
}

// The first of `families` the system has, alone: a list headed by a missing family costs
// a fontconfig fallback search at the first paint. With none installed, the whole list.
QStringList FirstInstalled(const QStringList& families) {
  for (const QString& family : families) {
    if (InstalledFamilies().contains(family.toCaseFolded())) return {family};
  }
  return families;
}

// The family, then its stand-ins (font_stand_ins.h), best first.
QStringList Families(const FontDesign& design) {
  const StandIns* standIns = StandInsFor(design.family);
  if (standIns == nullptr) return {ToQString(design.family)};
  QStringList families;
  for (const StandInFace& face : standIns->faces) families << ToQString(face.name);
  return families;
}

QFont Build(const FontDesign& design) {
  if (design.family.empty()) return QApplication::font();
  QFont font;
  int weight = design.weight;
  font.setFamilies({ToQString(design.family)});
  if (const StandIns* standIns = StandInsFor(design.family)) {
    font.setFamilies(FirstInstalled(Families(design)));
    if (standIns->heavy) weight = QFont::Bold;
  }
  font.setPixelSize(PointsToPixels(design.points));
  font.setWeight(static_cast<QFont::Weight>(weight));
  return font;
}

}  // namespace

bool HasFamily(const QString& family) { return InstalledFamilies().contains(family.toCaseFolded()); }

const QFont& FontFor(const FontDesign& design) {
  static std::deque<std::pair<FontDesign, QFont>> cache;  // stable references
  for (const auto& [key, font] : cache) {
    if (key == design) return font;
  }
  return cache.emplace_back(design, Build(design)).second;
}

}  // namespace quorvel::qt
