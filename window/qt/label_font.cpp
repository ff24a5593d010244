#include "window/qt/label_font.h"

#include <deque>

#include "window/captions.h"
#include "window/qt/caption_fit.h"
#include "window/qt/fonts.h"
#include "window/qt/qt_values.h"

namespace quorvel {
namespace {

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

QStringList CaptionTexts(const ControlDesign& design) {
  QStringList texts;
  for (const std::string& caption : CaptionsShownBy(design)) texts << ToQString(caption);
  return texts;
}

const QFont& ControlFont(const ControlDesign& design) {
  const QFont& standIn = FontFor(design.font);
  if (!FitsItsCaptions(design)) return standIn;

  static std::deque<Decision> decisions;  // stable references
  const CaptionBox box = CaptionBoxOf(design);
  const QStringList captions = CaptionTexts(design);
  for (const Decision& decision : decisions) {
    if (decision.font == design.font && decision.box == box && decision.captions == captions) return decision.fitted;
  }
  const QFont fitted = FitCaptions(FaceWithRoomAbove(design, captions), captions, box);
  return decisions.emplace_back(Decision{design.font, box, captions, fitted}).fitted;
}

}  // namespace quorvel
