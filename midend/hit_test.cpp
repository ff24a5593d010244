/*
 * Finds the control under a pixel by scanning the design table, the first match winning.
 */
#include "midend/hit_test.h"

namespace quorvel {

const ControlDesign* ControlAt(PixelPoint point, int dpi) {
  for (const ControlDesign& design : kForm1Controls) {
    if (design.visible && Contains(ToPixels(design.rect, dpi), point)) return &design;
  }
  return nullptr;
}

}  // namespace quorvel
