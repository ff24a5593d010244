/*
 * Lists the captions a label can show, works out the box they must fit, and judges one measured
 * caption against that box. The lists of numbers and headings are built once and copied out.
 */
#include "midend/captions.h"

#include <cmath>

#include "card/card_types.h"
#include "midend/decimal_text.h"
#include "midend/looks.h"
#include "midend/twips.h"

namespace quorvel {
namespace {

constexpr int kHighestNumber = kColumns * kPoolSize;

}  // namespace

std::vector<std::string> CaptionsShownBy(const ControlDesign& design) {
  static const std::vector<std::string> numbers = [] {
    std::vector<std::string> all;
    for (int number = 1; number <= kHighestNumber; ++number) all.push_back(DecimalText(number));
    return all;
  }();
  static const std::vector<std::string> headings{std::string(kFreshCardHeading.caption),
                                                 std::string(kReachHeading.caption),
                                                 std::string(kBingoHeading.caption)};
  if (IsCellElement(design.role)) return numbers;
  if (design.role == ControlRole::Heading) return headings;
  return {std::string(design.caption)};
}

CaptionBox CaptionBoxOf(const ControlDesign& design, int dpi) {
  const int border = IsCellElement(design.role) ? 1 : design.border;
  const PixelRect area = CaptionArea(ToPixels(design.rect, dpi), border);
  return {area.Width(), area.Height(), design.alignment};
}

bool CaptionFits(const CaptionBox& box, std::string_view caption, const CaptionExtent& extent, double slack) {
  const double width = box.width;
  // It would wrap at the space, so it fails even where its ink alone would fit.
  if (extent.advance > width && caption.find(' ') != std::string_view::npos) return false;
  // Negative when the caption is wider than the box: width 40 and advance 44 give -2, so ink from
  // 5 to 39 lands at 3 to 37 and still fits with a slack of 0.25.
  const double origin = box.alignment == Alignment::Centre ? (width - extent.advance) / 2 : 0;
  // Slack and rounding both push the ink outwards to whole pixels. The top is not tested here;
  // ClearOfTheTop judges it.
  return std::floor(origin + extent.inkLeft - slack) >= kCaptionClearance &&
         std::ceil(origin + extent.inkRight + slack) <= width - kCaptionClearance &&
         std::ceil(extent.inkBottom) <= box.height - kCaptionClearance;
}

bool FitsItsCaptions(const ControlDesign& design) {
  return IsLabel(design.role) && design.visible && !design.font.family.empty();
}

}  // namespace quorvel
