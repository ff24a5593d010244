#include "front_ends/web/web_fonts.h"

#include <array>
#include <cmath>

#include "midend/decimal_text.h"
#include "midend/font_stand_ins.h"
#include "midend/twips.h"

namespace quorvel::web {
namespace {

// The faces the page ships (its style sheet declares them), by the design family they stand in
// for; the default user-interface font is the empty family.
struct ShippedFace {
  std::string_view family;
  std::string_view face;
  std::string_view generic;  // the browser's own kind of face, where neither it nor a stand-in loads
  int weight;                // the one weight the page ships it in
};
constexpr std::array<ShippedFace, 4> kShipped{{
    {"Impact", "Quorvel Numbers", "sans-serif", 700},
    {"Tahoma", "Quorvel Letters", "sans-serif", 700},
    {"Bookman Old Style", "Quorvel Heading", "serif", 600},
    {"", "Quorvel Text", "sans-serif", 400},
}};

// The default user-interface font's size, as the desktop's usual 9-point font shows it.
constexpr double kUiFontPixels = 12;

void AddFamily(std::string& list, std::string_view family) {
  if (!list.empty()) list += ", ";
  list += '"';
  list += family;
  list += '"';
}

const ShippedFace* Shipped(const FontDesign& design) {
  for (const ShippedFace& shipped : kShipped) {
    if (shipped.family == design.family) return &shipped;
  }
  return nullptr;
}

}  // namespace

std::string_view ShippedFaceFor(const FontDesign& design) {
  const ShippedFace* shipped = Shipped(design);
  return shipped != nullptr ? shipped->face : std::string_view{};
}

std::optional<InstalledFace> ShippedFaceNamed(std::string_view family) {
  for (const ShippedFace& shipped : kShipped) {
    if (!family.empty() && shipped.family == family) return InstalledFace{std::string(shipped.face), shipped.weight};
  }
  return std::nullopt;
}

WebFont WebFontOf(const FaceChoice& face, int pixelSize) {
  // A shipped face heads the list of the design family it stands for.
  std::string_view family = face.name;
  for (const ShippedFace& shipped : kShipped) {
    if (shipped.face == face.name) family = shipped.family;
  }
  WebFont font = WebFontFor({family, 0, face.weight});
  font.weight = face.weight;
  font.pixels = pixelSize;
  font.stretch = face.stretch;
  return font;
}

std::string WebFont::Css() const {
  std::string css = DecimalText(weight);
  css += ' ';
  // Whole and quarter pixels print exactly.
  const double quarters = std::round(pixels * 4);
  css += DecimalText(static_cast<int>(quarters) / 4);
  if (const int rest = static_cast<int>(quarters) % 4; rest != 0) css += rest == 2 ? ".5" : rest == 1 ? ".25" : ".75";
  css += "px ";
  css += families;
  return css;
}

WebFont WebFontFor(const FontDesign& design) {
  WebFont font{{}, design.weight, design.family.empty() ? kUiFontPixels : PointsToPixels(design.points)};
  if (const std::string_view face = ShippedFaceFor(design); !face.empty()) AddFamily(font.families, face);
  if (const StandIns* standIns = StandInsFor(design.family)) {
    for (const StandInFace& face : standIns->faces) {
      if (face.minWeight == 0) AddFamily(font.families, face.name);
    }
    if (standIns->heavy) font.weight = 700;
  } else if (!design.family.empty()) {
    AddFamily(font.families, design.family);
  }
  const ShippedFace* shipped = Shipped(design);
  font.families += ", ";
  font.families += shipped != nullptr ? shipped->generic : "sans-serif";
  return font;
}

}  // namespace quorvel::web
