#pragma once

#include <cstdint>

namespace quorvel {

// A (red, green, blue) colour, each 0..255.
struct Rgb {
  std::uint8_t red;
  std::uint8_t green;
  std::uint8_t blue;
  friend constexpr bool operator==(Rgb, Rgb) = default;
};

// A design colour: fixed, or one of the desktop's colours. The last four are the 3-D edge's
// lines, as a sunken or raised panel draws them.
struct Colour {
  enum class Kind : std::uint8_t { Fixed, ButtonFace, ButtonText, ButtonShadow, ButtonDarkShadow, ButtonHighlight, ButtonLight };
  Kind kind;
  Rgb rgb;

  static constexpr Colour Of(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return {Kind::Fixed, {r, g, b}};
  }
};

inline constexpr Colour kButtonFace{Colour::Kind::ButtonFace, {}};
inline constexpr Colour kButtonText{Colour::Kind::ButtonText, {}};

}  // namespace quorvel
