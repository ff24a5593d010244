/*
 * Describes the card window as data: one record for the form and one row for each control, read by
 * Form1::Build and OnlyControlOf. Row order is stacking order, because Build walks from the last
 * row and adds each control in front of the earlier ones; the stripes must stay below the cells
 * that lie on them. Cells are numbered down each column: column c, row r is (c - 1) * 5 + r, at
 * left 240 + 1080 * (c - 1) and top 1680 + 960 * (r - 1), so cell 8 is at 1320, 3600. Only 13
 * breaks the pattern, as the free square takes its place.
 */
#include "midend/design_table.h"

namespace quorvel {
namespace {

// Cells wear this only until the first deal, when DealNewCard puts kUnmarkedLook over it; a change
// here alone does not recolour a dealt card.
constexpr Colour kWhite = Colour::Of(255, 255, 255);
constexpr FontDesign kCellFont{"Impact", 36, 700};
// The fraction gives a whole pixel size at 96 dpi: 21.75 * 96 / 72 = 29.
constexpr FontDesign kHiddenCellFont{"Impact", 21.75, 400};
constexpr FontDesign kFreeFont{"Impact", 24, 400};
// The cells cover a stripe from 1680 twips down, which leaves the 840 twips above them, 56 pixels
// at 96 dpi, clear for this 48-pixel letter.
constexpr FontDesign kStripeFont{"Tahoma", 36, 700};
constexpr FontDesign kHeadingFont{"Bookman Old Style", 24, 600};
// Fits the label on one line in the usual 12-pixel desktop font; a wider font wraps it.
constexpr std::string_view kCredit = "Quorvel ver1.1        example.org     by Quorvel authors";

}  // namespace

// At 15 twips to a pixel the client area is 374 by 454 pixels at 96 dpi. The form's colours are
// plain Rgb, unlike the controls', so they cannot follow the desktop's scheme.
const FormDesign kForm1Design{"Form1", "Quorvel ver1.0", 5610, 6810, {224, 224, 224}, {128, 128, 128}};

// clang-format off
const std::array<ControlDesign, kControlCount> kForm1Controls{{
    {ControlRole::Reset, "Command1", 0, {4080, 120, 1455, 615}, "RESET", kButtonFace, kButtonText, 0, Alignment::Centre, kDefaultUiFont, true},
    {ControlRole::CreditLine, "Label9", 0, {240, 6600, 5055, 255}, kCredit, kButtonFace, kButtonText, 0, Alignment::Left, kDefaultUiFont, true},
    {ControlRole::FreeSquare, "Label8", 0, {2400, 3600, 855, 855}, "free", Colour::Of(192, 192, 192), kButtonText, 1, Alignment::Centre, kFreeFont, true},
    {ControlRole::HiddenCentre, "Label7", 13, {3720, 600, 255, 255}, "Free", kWhite, kButtonText, 1, Alignment::Centre, kHiddenCellFont, false},
    {ControlRole::Cell, "Label7", 25, {4560, 5520, 855, 855}, "0", kWhite, kButtonText, 0, Alignment::Centre, kCellFont, true},
    {ControlRole::Cell, "Label7", 24, {4560, 4560, 855, 855}, "0", kWhite, kButtonText, 0, Alignment::Centre, kCellFont, true},
    {ControlRole::Cell, "Label7", 23, {4560, 3600, 855, 855}, "0", kWhite, kButtonText, 0, Alignment::Centre, kCellFont, true},
    {ControlRole::Cell, "Label7", 22, {4560, 2640, 855, 855}, "0", kWhite, kButtonText, 0, Alignment::Centre, kCellFont, true},
    {ControlRole::Cell, "Label7", 21, {4560, 1680, 855, 855}, "0", kWhite, Colour::Of(0, 0, 0), 0, Alignment::Centre, kCellFont, true},
    {ControlRole::Cell, "Label7", 20, {3480, 5520, 855, 855}, "0", kWhite, kButtonText, 0, Alignment::Centre, kCellFont, true},
    {ControlRole::Cell, "Label7", 19, {3480, 4560, 855, 855}, "0", kWhite, kButtonText, 0, Alignment::Centre, kCellFont, true},
    {ControlRole::Cell, "Label7", 18, {3480, 3600, 855, 855}, "0", kWhite, kButtonText, 0, Alignment::Centre, kCellFont, true},
    {ControlRole::Cell, "Label7", 17, {3480, 2640, 855, 855}, "0", kWhite, kButtonText, 0, Alignment::Centre, kCellFont, true},
    {ControlRole::Cell, "Label7", 16, {3480, 1680, 855, 855}, "0", kWhite, kButtonText, 0, Alignment::Centre, kCellFont, true},
    {ControlRole::Cell, "Label7", 15, {2400, 5520, 855, 855}, "0", kWhite, kButtonText, 0, Alignment::Centre, kCellFont, true},
    {ControlRole::Cell, "Label7", 14, {2400, 4560, 855, 855}, "0", kWhite, kButtonText, 0, Alignment::Centre, kCellFont, true},
    {ControlRole::Cell, "Label7", 12, {2400, 2640, 855, 855}, "0", kWhite, kButtonText, 0, Alignment::Centre, kCellFont, true},
    {ControlRole::Cell, "Label7", 11, {2400, 1680, 855, 855}, "0", kWhite, kButtonText, 0, Alignment::Centre, kCellFont, true},
    {ControlRole::Cell, "Label7", 10, {1320, 5520, 855, 855}, "0", kWhite, kButtonText, 0, Alignment::Centre, kCellFont, true},
    {ControlRole::Cell, "Label7",  9, {1320, 4560, 855, 855}, "0", kWhite, kButtonText, 0, Alignment::Centre, kCellFont, true},
    {ControlRole::Cell, "Label7",  8, {1320, 3600, 855, 855}, "0", kWhite, kButtonText, 0, Alignment::Centre, kCellFont, true},
    {ControlRole::Cell, "Label7",  7, {1320, 2640, 855, 855}, "0", kWhite, kButtonText, 0, Alignment::Centre, kCellFont, true},
    {ControlRole::Cell, "Label7",  6, {1320, 1680, 855, 855}, "0", kWhite, kButtonText, 0, Alignment::Centre, kCellFont, true},
    {ControlRole::Cell, "Label7",  5, {240, 5520, 855, 855}, "0", kWhite, kButtonText, 0, Alignment::Centre, kCellFont, true},
    {ControlRole::Cell, "Label7",  4, {240, 4560, 855, 855}, "0", kWhite, kButtonText, 0, Alignment::Centre, kCellFont, true},
    {ControlRole::Cell, "Label7",  3, {240, 3600, 855, 855}, "0", kWhite, kButtonText, 0, Alignment::Centre, kCellFont, true},
    {ControlRole::Cell, "Label7",  2, {240, 2640, 855, 855}, "0", kWhite, kButtonText, 0, Alignment::Centre, kCellFont, true},
    {ControlRole::Cell, "Label7",  1, {240, 1680, 855, 855}, "0", kWhite, kButtonText, 0, Alignment::Centre, kCellFont, true},
    {ControlRole::Stripe, "Label6", 0, {4440, 840, 1095, 5655}, ColumnLetter(5), Colour::Of(128, 128, 255), kButtonText, 0, Alignment::Centre, kStripeFont, true},
    {ControlRole::Stripe, "Label5", 0, {3360, 840, 1095, 5655}, ColumnLetter(4), Colour::Of(192, 255, 255), kButtonText, 0, Alignment::Centre, kStripeFont, true},
    {ControlRole::Stripe, "Label4", 0, {2280, 840, 1095, 5655}, ColumnLetter(3), Colour::Of(128, 255, 128), kButtonText, 0, Alignment::Centre, kStripeFont, true},
    {ControlRole::Stripe, "Label3", 0, {1200, 840, 1095, 5655}, ColumnLetter(2), Colour::Of(255, 255, 128), kButtonText, 0, Alignment::Centre, kStripeFont, true},
    {ControlRole::Stripe, "Label2", 0, {120, 840, 1095, 5655}, ColumnLetter(1), Colour::Of(255, 192, 128), kButtonText, 0, Alignment::Centre, kStripeFont, true},
    {ControlRole::Heading, "Label1", 0, {120, 120, 3855, 615}, "BINGO CARD", Colour::Of(192, 192, 255), kButtonText, 0, Alignment::Centre, kHeadingFont, true},
}};
// clang-format on

const ControlDesign& OnlyControlOf(ControlRole role) {
  // The table is fixed, and its test holds each of these roles there once: the loop always
  // finds it, so the last row only stands in to keep every path returning.
  for (const ControlDesign& design : kForm1Controls) {
    // The first match from the front wins, so a role with several rows gives only its frontmost:
    // Cell would give cell 25, and Stripe column 5.
    if (design.role == role) return design;
  }
  // This is the heading's row, so a role taken out of the table would get the heading's design
  // with no error.
  return kForm1Controls.back();
}

}  // namespace quorvel
