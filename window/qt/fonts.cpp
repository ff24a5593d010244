#include "window/qt/fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QSet>
#include <QStringList>
#include <array>
#include <deque>
#include <utility>

#include "window/qt/qt_values.h"
#include "window/twips.h"

namespace quorvel {
namespace {

struct StandIns {
  std::string_view family;
  QStringList families;  // the family first, then its stand-ins, best first
  bool heavy;            // the family has a heavy face only, so its stand-ins are drawn bold
};

// Fontconfig maps a missing "Impact" to its "fantasy" alias, a dingbat font on Debian,
// so every family is asked for with a list of ordinary text faces: condensed heavy sans
// faces first for "Impact", then the plain sans faces that the cells narrow to fit. Each
// list holds a URW face (with only URW's fonts and no aliases, fontconfig's own pick would
// be that same dingbat font) and a Liberation 2 one (with only those, fontconfig's pick
// for the whole list is Liberation Mono).
const std::array<StandIns, 3>& StandInTable() {
  static const std::array<StandIns, 3> table{{
      {"Impact",
       {"Impact", "Liberation Sans Narrow", "Roboto Condensed", "Open Sans Condensed",
        "Nimbus Sans Narrow", "DejaVu Sans Condensed", "DejaVu Sans", "Liberation Sans"},
       true},
      {"Tahoma", {"Tahoma", "DejaVu Sans", "Liberation Sans", "Nimbus Sans"}, false},
      {"Bookman Old Style",
       {"Bookman Old Style", "URW Bookman", "URW Bookman L", "DejaVu Serif", "Liberation Serif"},
       false},
  }};
  return table;
}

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

QFont Build(const FontDesign& design) {
  if (design.family.empty()) return QApplication::font();
  QFont font;
  int weight = design.weight;
  font.setFamilies({ToQString(design.family)});
  for (const StandIns& entry : StandInTable()) {
    if (entry.family == design.family) {
      font.setFamilies(FirstInstalled(entry.families));
      if (entry.heavy) weight = QFont::Bold;
    }
  }
  font.setPixelSize(PointsToPixels(design.points));
  font.setWeight(static_cast<QFont::Weight>(weight));
  return font;
}

}  // namespace

QStringList InstalledFacesFor(const FontDesign& design) {
  QStringList families{ToQString(design.family)};
  for (const StandIns& entry : StandInTable()) {
    if (entry.family == design.family) families = entry.families;
  }
  QStringList installed;
  for (const QString& family : families) {
    if (InstalledFamilies().contains(family.toCaseFolded())) installed << family;
  }
  return installed;
}

const QFont& FontFor(const FontDesign& design) {
  static std::deque<std::pair<FontDesign, QFont>> cache;  // stable references
  for (const auto& [key, font] : cache) {
    if (key == design) return font;
  }
  return cache.emplace_back(design, Build(design)).second;
}

}  // namespace quorvel
