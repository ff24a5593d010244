// The machine's floor: a raw Xlib window of the card's size and title, its heading
// rectangle lavender and two white cells that turn silver (and back) on a button press.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <array>
#include <bit>
#include <cstdio>

#include "bench/qt/probe_points.h"

namespace {

using quorvel::bench::Rect;
using quorvel::bench::Rgb;

// The pixel value of a colour on a TrueColor visual.
unsigned long PixelOf(const Visual* visual, Rgb c) {
  // Scales 0..255 to the width of the mask, so visuals of different depths work. With mask
  // 0xff0000 shift is 16 and top 255, so 192 becomes 0xc00000; with mask 0xf800 top is 31, so 192
  // becomes 192 * 31 / 255 = 23, shifted up by 11.
  auto channel = [](int value, unsigned long mask) {
    const int shift = std::countr_zero(mask);
    const unsigned long top = mask >> shift;
    return ((static_cast<unsigned long>(value) * top / 255) << shift) & mask;
  };
  return channel(c.red, visual->red_mask) | channel(c.green, visual->green_mask) |
         channel(c.blue, visual->blue_mask);
}

void Fill(Display* display, Window window, GC gc, unsigned long pixel, const Rect& r) {
  XSetForeground(display, gc, pixel);
  XFillRectangle(display, window, gc, r.x, r.y, static_cast<unsigned>(r.width),
                 static_cast<unsigned>(r.height));
}

}  // namespace

int main() {
  namespace b = quorvel::bench;
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fputs("xlib floor: cannot open the display\n", stderr);
    return 1;
  }
  const int screen = DefaultScreen(display);
  const Visual* visual = DefaultVisual(display, screen);
  const Window window = XCreateSimpleWindow(
      display, RootWindow(display, screen), 0, 0, b::kWindowWidth, b::kWindowHeight, 0, 0,
      PixelOf(visual, b::kWindowBack));
  XStoreName(display, window, b::kTitle);
  // Selected before the window is mapped: an Expose sent before the selection would be lost and
  // the card would stay blank.
  XSelectInput(display, window, ExposureMask | ButtonPressMask);
  const GC gc = XCreateGC(display, window, 0, nullptr);
  const unsigned long lavender = PixelOf(visual, b::kLavender);
  const unsigned long looks[] = {PixelOf(visual, b::kUnmarked), PixelOf(visual, b::kMarked)};
  std::array<int, 2> marks{};
  XMapWindow(display, window);

  // There is no way out of the loop: the program runs until it is killed or Xlib's default handler
  // exits on a lost connection.
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    // One exposure can come as several events, and count says how many still follow. Drawing at 0
    // alone repaints everything once per run.
    if (event.type == Expose && event.xexpose.count == 0) {
      Fill(display, window, gc, lavender, b::kHeading);
      for (std::size_t i = 0; i < marks.size(); ++i) {
        Fill(display, window, gc, looks[marks[i]], b::kCells[i]);
      }
      // Sends the drawing now, even when further events are already queued and XNextEvent would
      // return without flushing.
      XFlush(display);
    } else if (event.type == ButtonPress) {
      const b::Point at{event.xbutton.x, event.xbutton.y};
      for (std::size_t i = 0; i < marks.size(); ++i) {
        if (!b::kCells[i].Contains(at)) continue;
        // The mark is also the index into looks, 0 unmarked and 1 marked.
        marks[i] = 1 - marks[i];
        Fill(display, window, gc, looks[marks[i]], b::kCells[i]);
        XFlush(display);
      }
    }
  }
}
