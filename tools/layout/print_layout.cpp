// Prints the card window's design as the tests outside C++ need it, as JSON: the window, every
// control front to back with its rectangle in pixels at one resolution, the keyboard focus's
// mark, the colours the page stands in for, the looks the game gives the cells and the heading, and the game's rules (which cell is where, which numbers
// each column holds, the lines and what a line needs).
// Usage: quorvel_layout [--dpi DPI] [--output FILE]   (96 dpi and standard output unless given)
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "card/card_types.h"
#include "card/line_evaluation.h"
#include "card/line_table.h"
#include "midend/accessibility.h"
#include "midend/captions.h"
#include "midend/design_table.h"
#include "midend/focus_mark.h"
#include "midend/looks.h"
#include "midend/twips.h"
#include "front_ends/web/page_colours.h"

namespace quorvel {
namespace {

// JSON values as text.
std::string String(std::string_view text) {
  std::ostringstream out;
  out << '"';
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out << '\\' << c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      // Six characters and the terminating null need seven bytes. The test above goes through
      // unsigned char because, where char is signed, bytes from 0x80 up would be negative and be
      // taken for control characters.
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
      out << escaped;
    } else {
      out << c;
    }
  }
  out << '"';
  return out.str();
}

template <typename Number>
std::string Num(Number value) {
  // Goes by the stream's default format, which keeps six significant digits of a floating-point
  // value: 9.75 points are written as 9.75.
  std::ostringstream out;
  out << value;
  return out.str();
}

// Num would write a bool as 1 or 0, which JSON reads as a number.
std::string Bool(bool value) { return value ? "true" : "false"; }

// An array or object, written on one line, or one entry a line when `indent` is given.
class Builder {
 public:
  // `indent` is the column the entries start at, and the closing bracket stands two columns to its
  // left, so it must be 0 or at least 2. A nested builder is given its own depth, as its text is
  // inserted unchanged.
  Builder(char open, char close, int indent) : open_(open), close_(close), indent_(indent) {}
  std::string Text() const {
    // With indent 0 the margin is one space, giving [1, 2]. With indent 4 it is a line break and
    // four spaces, put before every entry, the first included, and the closing bracket follows on
    // its own line after two spaces.
    std::string margin(1, indent_ > 0 ? '\n' : ' ');
    margin.append(static_cast<std::size_t>(indent_), ' ');
    std::string text(1, open_);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      if (i > 0) text += ',';
      if (indent_ > 0 || i > 0) text += margin;
      text += entries_[i];
    }
    if (indent_ > 0) {
      text += '\n';
      text.append(static_cast<std::size_t>(indent_ - 2), ' ');
    }
    text += close_;
    return text;
  }

 protected:
  // Finished JSON texts in the order they were added; Text only joins them and neither escapes nor
  // checks them.
  std::vector<std::string> entries_;

 private:
  char open_;
  char close_;
  int indent_;
};

// Keys appear in the order of the Add calls, and a key added twice is written twice. Add returns
// the object itself so that calls can be chained on a temporary; Text at the end of the chain
// copies the result out before the temporary dies.
class Object : public Builder {
 public:
  explicit Object(int indent = 0) : Builder('{', '}', indent) {}
  Object& Add(std::string_view key, const std::string& value) {
    // Only the key is escaped here. The value must already be JSON, so plain text has to go
    // through String first.
    std::string entry = String(key);
    entry += ": ";
    entry += value;
    entries_.push_back(std::move(entry));
    return *this;
  }
};

// Like Object, but without keys: each value must already be JSON, and its position is the order of
// the Add calls.
class Array : public Builder {
 public:
  explicit Array(int indent = 0) : Builder('[', ']', indent) {}
  Array& Add(std::string value) {
    entries_.push_back(std::move(value));
    return *this;
  }
};

// The components are made int because a stream writes an 8-bit character type as a character, not
// as digits.
std::string Json(Rgb c) { return Array().Add(Num(int{c.red})).Add(Num(int{c.green})).Add(Num(int{c.blue})).Text(); }

// A fixed colour as [red, green, blue]; a desktop colour by its name.
std::string Json(Colour c) {
  // Desktop colours leave by name, since their value depends on the desktop; a fixed one breaks
  // out to the overload for Rgb. With no default label, a compiler can warn of a kind that has no
  // case.
  switch (c.kind) {
    case Colour::Kind::ButtonFace: return String("ButtonFace");
    case Colour::Kind::ButtonText: return String("ButtonText");
    case Colour::Kind::ButtonShadow: return String("ButtonShadow");
    case Colour::Kind::ButtonDarkShadow: return String("ButtonDarkShadow");
    case Colour::Kind::ButtonHighlight: return String("ButtonHighlight");
    case Colour::Kind::ButtonLight: return String("ButtonLight");
    case Colour::Kind::Fixed: break;
  }
  return Json(c.rgb);
}

