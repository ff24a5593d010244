#pragma once

#include <utility>
#include <vector>

#include "window/design_table.h"
#include "window/win32/windows_api.h"

namespace quorvel {

// The fonts of one window at one resolution, made on first use and kept until the
// resolution changes. Families are asked for by name; a missing one gets a stand-in.
class FontSet {
 public:
  FontSet() = default;
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;
  ~FontSet() { Clear(); }

  // The font for `design` at `dpi`; the set owns it. `dc` is used to test families.
  HFONT For(const FontDesign& design, int dpi, HDC dc);
  void Clear();  // forget every font (after a resolution change)

 private:
  std::vector<std::pair<FontDesign, HFONT>> fonts_;
};

}  // namespace quorvel
