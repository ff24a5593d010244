#pragma once

#include <chrono>
#include <optional>

#include "bench/qt/probe_points.h"

// Xlib's handle types, without its macros (None, Bool, Status) in every file.
struct _XDisplay;
using XWindowId = unsigned long;

namespace quorvel::bench {

using Clock = std::chrono::steady_clock;

// The probe's own connection to the X server: it watches top-level windows appear and
// go, learns of each change to a window's contents (DAMAGE), reads pixels back from the
// server, and sends real input through XTest. It never polls: a busy probe would slow
// the server and the program it measures.
class XConnection {
 public:
  XConnection();  // the display in DISPLAY; throws when there is none or it lacks XTest or DAMAGE
  ~XConnection();
  XConnection(const XConnection&) = delete;
  XConnection& operator=(const XConnection&) = delete;

  // Forgets the window events received so far.
  void DrainEvents();
  // The next top-level window mapped, or nothing by `deadline`.
  std::optional<XWindowId> WaitForMap(Clock::time_point deadline);
  // Returns once `window` is destroyed, or at `deadline`.
  bool WaitForDestroy(XWindowId window, Clock::time_point deadline);

  // Reports each drawing into `window` from now on (one window at a time).
  void WatchContents(XWindowId window);
  // The pixel at `at` in `window` as the server holds it; nothing while it is not viewable.
  std::optional<Rgb> PixelAt(XWindowId window, Point at);
  // Waits until the watched `window` shows `colour` at `at`: the time the drawing that
  // brought it was reported, or nothing by `deadline`.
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
  int damageEventBase_ = 0;
  XWindowId damage_ = 0;
};

}  // namespace quorvel::bench
