#include "midend/font_stand_ins.h"

#include <array>

namespace quorvel {
namespace {

// A missing family must never fall back to a symbol font: fontconfig maps a missing "Impact"
// to its "fantasy" alias, a dingbat font on Debian, and Wine maps every missing family to one
// sans face. So each family is asked for with a list of ordinary text faces: condensed heavy
// sans faces first for "Impact", then the plain sans faces that the cells narrow to fit. Each
// list holds a URW face (with only URW's fonts and no aliases, fontconfig's own pick would be
// that same dingbat font), a Liberation 2 one (with only those, fontconfig's pick for the whole
// list is Liberation Mono), and ends in a face that every Windows has. URW Bookman's Demi face
// is named: asked for by family at 600, Wine emboldens the Light face instead.
constexpr std::array<StandInFace, 10> kImpact{{{"Impact"}, {"Liberation Sans Narrow"}, {"Roboto Condensed"},
                                               {"Open Sans Condensed"}, {"Nimbus Sans Narrow"},
                                               {"DejaVu Sans Condensed"}, {"Arial Narrow"}, {"DejaVu Sans"},
                                               {"Liberation Sans"}, {"Arial"}}};
constexpr std::array<StandInFace, 5> kTahoma{{{"Tahoma"}, {"DejaVu Sans"}, {"Liberation Sans"}, {"Nimbus Sans"}, {"Arial"}}};
constexpr std::array<StandInFace, 7> kBookman{{{"Bookman Old Style"}, {"URWBookman-Demi", 600}, {"URW Bookman"},
                                               {"URW Bookman L"}, {"DejaVu Serif"}, {"Liberation Serif"},
                                               {"Georgia"}}};

constexpr std::array<StandIns, 3> kStandIns{{
    {"Impact", kImpact, true},
    {"Tahoma", kTahoma, false},
    {"Bookman Old Style", kBookman, false},
}};

}  // namespace

const StandIns* StandInsFor(std::string_view family) {
  for (const StandIns& entry : kStandIns) {
    if (entry.family == family) return &entry;
  }
  return nullptr;
}

}  // namespace quorvel
