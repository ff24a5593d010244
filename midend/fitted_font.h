#pragma once

#include <string>

namespace quorvel {

// The face a label's captions are drawn in: a face's name as the front end's toolkit knows it,
// the weight to draw it at and its stretch (100 for the face's own width, less to narrow it).
// `installed` is false where no face of the design family or its stand-ins is installed: the
// front end then draws the design family by name, as its toolkit substitutes it.
struct FaceChoice {
  std::string name;
  int weight = 400;
  int stretch = 100;
  bool installed = true;
  friend bool operator==(const FaceChoice&, const FaceChoice&) = default;
};

// A label's font, as the card window decides it: the face and its size in pixels.
struct FittedFont {
  FaceChoice face;
  int pixelSize = 0;
  friend bool operator==(const FittedFont&, const FittedFont&) = default;
};

}  // namespace quorvel
