#pragma once

#include <array>
#include <string_view>

#include "window/colour.h"

namespace quorvel {

// A rectangle of the client area in twips (1/1440 inch; 15 twips are a pixel at 96 dpi).
struct TwipsRect {
  int left;
  int top;
  int width;
  int height;
};

enum class ControlKind { Button, Label };
enum class Alignment { Left, Centre };

// A font by family, size in points and weight (400 normal, 600 semi-bold, 700 bold);
// an empty family is the toolkit's default user-interface font.
struct FontDesign {
  std::string_view family;
  double points;
  int weight;
  friend constexpr bool operator==(const FontDesign&, const FontDesign&) = default;
};

inline constexpr FontDesign kDefaultUiFont{"", 0, 400};

// One control as it stands at design time.
struct ControlDesign {
  ControlKind kind;
  std::string_view name;
  int index;  // 1..25 for elements of Label7, 0 otherwise
  TwipsRect rect;
  std::string_view caption;
  Colour back;
  Colour fore;
  int border;  // 0 none, 1 single
  Alignment alignment;
  FontDesign font;
  bool visible;
};

// The window itself.
struct FormDesign {
  std::string_view name;
  std::string_view title;
  int clientWidth;   // twips
  int clientHeight;  // twips
  Rgb back;
  Rgb fore;
};

inline constexpr int kControlCount = 34;

extern const FormDesign kForm1Design;

// Every control, front to back: entry 0 lies in front of all others.
extern const std::array<ControlDesign, kControlCount> kForm1Controls;

}  // namespace quorvel
