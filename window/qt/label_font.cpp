#include "window/qt/label_font.h"

#include <deque>

#include "card/card_types.h"
#include "window/looks.h"
#include "window/qt/fonts.h"
#include "window/qt/qt_values.h"
#include "window/twips.h"

namespace quorvel {
namespace {

constexpr int kEdgeWidth = 2;  // the sunken edge a label draws inside its rectangle
constexpr int kHighestNumber = kColumns * kPoolSize;

bool IsNumberCell(const ControlDesign& design) { return design.name == "Label7"; }
bool IsHeading(const ControlDesign& design) { return design.name == "Label1"; }

struct Decision {
  FontDesign font;
  CaptionBox box;
  QStringList captions;
  QFont fitted;
};

// The stand-in, or where its line starts at the top of the captions' ink (a face that lines
// its text up by its capitals), the first of the other faces it could be drawn in that leaves
// room above them. With no such face, the stand-in all the same.
QFont FaceWithRoomAbove(const ControlDesign& design, const QStringList& captions) {
  const QFont& standIn = FontFor(design.font);
  if (ClearOfTheTop(standIn, captions)) return standIn;
  for (const QString& family : InstalledFacesFor(design.font)) {
    QFont face = standIn;
    face.setFamilies({family});
    if (ClearOfTheTop(face, captions)) return face;
  }
  return standIn;
}

}  // namespace

QStringList CaptionsShownBy(const ControlDesign& design) {
  if (IsNumberCell(design)) {
    static const QStringList numbers = [] {
      QStringList all;
      for (int number = 1; number <= kHighestNumber; ++number) all << QString::number(number);
      return all;
    }();
    return numbers;
  }
  if (IsHeading(design)) {
    return {ToQString(kFreshCardHeading.caption), ToQString(kReachHeading.caption), ToQString(kBingoHeading.caption)};
  }
  return {ToQString(design.caption)};
}

CaptionBox CaptionBoxOf(const ControlDesign& design) {
  const int inset = design.border == 1 || IsNumberCell(design) ? kEdgeWidth : 0;
  const QSize size(TwipsToPixels(design.rect.width) - (2 * inset), TwipsToPixels(design.rect.height) - (2 * inset));
  return {size, design.alignment == Alignment::Centre ? Qt::AlignHCenter : Qt::AlignLeft};
}

const QFont& ControlFont(const ControlDesign& design) {
  const QFont& standIn = FontFor(design.font);
  // The credit line keeps the desktop font and wraps and cuts as it must.
  if (design.kind != ControlKind::Label || !design.visible || design.font.family.empty()) return standIn;

  static std::deque<Decision> decisions;  // stable references
  const CaptionBox box = CaptionBoxOf(design);
  const QStringList captions = CaptionsShownBy(design);
  for (const Decision& decision : decisions) {
    if (decision.font == design.font && decision.box.size == box.size &&
        decision.box.alignment == box.alignment && decision.captions == captions) {
      return decision.fitted;
    }
  }
  const QFont fitted = FitCaptions(FaceWithRoomAbove(design, captions), captions, box);
  return decisions.emplace_back(Decision{design.font, box, captions, fitted}).fitted;
}

}  // namespace quorvel
