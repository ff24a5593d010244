#pragma once

#include <vector>

#include "window/design_table.h"
#include "window/win32/windows_api.h"

namespace quorvel {

// The fonts of one window, made on first use for each resolution. Families are asked for by
// name; a missing one gets a stand-in.
class FontSet {
 public:
  FontSet() = default;
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;
  ~FontSet() { Clear(); }

  // The font for `design` at `dpi`; the set owns it. `dc` is used to test families.
  HFONT For(const FontDesign& design, int dpi, HDC dc);
  // Deletes the fonts of other resolutions, once no control holds them any more.
  void KeepOnly(int dpi);
  void Clear();

 private:
  struct Entry {
    FontDesign design;
    int dpi;
    HFONT font;
  };
  std::vector<Entry> fonts_;
};

}  // namespace quorvel