std::string Json(const PixelRect& r) {
  return Object()
      .Add("left", Num(r.left))
      .Add("top", Num(r.top))
      .Add("right", Num(r.right))
      .Add("bottom", Num(r.bottom))
      .Add("width", Num(r.Width()))
      .Add("height", Num(r.Height()))
      .Text();
}

std::string_view RoleName(ControlRole role) {
  // The question mark after the switch is reached only by a value outside the listed roles; the
  // two functions below work the same way.
  switch (role) {
    case ControlRole::Heading: return "heading";
    case ControlRole::Stripe: return "stripe";
    case ControlRole::Cell: return "cell";
    case ControlRole::HiddenCentre: return "hidden centre";
    case ControlRole::FreeSquare: return "free square";
    case ControlRole::CreditLine: return "credit line";
    case ControlRole::Reset: return "reset";
  }
  return "?";
}

std::string_view AccessibleRoleName(AccessibleRole role) {
  switch (role) {
    case AccessibleRole::CheckBox: return "check box";
    case AccessibleRole::StaticText: return "static text";
    case AccessibleRole::PushButton: return "push button";
  }
  return "?";
}

std::string_view LineKindName(LineKind kind) {
  switch (kind) {
    case LineKind::Column: return "column";
    case LineKind::Row: return "row";
    case LineKind::Diagonal: return "diagonal";
  }
  return "?";
}

std::string Control(const ControlDesign& d, int dpi) {
  // The caption box, the pixel rectangle and the font's pixel size follow `dpi`. The twips and
  // points are the design's own and come out the same at every resolution.
  const CaptionBox box = CaptionBoxOf(d, dpi);
  return Object()
      .Add("name", String(d.name))
      .Add("index", Num(d.index))
      .Add("role", String(RoleName(d.role)))
      .Add("rect", Json(ToPixels(d.rect, dpi)))
      .Add("twips", Object()
                        .Add("left", Num(d.rect.left))
                        .Add("top", Num(d.rect.top))
                        .Add("width", Num(d.rect.width))
                        .Add("height", Num(d.rect.height))
                        .Text())
      .Add("caption", String(d.caption))
      .Add("back", Json(d.back))
      .Add("fore", Json(d.fore))
      .Add("border", Num(d.border))
      .Add("alignment", String(d.alignment == Alignment::Centre ? "centre" : "left"))
      .Add("font", Object()
                       .Add("family", String(d.font.family))
                       .Add("points", Num(d.font.points))
                       .Add("weight", Num(d.font.weight))
                       .Add("pixels", Num(PointsToPixels(d.font.points, dpi)))
                       .Text())
      .Add("visible", Bool(d.visible))
      .Add("caption_box", Object().Add("width", Num(box.width)).Add("height", Num(box.height)).Text())
      .Add("fitted", Bool(FitsItsCaptions(d)))
      .Add("accessible", Object()
                             .Add("role", String(AccessibleRoleName(AccessibleRoleOf(d.role))))
                             .Add("shown", Bool(ShownToScreenReaders(d)))
                             .Text())
      .Text();
}

std::string Looks() {
  // Both helpers write a look on one line, so that each takes one line of the indented objects
  // below.
  const auto cell = [](const CellLook& look) {
    return Object().Add("back", Json(look.back)).Add("border", Num(look.border)).Add("fore", Json(look.fore)).Text();
  };
  const auto heading = [](const HeadingLook& look) {
    return Object().Add("caption", String(look.caption)).Add("back", Json(look.back)).Text();
  };
  // Entries of this object start at column 4 because it is itself an entry of the object Layout
  // builds at 2; the headings lie one level deeper, at 6.
  return Object(4)
      .Add("unmarked", cell(kUnmarkedLook))
      .Add("marked", cell(kMarkedLook))
      .Add("headings", Object(6)
                           .Add("fresh", heading(kFreshCardHeading))
                           .Add("reach", heading(kReachHeading))
                           .Add("bingo", heading(kBingoHeading))
                           .Text())
      .Text();
}

