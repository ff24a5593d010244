#pragma once

#include <chrono>
#include <optional>

#include "bench/window/probe_points.h"

// Xlib's handle types, without its macros (None, Bool, Status) in every file.
struct _XDisplay;
using XWindowId = unsigned long;

namespace quorvel::bench {

using Clock = std::chrono::steady_clock;

// The probe's own connection to the X server: it watches top-level windows appear and
// go, reads pixels back from the server, and sends real input through XTest.
class XConnection {
 public:
  XConnection();  // the display in DISPLAY; throws when there is none or it lacks XTest
  ~XConnection();
  XConnection(const XConnection&) = delete;
  XConnection& operator=(const XConnection&) = delete;

  // Forgets the window events received so far.
  void DrainEvents();
  // The next top-level window mapped, or nothing by `deadline`.
  std::optional<XWindowId> WaitForMap(Clock::time_point deadline);
  // Returns once `window` is destroyed, or at `deadline`.
  bool WaitForDestroy(XWindowId window, Clock::time_point deadline);

  // The pixel at `at` in `window` as the server holds it; nothing while it is not viewable.
  std::optional<Rgb> PixelAt(XWindowId window, Point at);
  // Polls until the pixel reads `colour`; the time it first did, or nothing by `deadline`.
  std::optional<Clock::time_point> WaitForPixel(XWindowId window, Point at, Rgb colour,
                                                Clock::time_point deadline);

  // Moves the pointer to `at` in `window`.
  void MovePointer(XWindowId window, Point at);
  // Presses and releases the left button where the pointer is, and flushes.
  void Click();
  // Waits until the server has handled everything sent so far.
  void Sync();

 private:
  _XDisplay* display_;
  XWindowId root_;
};

}  // namespace quorvel::bench
