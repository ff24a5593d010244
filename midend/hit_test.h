#pragma once

#include "midend/design_table.h"
#include "midend/twips.h"

namespace quorvel {

// The control a point of the client area (pixels at `dpi`) lies on: the front-most shown one
// whose rectangle holds it, in the design table's stacking order; nullptr over the background.
const ControlDesign* ControlAt(PixelPoint point, int dpi);

}  // namespace quorvel
