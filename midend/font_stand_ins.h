#pragma once

#include <span>
#include <string_view>

namespace quorvel {

// A face to ask for: a family name, or a face's full name that serves only from `minWeight`
// on (where a toolkit picks faces by full name; elsewhere no family bears it).
struct StandInFace {
  std::string_view name;
  int minWeight = 0;
};

// A design family and the faces to draw it in, the family first, then its stand-ins, best first.
struct StandIns {
  std::string_view family;
  std::span<const StandInFace> faces;
  bool heavy;  // the family has a heavy face only, so its stand-ins are drawn bold
};

// The stand-ins of a design family, or nullptr for a family that has none.
const StandIns* StandInsFor(std::string_view family);

}  // namespace quorvel
