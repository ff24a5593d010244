#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/null_front_end.h"
#include "midend/caption_font.h"
#include "midend/captions.h"
#include "midend/design_table.h"

namespace quorvel {

void PrintTo(const FittedFont& font, std::ostream* os) {
  *os << font.face.name << (font.face.installed ? "" : " (not installed)") << " " << font.face.weight << ", stretch "
      << font.face.stretch << ", " << font.pixelSize << " px";
}

namespace {

using testing::FaceAlias;
using testing::MeasuredFace;
using testing::NullFontMeasure;

// Extents as each toolkit measures them (advance, ink left, ink right, ink bottom, ink top, in
// pixels from the pen's origin and the line's top): the digits at 48 px and "free" at 32 px
// (bold), the heading's captions at 32 px (600). Recorded once on Debian 12 by printing each
// front end's own FontMeasure::Measure at its face's own width: Qt 6.4 offscreen (QFontMetricsF,
// fontconfig's faces), Win32 under Wine 8 (GDI on a memory DC, the test prefix's faces) and
// headless Chromium (the page's canvas measureText, the page's shipped faces loaded).
const std::vector<MeasuredFace> kQt{
    {"Liberation Sans Narrow", 700, 48, {{"0", {21.891, 1, 21, 44.25, 10.25}}, {"1", {21.891, 2, 21, 44.25, 11.25}}, {"2", {21.891, 1, 21, 44.25, 10.25}}, {"3", {21.891, 0, 21, 44.25, 10.25}}, {"4", {21.891, 0, 22, 44.25, 11.25}}, {"5", {21.891, 1, 21, 44.25, 11.25}}, {"6", {21.891, 1, 21, 44.25, 10.25}}, {"7", {21.891, 1, 21, 44.25, 11.25}}, {"8", {21.891, 1, 21, 44.25, 10.25}}, {"9", {21.891, 1, 21, 44.25, 10.25}}}},
    {"Liberation Sans Narrow", 700, 32, {{"free", {48.125, 0, 48, 29.5, 6.5}}}},
    {"DejaVu Sans", 700, 48, {{"0", {33.391, 2, 32, 45.562, 8.562}}, {"1", {33.391, 5, 31, 44.562, 9.562}}, {"2", {33.391, 3, 30, 44.562, 8.562}}, {"3", {33.391, 3, 30, 45.562, 8.562}}, {"4", {33.391, 2, 32, 44.562, 9.562}}, {"5", {33.391, 3, 31, 45.562, 9.562}}, {"6", {33.391, 2, 31, 45.562, 8.562}}, {"7", {33.391, 3, 30, 44.562, 9.562}}, {"8", {33.391, 2, 31, 45.562, 8.562}}, {"9", {33.391, 2, 31, 45.562, 8.562}}}},
    {"DejaVu Sans", 700, 32, {{"free", {73.109, 0, 73, 29.703, 5.703}}}},
    {"Nimbus Sans Narrow", 700, 48, {{"0", {21.875, 1, 21, 54, 18}}, {"1", {21.875, 2, 15, 53, 18}}, {"2", {21.875, 1, 21, 53, 18}}, {"3", {21.875, 1, 21, 54, 18}}, {"4", {21.875, 1, 21, 53, 18}}, {"5", {21.875, 1, 21, 54, 19}}, {"6", {21.875, 1, 21, 54, 18}}, {"7", {21.875, 0, 21, 53, 19}}, {"8", {21.875, 1, 21, 54, 18}}, {"9", {21.875, 1, 21, 54, 18}}}},
    {"Nimbus Sans Narrow", 700, 32, {{"free", {48.094, 0, 48, 36, 13}}}},
    {"URW Bookman", 600, 32, {{"BINGO CARD", {217.531, 0, 217, 35, 13}}, {"REACH!", {132.438, 0, 131, 35, 13}}, {"BINGO!", {121.562, 0, 121, 35, 13}}}},
    {"DejaVu Serif", 600, 32, {{"BINGO CARD", {242.25, 1, 242, 30.047, 7.047}}, {"REACH!", {145.562, 1, 142, 30.047, 7.047}}, {"BINGO!", {140.516, 1, 137, 30.047, 7.047}}}},
};
const std::vector<MeasuredFace> kWine{
    {"Liberation Sans Narrow", 700, 48, {{"0", {22, 1, 21, 44, 11}}, {"1", {22, 2, 21, 44, 11}}, {"2", {22, 1, 21, 44, 11}}, {"3", {22, 0, 21, 45, 11}}, {"4", {22, 0, 22, 44, 11}}, {"5", {22, 1, 21, 44, 11}}, {"6", {22, 1, 21, 44, 11}}, {"7", {22, 1, 21, 44, 11}}, {"8", {22, 1, 21, 44, 11}}, {"9", {22, 1, 21, 44, 11}}}},
    {"Liberation Sans Narrow", 700, 32, {{"free", {49, 0, 48, 30, 7}}}},
    {"DejaVu Sans", 700, 48, {{"0", {33, 2, 32, 46, 9}}, {"1", {33, 5, 31, 45, 10}}, {"2", {33, 3, 30, 45, 9}}, {"3", {33, 3, 30, 46, 9}}, {"4", {33, 2, 32, 45, 10}}, {"5", {33, 3, 31, 46, 10}}, {"6", {33, 2, 31, 46, 9}}, {"7", {33, 3, 30, 45, 10}}, {"8", {33, 2, 31, 46, 9}}, {"9", {33, 2, 31, 46, 9}}}},
    {"DejaVu Sans", 700, 32, {{"free", {74, 0, 73, 30, 6}}}},
    {"Nimbus Sans Narrow", 700, 48, {{"0", {22, 1, 21, 54, 18}}, {"1", {22, 2, 15, 53, 18}}, {"2", {22, 1, 21, 53, 18}}, {"3", {22, 1, 21, 54, 18}}, {"4", {22, 1, 21, 53, 18}}, {"5", {22, 1, 21, 54, 19}}, {"6", {22, 1, 21, 54, 18}}, {"7", {22, 0, 21, 53, 19}}, {"8", {22, 1, 21, 54, 18}}, {"9", {22, 1, 21, 54, 18}}}},
    {"Nimbus Sans Narrow", 700, 32, {{"free", {49, 0, 48, 35, 12}}}},
    {"URWBookman-Demi", 600, 32, {{"BINGO CARD", {229, 0, 229, 35, 11}}, {"REACH!", {139, 0, 137, 35, 11}}, {"BINGO!", {129, 0, 127, 35, 11}}}},
    {"URW Bookman", 600, 32, {{"BINGO CARD", {226, 0, 225, 33, 9}}, {"REACH!", {134, 0, 132, 33, 9}}, {"BINGO!", {127, 0, 125, 33, 9}}}},
    {"DejaVu Serif", 600, 32, {{"BINGO CARD", {242, 1, 241, 30, 7}}, {"REACH!", {145, 1, 141, 30, 7}}, {"BINGO!", {140, 1, 136, 30, 7}}}},
};
const std::vector<MeasuredFace> kChromium{
    {"Quorvel Numbers", 700, 48, {{"0", {21.891, 1, 21, 45, 10}}, {"1", {21.891, 2, 21, 45, 11}}, {"2", {21.891, 1, 21, 45, 11}}, {"3", {21.891, 0, 21, 45, 10}}, {"4", {21.891, 0, 22, 45, 11}}, {"5", {21.891, 1, 21, 45, 11}}, {"6", {21.891, 1, 21, 45, 10}}, {"7", {21.891, 1, 21, 45, 11}}, {"8", {21.891, 1, 21, 45, 11}}, {"9", {21.891, 1, 21, 45, 10}}}},
    {"Quorvel Numbers", 700, 32, {{"free", {48.125, 0, 47.531, 30, 7}}}},
    {"DejaVu Sans", 700, 48, {{"0", {33.398, 2, 32, 46, 9}}, {"1", {33.398, 5, 31, 45, 10}}, {"2", {33.398, 3, 30, 45, 9}}, {"3", {33.398, 3, 30, 46, 9}}, {"4", {33.398, 2, 32, 45, 10}}, {"5", {33.398, 3, 31, 46, 10}}, {"6", {33.398, 2, 31, 46, 9}}, {"7", {33.398, 3, 30, 45, 10}}, {"8", {33.398, 2, 31, 46, 9}}, {"9", {33.398, 2, 31, 46, 9}}}},
    {"DejaVu Sans", 700, 32, {{"free", {73.109, 0, 72.406, 30, 6}}}},
    {"Quorvel Heading", 600, 32, {{"BINGO CARD", {217.44, 0, 216.48, 36, 12}}, {"REACH!", {132, 0, 130.48, 36, 12}}, {"BINGO!", {121.28, 0, 119.76, 36, 12}}}},
};
// The page answers for each design family with the face it ships.
const std::vector<FaceAlias> kShippedFaces{
    {"Impact", "Quorvel Numbers", 700}, {"Tahoma", "Quorvel Letters", 700}, {"Bookman Old Style", "Quorvel Heading", 600}};

// Those of `faces` named in `names`: a system that has only those.
std::vector<MeasuredFace> Only(const std::vector<MeasuredFace>& faces, const std::vector<std::string_view>& names) {
  std::vector<MeasuredFace> kept;
  for (const MeasuredFace& face : faces) {
    if (std::find(names.begin(), names.end(), face.name) != names.end()) kept.push_back(face);
  }
  return kept;
}

// The same face with its line starting at the top of its capitals, as a face whose typographic
// metrics are flagged draws it: every ink top and bottom `raise` pixels higher.
MeasuredFace Raised(MeasuredFace face, double raise) {
  for (testing::MeasuredText& text : face.texts) {
    text.extent.inkTop -= raise;
    text.extent.inkBottom -= raise;
  }
  return face;
}

const ControlDesign& Control(std::string_view name, int index = 0) {
  for (const ControlDesign& design : kForm1Controls) {
    if (design.name == name && design.index == index) return design;
  }
  throw std::logic_error("no such control");
}

struct Case {
  const char* what;
  std::vector<MeasuredFace> faces;
  std::vector<FaceAlias> aliases;
  const ControlDesign& control;
  int dpi;
  FittedFont expected;
};

// Where each toolkit's measures lead the one search, for the cells, "free" and the heading.
TEST(CaptionFont, EachToolkitsMeasuresLeadToItsFaceAndSize) {
  const ControlDesign& cell = Control("Label7", 1);
  const ControlDesign& free = Control("Label8");
  const ControlDesign& heading = Control("Label1");
  const std::vector<MeasuredFace> dejaVuOnly = Only(kQt, {"DejaVu Sans", "DejaVu Serif"});
  const Case cases[] = {
      // The faces the package asks for: nothing narrowed.
      {"Qt, a cell", kQt, {}, cell, 96, {{"Liberation Sans Narrow", 700}, 48}},
      {"Qt, free", kQt, {}, free, 96, {{"Liberation Sans Narrow", 700}, 32}},
      {"Qt, the heading", kQt, {}, heading, 96, {{"URW Bookman", 600}, 32}},
      // A plain face is narrowed in stretch, keeping its size. (Qt itself, stretching the
      // outlines with its hinting, lands on 73 for the cells; these measures scale linearly.)
      {"Qt with only DejaVu, a cell", dejaVuOnly, {}, cell, 96, {{"DejaVu Sans", 700, 75}, 48}},
      {"Qt with only DejaVu, free", dejaVuOnly, {}, free, 96, {{"DejaVu Sans", 700, 66}, 32}},
      {"Qt with only DejaVu, the heading", dejaVuOnly, {}, heading, 96, {{"DejaVu Serif", 600}, 32}},
      {"Wine, a cell", kWine, {}, cell, 96, {{"Liberation Sans Narrow", 700}, 48}},
      // GDI sets "free" at whole pixels, its ink exactly 2 pixels from the edge: within the
      // quarter pixel of slack, so it is narrowed a little.
      {"Wine, free", kWine, {}, free, 96, {{"Liberation Sans Narrow", 700, 98}, 32}},
      {"Wine, the heading: URW Bookman's Demi face by name", kWine, {}, heading, 96, {{"URWBookman-Demi", 600}, 32}},
      {"Wine with only DejaVu, a cell", Only(kWine, {"DejaVu Sans"}), {}, cell, 96, {{"DejaVu Sans", 700, 75}, 48}},
      {"Chromium, a cell", kChromium, kShippedFaces, cell, 96, {{"Quorvel Numbers", 700}, 48}},
      {"Chromium, free in the numbers' face, at its one weight", kChromium, kShippedFaces, free, 96,
       {{"Quorvel Numbers", 700}, 32}},
      {"Chromium, the heading", kChromium, kShippedFaces, heading, 96, {{"Quorvel Heading", 600}, 32}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FitCaptionFont(NullFontMeasure(c.faces, c.aliases), c.control, c.dpi), c.expected) << c.what;
  }
}

// A face whose line starts at its capitals is passed over for the next installed one with
// room above them; with none, the first installed all the same.
TEST(CaptionFont, AFaceWithNoRoomAboveIsPassedOver) {
  const ControlDesign& cell = Control("Label7", 1);
  const MeasuredFace narrow = Raised(Only(kQt, {"Liberation Sans Narrow"}).front(), 10);
  const MeasuredFace dejaVu = Only(kQt, {"DejaVu Sans"}).front();
  EXPECT_EQ(FitCaptionFont(NullFontMeasure({narrow, dejaVu}), cell), (FittedFont{{"DejaVu Sans", 700, 75}, 48}));
  EXPECT_EQ(FitCaptionFont(NullFontMeasure({narrow}), cell), (FittedFont{{"Liberation Sans Narrow", 700}, 48}));
}

// Stretch first; the size falls only for what stretch cannot mend, and the fit holds there.
TEST(CaptionFont, TheSizeFallsOnlyPastTheNarrowestStretchOrForHeight) {
  const NullFontMeasure measure(kQt);
  const FaceChoice narrow{"Liberation Sans Narrow", 700};
  struct SizeCase {
    const char* what;
    std::vector<std::string> captions;
    CaptionBox box;
    int stretch;
    bool smaller;
  };
  const SizeCase cases[] = {
      {"fits as it is", {"75"}, {53, 53, Alignment::Centre}, 100, false},
      {"five digits: too wide at any stretch", {"88888"}, {53, 53, Alignment::Centre}, kNarrowestStretch, true},
      {"too tall: the width is kept", {"75"}, {53, 40, Alignment::Centre}, 100, true},
  };
  for (const SizeCase& c : cases) {
    const FittedFont fitted = FitCaptions(measure, narrow, 48, c.captions, c.box);
    EXPECT_EQ(fitted.face.stretch, c.stretch) << c.what;
    EXPECT_EQ(fitted.pixelSize < 48, c.smaller) << c.what;
    EXPECT_TRUE(CaptionsFit(measure, fitted.face, fitted.pixelSize, c.captions, c.box)) << c.what;
    if (c.smaller) {
      EXPECT_FALSE(CaptionsFit(measure, fitted.face, fitted.pixelSize + 1, c.captions, c.box)) << c.what << ": not the largest";
    }
  }
}

// One reading of weights for every front end: a heavy family's stand-ins are bold, the family
// itself keeps its design weight, and a face that serves only from a weight on is left out below.
TEST(CaptionFont, WeightsAreReadOneWay) {
  struct WeightCase {
    FontDesign font;
    std::vector<FaceChoice> first;
  };
  const WeightCase cases[] = {
      {{"Impact", 24, 400}, {{"Impact", 400}, {"Liberation Sans Narrow", 700}}},
      {{"Bookman Old Style", 24, 600}, {{"Bookman Old Style", 600}, {"URWBookman-Demi", 600}}},
      {{"Bookman Old Style", 24, 400}, {{"Bookman Old Style", 400}, {"URW Bookman", 400}}},
      {{"Tahoma", 36, 700}, {{"Tahoma", 700}, {"DejaVu Sans", 700}}},
      {{"Garamond", 12, 400}, {{"Garamond", 400}}},
  };
  for (const WeightCase& c : cases) {
    std::vector<FaceChoice> faces = FacesToAskFor(c.font);
    faces.resize(std::min(faces.size(), c.first.size()));
    EXPECT_EQ(faces, c.first) << c.font.family << " " << c.font.weight;
  }
  // With none installed (the table has "free" only as the toolkit's bold substitute for the
  // family's name), that substitute: a stand-in, so bold.
  MeasuredFace substitute = Only(kQt, {"DejaVu Sans"})[1];
  substitute.name = "Impact";
  const FittedFont none = FitCaptionFont(NullFontMeasure({substitute}), Control("Label8"));
  EXPECT_EQ(none, (FittedFont{{"Impact", 700, 66, false}, 32}));
}

}  // namespace
}  // namespace quorvel
