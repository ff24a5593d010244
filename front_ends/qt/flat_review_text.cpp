/*
 * Measures the accessible name of every caption the design can show, then pads the current name to
 * the longest.
 */
#include "front_ends/qt/flat_review_text.h"

#include <algorithm>

#include "midend/accessibility.h"
#include "midend/captions.h"

namespace quorvel::qt {
namespace {

std::size_t WidestName(const ControlDesign& design) {
  std::size_t widest = 0;
  for (const std::string& caption : CaptionsShownBy(design)) {
    widest = std::max(widest, AccessibleName(design, caption).size());
  }
  return widest;
}

}  // namespace

std::string FlatReviewText(const ResolvedControl& label) {
  std::string text = label.reader.name;
  const std::size_t width = WidestName(*label.design);
  // Sizes count bytes: a name of 3 under a widest of 4 gains one space, and a longer name is never
  // cut.
  if (text.size() < width) text.resize(width, ' ');
  return text;
}

}  // namespace quorvel::qt