std::string Rules() {
  // Cells are listed column by column, each with the index CellAt gives it, so a reader can look
  // up a position without knowing the numbering.
  Array cells(6);
  for (int column = 1; column <= kColumns; ++column) {
    for (int row = 1; row <= kRows; ++row) {
      cells.Add(Object().Add("index", Num(CellAt(column, row))).Add("column", Num(column)).Add("row", Num(row)).Text());
    }
  }
  Array columns(6);
  for (int column = 1; column <= kColumns; ++column) {
    // The columns take consecutive ranges of kPoolSize numbers. With 15 to a column, column 3 runs
    // from (3 - 1) * 15 + 1 = 31 to 3 * 15 = 45.
    columns.Add(Object()
                    .Add("column", Num(column))
                    .Add("letter", String(ColumnLetter(column)))
                    .Add("low", Num(((column - 1) * kPoolSize) + 1))
                    .Add("high", Num(column * kPoolSize))
                    .Text());
  }
  Array lines(6);
  for (const Line& line : kLines) {
    // Only the first cellCount entries of the line's cells are read; whether the line has the free
    // centre is written as a flag of its own.
    Array lineCells;
    for (int c = 0; c < line.cellCount; ++c) lineCells.Add(Num(line.cells[static_cast<std::size_t>(c)]));
    lines.Add(Object()
                  .Add("kind", String(LineKindName(line.kind)))
                  .Add("number", Num(line.number))
                  .Add("cells", lineCells.Text())
                  .Add("free_centre", Bool(line.freeCentre))
                  .Text());
  }
  return Object(4)
      .Add("columns", Num(kColumns))
      .Add("rows", Num(kRows))
      .Add("letters", String(kColumnLetters))
      .Add("centre", Num(kCentreCell))
      .Add("reach", Num(kReachCount))
      .Add("bingo", Num(kBingoCount))
      .Add("cells", cells.Text())
      .Add("column_numbers", columns.Text())
      .Add("lines", lines.Text())
      .Text();
}

std::string Layout(int dpi) {
  Array controls(4);
  // The table's order must be kept: the position in this array is the only thing in the output
  // that tells which control lies in front of another.
  for (const ControlDesign& design : kForm1Controls) controls.Add(Control(design, dpi));
  // Window sizes are converted from twips, so 300 twips give 20 pixels at 96 dpi and 40 at 192.
  // The focus mark's inset is found by asking for the mark of a rectangle whose left edge is 0:
  // the left edge of the answer is then the inset itself.
  return Object(2)
             .Add("dpi", Num(dpi))
             .Add("window", Object()
                                .Add("name", String(kForm1Design.name))
                                .Add("title", String(kForm1Design.title))
                                .Add("width", Num(TwipsToPixels(kForm1Design.clientWidth, dpi)))
                                .Add("height", Num(TwipsToPixels(kForm1Design.clientHeight, dpi)))
                                .Add("back", Json(kForm1Design.back))
                                .Add("fore", Json(kForm1Design.fore))
                                .Text())
             .Add("edge_width", Num(kEdgeWidth))
             .Add("focus_mark", Object()
                                    .Add("colour", Json(kFocusMarkColour))
                                    .Add("width", Num(kFocusMarkWidth))
                                    .Add("inset", Num(FocusMarkRect(PixelRect{0, 0, 1, 1}).left))
                                    .Text())
             // The desktop colours the page stands in for, where the browser has none.
             .Add("page_colours", Object()
                                      .Add("edge", Object()
                                                       .Add("shadow", Json(web::kPageEdgeColours.shadow))
                                                       .Add("dark_shadow", Json(web::kPageEdgeColours.darkShadow))
                                                       .Add("highlight", Json(web::kPageEdgeColours.highlight))
                                                       .Add("light", Json(web::kPageEdgeColours.light))
                                                       .Text())
                                      .Add("button_face", Json(web::kPageButtonFace))
                                      .Add("button_text", Json(web::kPageButtonText))
                                      .Text())
             .Add("controls", controls.Text())
             .Add("looks", Looks())
             .Add("rules", Rules())
             .Text();
}

// Returns the status for main to end with: 2 for a wrong command line, as against 1 for output
// that could not be written.
int Usage() {
  std::fputs("usage: quorvel_layout [--dpi DPI] [--output FILE]\n", stderr);
  return 2;
}

}  // namespace
}  // namespace quorvel

int main(int argc, char** argv) {
  int dpi = 96;
  const char* output = nullptr;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // An option given last, without a value, fails this test and falls through to the usage
    // message. When an option is repeated, the last value counts.
    if (arg == "--dpi" && i + 1 < argc) {
      char* end = nullptr;
      const long value = std::strtol(argv[++i], &end, 10);
      // `end` must have reached the end of the argument, so 96x is refused. An empty argument
      // reads as 0 and an overflowing one as the limit of long, and both fall outside 24 to 960;
      // the range also makes the cast to int lossless.
      if (*end != '\0' || value < 24 || value > 960) return quorvel::Usage();
      dpi = static_cast<int>(value);
    } else if (arg == "--output" && i + 1 < argc) {
      output = argv[++i];
    } else {
      return quorvel::Usage();
    }
  }
  // The whole text is built before the output file is opened, as opening it empties a file already
  // there.
  const std::string layout = quorvel::Layout(dpi);
  if (output == nullptr) {
    std::cout << layout << '\n';
    // Flushing here brings a failed write to light while it can still change the exit status.
    return std::cout.flush() ? 0 : 1;
  }
  std::ofstream file(output);
  file << layout << '\n';
  // Closing writes out what is still buffered, so the check has to come after it. A failed open or
  // write leaves the stream in a failed state too, and the one test below covers all three.
  file.close();
  if (!file) {
    std::fprintf(stderr, "quorvel_layout: cannot write %s\n", output);
    return 1;
  }
  return 0;
}
