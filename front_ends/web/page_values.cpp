// A build tool: the page's constants as the design table and the web front end give them, as
// JSON, for the style sheet, the page, its manifest and its start script, which are written from
// templates (fill_page.py) rather than typing them again: the window's title, size in CSS
// pixels and background,
// the sunken edge's width and colours, the keyboard focus's mark, and each shipped face with
// the weight the card asks for it in.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "midend/design_table.h"
#include "midend/focus_mark.h"
#include "midend/twips.h"
#include "front_ends/web/page_colours.h"
#include "front_ends/web/web_fonts.h"

namespace quorvel::web {
namespace {

std::string Json(Rgb c) {
  return "[" + std::to_string(c.red) + ", " + std::to_string(c.green) + ", " + std::to_string(c.blue) + "]";
}

// The design's texts are plain: no quote, backslash or control character to escape.
std::string Json(std::string_view text) {
  for (const char c : text) {
    if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20) {
      std::fprintf(stderr, "page_values: cannot write the text %.*s\n", static_cast<int>(text.size()), text.data());
      std::exit(1);
    }
  }
  return "\"" + std::string(text) + "\"";
}

struct Face {
  std::string_view name;
  int weight;
};

// Each face the shown controls are drawn in, in the table's order, with the one weight the
// card asks for it in; a face asked for at two weights would need two files, which the page
// does not ship.
std::vector<Face> ShownFaces() {
  std::vector<Face> faces;
  for (const ControlDesign& design : kForm1Controls) {
    if (!design.visible) continue;
    const Face face{ShippedFaceFor(design.font), WebFontFor(design.font).weight};
    bool known = false;
    for (const Face& seen : faces) {
      if (seen.name != face.name) continue;
      known = true;
      if (seen.weight != face.weight) {
        std::fprintf(stderr, "page_values: %.*s is asked for at two weights\n", static_cast<int>(face.name.size()),
                     face.name.data());
        std::exit(1);
      }
    }
    if (!known) faces.push_back(face);
  }
  return faces;
}

}  // namespace
}  // namespace quorvel::web

int main() {
  using namespace quorvel;
  using namespace quorvel::web;
  const PixelRect cell{0, 0, 100, 100};
  const PixelRect mark = FocusMarkRect(cell);
  std::string faces;
  for (const Face& face : ShownFaces()) {
    if (!faces.empty()) faces += ", ";
    faces += "{\"face\": " + Json(face.name) + ", \"weight\": " + std::to_string(face.weight) + "}";
  }
  std::printf(
      "{\"title\": %s, \"card\": [%d, %d], \"background\": %s, \"edge_width\": %d,\n"
      " \"edge\": {\"shadow\": %s, \"dark_shadow\": %s, \"highlight\": %s, \"light\": %s},\n"
      " \"button_face\": %s, \"button_text\": %s,\n"
      " \"focus_mark\": {\"colour\": %s, \"width\": %d, \"inset\": %d},\n"
      " \"faces\": [%s]}\n",
      Json(kForm1Design.title).c_str(), TwipsToPixels(kForm1Design.clientWidth), TwipsToPixels(kForm1Design.clientHeight),
      Json(kForm1Design.back).c_str(), kEdgeWidth,
      Json(kPageEdgeColours.shadow).c_str(), Json(kPageEdgeColours.darkShadow).c_str(),
      Json(kPageEdgeColours.highlight).c_str(), Json(kPageEdgeColours.light).c_str(), Json(kPageButtonFace).c_str(),
      Json(kPageButtonText).c_str(), Json(kFocusMarkColour).c_str(), kFocusMarkWidth, mark.left - cell.left,
      faces.c_str());
  return 0;
}
