#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "midend/colour.h"

namespace quorvel {

// A rectangle of the client area in twips (1/1440 inch; 15 twips are a pixel at 96 dpi).
struct TwipsRect {
  int left;
  int top;
  int width;
  int height;
};

// What a control is to the card window. Every rule that treats one control apart from the
// others asks this, never the control's name, caption or index.
enum class ControlRole {
  Heading,       // the label that shows the card's state ("BINGO CARD", "REACH!", "BINGO!")
  Stripe,        // a column's coloured stripe, lettered B, I, N, G or O
  Cell,          // a number cell, marked and unmarked by clicks
  HiddenCentre,  // the centre element of the cells, never shown: it carries the free mark
  FreeSquare,    // the "free" square over the centre of the grid
  CreditLine,    // the one-line credit at the bottom
  Reset,         // the RESET button, the one push button
};

// The columns' letters, B to O: the stripes' captions and the first word of a number's name.
inline constexpr std::string_view kColumnLetters = "BINGO";
// Column 1..5's letter.
constexpr std::string_view ColumnLetter(int column) { return kColumnLetters.substr(static_cast<std::size_t>(column - 1), 1); }

// A label, or the push button.
constexpr bool IsLabel(ControlRole role) { return role != ControlRole::Reset; }
// An element of the number cells' group, the hidden centre among them.
constexpr bool IsCellElement(ControlRole role) { return role == ControlRole::Cell || role == ControlRole::HiddenCentre; }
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
  ControlRole role;
  std::string_view name;  // the designer's name, Label7 for every cell element
  int index;              // 1..25 for the cell elements (their CellIndex), 0 otherwise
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

// The one control of `role` that the table has exactly once (the heading, the free square, the
// credit line, RESET).
const ControlDesign& OnlyControlOf(ControlRole role);

}  // namespace quorvel
