// The card window's design rules, held without a toolkit: what each control is, its
// rectangle at every resolution, where its captions must fit, what a screen reader reads of
// it, and which changes a label tells its front end.
#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/midend/shown_card.h"
#include "midend/accessibility.h"
#include "midend/captions.h"
#include "midend/design_table.h"
#include "midend/twips.h"

namespace quorvel::testing {
namespace {

std::vector<const ControlDesign*> WithRole(ControlRole role) {
  std::vector<const ControlDesign*> found;
  for (const ControlDesign& design : kForm1Controls) {
    if (design.role == role) found.push_back(&design);
  }
  return found;
}

// The cell element `index`, 1..25, the hidden centre 13 among them.
const ControlDesign& CellElement(int index) {
  for (const ControlDesign& design : kForm1Controls) {
    if (IsCellElement(design.role) && design.index == index) return design;
  }
  ADD_FAILURE() << "no cell element " << index;
  return kForm1Controls.front();
}

TEST(DesignRoles, EachRoleHasItsControls) {
  const struct {
    ControlRole role;
    std::size_t count;
  } roles[] = {
      {ControlRole::Heading, 1}, {ControlRole::Stripe, 5},     {ControlRole::Cell, 24},
      {ControlRole::HiddenCentre, 1}, {ControlRole::FreeSquare, 1}, {ControlRole::CreditLine, 1},
      {ControlRole::Reset, 1},
  };
  std::size_t total = 0;
  for (const auto& r : roles) {
    EXPECT_EQ(WithRole(r.role).size(), r.count) << static_cast<int>(r.role);
    total += r.count;
  }
  EXPECT_EQ(total, kForm1Controls.size()) << "a control with no role of these";
  EXPECT_EQ(WithRole(ControlRole::Reset).front()->caption, "RESET");
  EXPECT_EQ(&OnlyControlOf(ControlRole::Reset), WithRole(ControlRole::Reset).front());
  EXPECT_EQ(WithRole(ControlRole::FreeSquare).front()->border, 1);
}

TEST(DesignRoles, StripesStandBToOLeftToRight) {
  std::vector<const ControlDesign*> stripes = WithRole(ControlRole::Stripe);
  std::sort(stripes.begin(), stripes.end(),
            [](const ControlDesign* a, const ControlDesign* b) { return a->rect.left < b->rect.left; });
  std::string letters;
  for (const ControlDesign* stripe : stripes) letters += stripe->caption;
  EXPECT_EQ(letters, "BINGO");
}

// The cell elements are indexed 1..25 once each, column by column from B's top; the centre is
// the hidden one, shown nowhere, and stands apart from the grid; the free square covers the
// grid's centre instead.
TEST(DesignRoles, CellElementsFormTheGridColumnByColumn) {
  std::map<int, const ControlDesign*> byIndex;
  for (const ControlDesign& design : kForm1Controls) {
    if (!IsCellElement(design.role)) {
      EXPECT_EQ(design.index, 0) << design.name;
      continue;
    }
    EXPECT_EQ(design.name, "Label7");
    EXPECT_TRUE(byIndex.emplace(design.index, &design).second) << "index " << design.index << " twice";
    EXPECT_EQ(design.role == ControlRole::HiddenCentre, design.index == kCentreCell) << design.index;
    EXPECT_EQ(design.visible, design.index != kCentreCell) << design.index;
  }
  ASSERT_EQ(byIndex.size(), static_cast<std::size_t>(kCells));
  EXPECT_EQ(byIndex.begin()->first, 1);
  EXPECT_EQ(byIndex.rbegin()->first, kCells);
  const TwipsRect& first = byIndex.at(1)->rect;
  const TwipsRect& next = byIndex.at(CellAt(2, 2))->rect;
  const int across = next.left - first.left;
  const int down = next.top - first.top;
  ASSERT_GT(across, first.width);
  ASSERT_GT(down, first.height);
  for (int column = 1; column <= kColumns; ++column) {
    for (int row = 1; row <= kRows; ++row) {
      const CellIndex index = CellAt(column, row);
      const TwipsRect r = index == kCentreCell ? WithRole(ControlRole::FreeSquare).front()->rect : byIndex.at(index)->rect;
      EXPECT_EQ(r.left, first.left + (column - 1) * across) << "cell " << index;
      EXPECT_EQ(r.top, first.top + (row - 1) * down) << "cell " << index;
      EXPECT_EQ(r.width, first.width) << "cell " << index;
      EXPECT_EQ(r.height, first.height) << "cell " << index;
    }
  }
}

// The card window keeps its controls by role: each accessor gives the control it names.
TEST(DesignRoles, TheWindowFindsItsControlsByRole) {
  SeedSequenceSource source(3);
  NullFrontEnd frontEnd;
  Form1 form(source, frontEnd);
  EXPECT_EQ(form.Heading().Role(), ControlRole::Heading);
  EXPECT_EQ(&form.Label1(), &form.Heading());
  EXPECT_EQ(form.FreeSquare().Role(), ControlRole::FreeSquare);
  EXPECT_EQ(form.CreditLine().Role(), ControlRole::CreditLine);
  EXPECT_EQ(form.Reset().Design().role, ControlRole::Reset);
  EXPECT_EQ(&form.Command1(), &form.Reset());
  for (int column = 1; column <= kColumns; ++column) {
    EXPECT_EQ(form.Stripe(column).Role(), ControlRole::Stripe);
    EXPECT_EQ(form.Stripe(column).Caption(), std::string(1, "BINGO"[column - 1]));
  }
  for (CellIndex i = 1; i <= kCells; ++i) {
    EXPECT_EQ(form.Cells()[i].Design().index, i);
    EXPECT_EQ(&form.Label7()[i], &form.Cells()[i]);
  }
}

// The window is given every control once, each in front of those before it, so that it stacks
// them as the design table lists them, front to back; the button takes the focus on Show.
TEST(DesignRoles, TheWindowStacksTheControlsAsTheTableLists) {
  SeedSequenceSource source(4);
  NullFrontEnd frontEnd;
  Form1 form(source, frontEnd);
  NullFormWindow& window = frontEnd.Window();
  EXPECT_EQ(&window.Design(), &kForm1Design);
  EXPECT_EQ(window.Design().title, "Quorvel ver1.0");
  const std::vector<NullControl> controls = window.FrontToBack();
  ASSERT_EQ(controls.size(), kForm1Controls.size());
  for (std::size_t i = 0; i < controls.size(); ++i) {
    EXPECT_EQ(&controls[i].Design(), &kForm1Controls[i]) << i;
    EXPECT_EQ(controls[i].button != nullptr, kForm1Controls[i].role == ControlRole::Reset) << i;
  }
  EXPECT_EQ(window.Shows(), 0) << "shown before Show";
  EXPECT_EQ(window.Focus(), nullptr);
  form.Show();
  EXPECT_EQ(window.Shows(), 1);
  EXPECT_EQ(window.Focus(), &form.Reset());
}

// Every edge converted on its own: controls that meet or line up in twips meet or line up
// in pixels at every resolution, and none changes sides.
TEST(DesignPixels, EdgesThatMeetInTwipsMeetInPixels) {
  struct Edge {
    const ControlDesign* control;
    int twips;
    int (*pixels)(const PixelRect&);
  };
  for (int dpi : {96, 100, 120, 125, 144, 168, 192, 240, 288}) {
    SCOPED_TRACE("at " + std::to_string(dpi) + " dpi");
    std::vector<Edge> across;
    std::vector<Edge> down;
    for (const ControlDesign& d : kForm1Controls) {
      across.push_back({&d, d.rect.left, [](const PixelRect& r) { return r.left; }});
      across.push_back({&d, d.rect.left + d.rect.width, [](const PixelRect& r) { return r.right; }});
      down.push_back({&d, d.rect.top, [](const PixelRect& r) { return r.top; }});
      down.push_back({&d, d.rect.top + d.rect.height, [](const PixelRect& r) { return r.bottom; }});
    }
    for (const std::vector<Edge>* edges : {&across, &down}) {
      for (const Edge& a : *edges) {
        const int pa = a.pixels(ToPixels(a.control->rect, dpi));
        for (const Edge& b : *edges) {
          const int pb = b.pixels(ToPixels(b.control->rect, dpi));
          if (a.twips == b.twips) {
            EXPECT_EQ(pa, pb) << a.control->name << " and " << b.control->name;
          }
          if (a.twips < b.twips) {
            EXPECT_LE(pa, pb) << a.control->name << " and " << b.control->name;
          }
        }
      }
    }
    // Equal sizes in twips stay within a pixel of each other.
    for (const ControlDesign* cell : WithRole(ControlRole::Cell)) {
      const PixelRect r = ToPixels(cell->rect, dpi);
      EXPECT_LE(std::abs(r.Width() - (855 * dpi / 1440)), 1) << cell->index;
    }
  }
}

// Each edge rounded down on its own: at 125 dpi two cells of one size in twips differ by a
// pixel, and the hidden centre is a pixel wider than tall.
TEST(DesignPixels, RectanglesAtEachResolution) {
  const struct {
    TwipsRect twips;
    int dpi;
    PixelRect pixels;
  } cases[] = {
      {{240, 1680, 855, 855}, 96, {16, 112, 73, 169}},     // cell 1
      {{240, 1680, 855, 855}, 120, {20, 140, 91, 211}},
      {{240, 1680, 855, 855}, 125, {20, 145, 95, 220}},    // 75 x 75
      {{240, 1680, 855, 855}, 144, {24, 168, 109, 253}},
      {{240, 1680, 855, 855}, 192, {32, 224, 146, 338}},
      {{4560, 5520, 855, 855}, 125, {395, 479, 470, 553}}, // cell 25: 75 x 74
      {{2400, 3600, 855, 855}, 125, {208, 312, 282, 386}}, // the free square: 74 x 74
      {{3720, 600, 255, 255}, 125, {322, 52, 345, 74}},    // the hidden centre: 23 x 22
      {{120, 840, 1095, 5655}, 96, {8, 56, 81, 433}},      // stripe B
      {{120, 840, 1095, 5655}, 120, {10, 70, 101, 541}},
      {{240, 6600, 5055, 255}, 144, {24, 660, 529, 685}},  // the credit line
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToPixels(c.twips, c.dpi), c.pixels) << c.twips.left << "," << c.twips.top << " at " << c.dpi;
  }
}

TEST(DesignPixels, TheWindowHoldsEveryControlButTheCreditLinesFoot) {
  for (int dpi : {96, 120, 144, 192}) {
    const int width = TwipsToPixels(kForm1Design.clientWidth, dpi);
    const int height = TwipsToPixels(kForm1Design.clientHeight, dpi);
    for (const ControlDesign& d : kForm1Controls) {
      const PixelRect r = ToPixels(d.rect, dpi);
      EXPECT_GE(r.left, 0) << d.name;
      EXPECT_GE(r.top, 0) << d.name;
      EXPECT_LE(r.right, width) << d.name << " at " << dpi;
      if (d.role != ControlRole::CreditLine) {
        EXPECT_LE(r.bottom, height) << d.name << " at " << dpi;
      }
    }
  }
  EXPECT_EQ(TwipsToPixels(kForm1Design.clientWidth), 374);
  EXPECT_EQ(TwipsToPixels(kForm1Design.clientHeight), 454);
}

// Where a label's captions must fit: its rectangle, less the sunken edge where it has one;
// a cell has it once marked, so its captions must fit inside it always.
TEST(DesignCaptions, BoxesAreTheRectangleLessTheEdge) {
  const struct {
    const ControlDesign* control;
    int dpi;
    CaptionBox box;
  } cases[] = {
      {&CellElement(1), 96, {53, 53, Alignment::Centre}},    // 57 x 57, unmarked: less the edge all the same
      {&CellElement(1), 144, {81, 81, Alignment::Centre}},   // 85 x 85
      {&CellElement(25), 125, {71, 70, Alignment::Centre}},  // 75 x 74
      {&CellElement(13), 96, {13, 13, Alignment::Centre}},   // the hidden centre, 17 x 17
      {&OnlyControlOf(ControlRole::FreeSquare), 96, {53, 53, Alignment::Centre}},  // its own edge
      {&OnlyControlOf(ControlRole::FreeSquare), 192, {110, 110, Alignment::Centre}},
      {&OnlyControlOf(ControlRole::Heading), 96, {257, 41, Alignment::Centre}},    // no edge
      {&OnlyControlOf(ControlRole::Heading), 120, {321, 51, Alignment::Centre}},
      {WithRole(ControlRole::Stripe).back(), 96, {73, 377, Alignment::Centre}},    // stripe B
      {&OnlyControlOf(ControlRole::CreditLine), 96, {337, 17, Alignment::Left}},
      {&OnlyControlOf(ControlRole::Reset), 144, {145, 61, Alignment::Centre}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CaptionBoxOf(*c.control, c.dpi), c.box) << c.control->name << " " << c.control->index << " at " << c.dpi;
  }
}

TEST(DesignCaptions, EachLabelKnowsEveryCaptionItCanShow) {
  std::vector<std::string> numbers;
  for (int n = 1; n <= 75; ++n) numbers.push_back(std::to_string(n));
  for (const ControlDesign& d : kForm1Controls) {
    const std::vector<std::string> captions = CaptionsShownBy(d);
    if (IsCellElement(d.role)) {
      EXPECT_EQ(captions, numbers) << d.index;
    } else if (d.role == ControlRole::Heading) {
      EXPECT_EQ(captions, (std::vector<std::string>{"BINGO CARD", "REACH!", "BINGO!"}));
    } else {
      EXPECT_EQ(captions, std::vector<std::string>{std::string(d.caption)}) << d.name;
    }
    // Fitted: every shown label with a font of its own; never the credit line, the button or
    // the hidden centre.
    const bool fitted = d.role == ControlRole::Heading || d.role == ControlRole::Stripe ||
                        d.role == ControlRole::Cell || d.role == ControlRole::FreeSquare;
    EXPECT_EQ(FitsItsCaptions(d), fitted) << d.name << " " << d.index;
  }
}

// What a screen reader reads: cells are check boxes named by column letter and number, RESET
// a push button, every other label static text named by its caption; the hidden centre is no
// part of the window. (The padded texts of Orca's flat review are the Qt front end's.)
TEST(DesignAccessibility, RolesNamesAndTexts) {
  SeedSequenceSource source(15);
  NullFrontEnd frontEnd;
  Form1 form(source, frontEnd);
  const struct {
    ControlRole role;
    AccessibleRole accessible;
    bool shown;
  } roles[] = {
      {ControlRole::Heading, AccessibleRole::StaticText, true},
      {ControlRole::Stripe, AccessibleRole::StaticText, true},
      {ControlRole::Cell, AccessibleRole::CheckBox, true},
      {ControlRole::HiddenCentre, AccessibleRole::CheckBox, false},
      {ControlRole::FreeSquare, AccessibleRole::StaticText, true},
      {ControlRole::CreditLine, AccessibleRole::StaticText, true},
      {ControlRole::Reset, AccessibleRole::PushButton, true},
  };
  for (const auto& r : roles) {
    EXPECT_EQ(AccessibleRoleOf(r.role), r.accessible) << static_cast<int>(r.role);
    for (const ControlDesign* d : WithRole(r.role)) EXPECT_EQ(ShownToScreenReaders(*d), r.shown) << d->name;
  }
  for (CellIndex i = 1; i <= kCells; ++i) {
    Label& cell = form.Cells()[i];
    const std::string letter(1, "BINGO"[(i - 1) / kRows]);
    EXPECT_EQ(AccessibleName(cell), letter + " " + cell.Caption()) << i;
    EXPECT_EQ(AccessibleName(cell.Design(), "15"), letter + " 15") << i;
  }
  EXPECT_EQ(AccessibleName(form.Heading()), "BINGO CARD");
  EXPECT_EQ(AccessibleName(form.Stripe(1)), "B");
  EXPECT_EQ(AccessibleName(form.FreeSquare()), "free");
  for (CellIndex i : {11, 12, 14}) ClickLabel(form.Cells()[i]);
  // Checked follows a cell's mark; the free square's edge is no mark.
  EXPECT_TRUE(Checked(form.Cells()[11]));
  EXPECT_FALSE(Checked(form.Cells()[1]));
  EXPECT_FALSE(Checked(form.FreeSquare()));
}

// A label tells its front end of a change only, and what kind of change it is.
TEST(LabelChangesTold, OnlyAChangeIsToldAndAsWhatItIs) {
  const ControlDesign& design = *WithRole(ControlRole::Cell).front();
  struct Case {
    const char* what;
    void (*change)(Label&);
    bool looks;
    bool name;
    bool mark;
  };
  const Case cases[] = {
      {"the same caption", [](Label& l) { l.SetCaption("0"); }, false, false, false},
      {"a new caption", [](Label& l) { l.SetCaption("12"); }, true, true, false},
      {"the same background", [](Label& l) { l.SetBackColor({255, 255, 255}); }, false, false, false},
      {"a new background", [](Label& l) { l.SetBackColor({192, 192, 192}); }, true, false, false},
      {"the same text colour", [](Label& l) { l.SetForeColor({0, 0, 0}); }, false, false, false},
      {"a new text colour", [](Label& l) { l.SetForeColor({128, 128, 128}); }, true, false, false},
      {"the same border", [](Label& l) { l.SetBorderStyle(0); }, false, false, false},
      {"a new border", [](Label& l) { l.SetBorderStyle(1); }, true, false, true},
  };
  for (const Case& c : cases) {
    NullFrontEnd frontEnd;
    Label label(design);  // "0", black on white, no border
    NullLabelView view(label, frontEnd);
    label.AttachView(view);
    c.change(label);
    if (!c.looks) {
      EXPECT_TRUE(view.Told().empty()) << c.what;
      continue;
    }
    ASSERT_EQ(view.Told().size(), 1u) << c.what;
    EXPECT_EQ(view.Told()[0].looks, c.looks) << c.what;
    EXPECT_EQ(view.Told()[0].name, c.name) << c.what;
    EXPECT_EQ(view.Told()[0].mark, c.mark) << c.what;
  }
}

// In play: a click tells its cell of a mark and a repaint, the heading of a name only when it
// changes, and no other label of anything.
TEST(LabelChangesTold, AClickTellsItsCellAndANewHeadingOnly) {
  SeedSequenceSource source(8);
  NullFrontEnd frontEnd;
  Form1 form(source, frontEnd);
  form.Show();
  NullFormWindow& window = frontEnd.Window();
  for (const NullControl& control : window.FrontToBack()) {
    if (control.label != nullptr) control.label->Forget();
  }
  auto toldLabels = [&] {
    std::set<const ControlSource*> told;
    for (const NullControl& control : window.FrontToBack()) {
      if (control.label != nullptr && !control.label->Told().empty()) told.insert(&control.label->Source());
    }
    return told;
  };
  ClickLabel(form.Cells()[11]);
  EXPECT_EQ(toldLabels(), std::set<const ControlSource*>{&form.Cells()[11]});
  NullLabelView& cell = window.ViewOf(form.Cells()[11]);
  EXPECT_EQ(cell.MarkChanges(), 1);
  EXPECT_EQ(cell.NameChanges(), 0);
  EXPECT_GE(cell.Repaints(), 1);
  for (CellIndex i : {12, 14}) ClickLabel(form.Cells()[i]);
  NullLabelView& heading = window.ViewOf(form.Heading());
  EXPECT_EQ(heading.NameChanges(), 1) << "REACH!";
  EXPECT_EQ(heading.MarkChanges(), 0);
  ClickLabel(form.Cells()[1]);
  EXPECT_EQ(heading.NameChanges(), 1) << "the reach stands: its heading is no change";
  // A deal tells each marked cell of its lifted mark, and no label that is no cell.
  for (const NullControl& control : window.FrontToBack()) {
    if (control.label != nullptr) control.label->Forget();
  }
  ClickButton(form.Reset());
  EXPECT_TRUE(window.ViewOf(form.FreeSquare()).Told().empty());
  EXPECT_TRUE(window.ViewOf(form.Stripe(3)).Told().empty());
  EXPECT_EQ(window.ViewOf(form.Cells()[11]).MarkChanges(), 1);
  EXPECT_EQ(window.ViewOf(form.Cells()[2]).MarkChanges(), 0);
  EXPECT_EQ(heading.NameChanges(), 1) << "BINGO CARD";
}

}  // namespace
}  // namespace quorvel::testing
