/*
 * Watches another program's window through the X server and sends it pointer input. Events
 * selected on the root window report top-level windows being mapped and destroyed, a DAMAGE object
 * reports drawing in one window, and a pixel read back tells whether that drawing brought the
 * expected colour. The waits share one event queue and drop the events they pass over, so they
 * must be made in the order things happen: map, contents, destroy.
 */
#include "bench/qt/x_connection.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>

#include <stdexcept>

namespace quorvel::bench {
namespace {

// A window may vanish or be unmapped between two requests; such errors only mean "not yet".
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

// Scales one colour channel to 0..255 whatever its width. With mask 0xF800, shift is 11 and top
// 31, so a stored 16 gives 16 * 255 / 31 = 131; an 8-bit channel comes out unchanged.
int ChannelOf(unsigned long pixel, unsigned long mask) {
  if (mask == 0) return 0;
  int shift = 0;
  while (((mask >> shift) & 1) == 0) ++shift;
  const unsigned long top = mask >> shift;
  return static_cast<int>(((pixel & mask) >> shift) * 255 / top);
}

// Waits for input from the server until `deadline`; false when it passed.
bool WaitReadable(Display* display, Clock::time_point deadline) {
  // Events Xlib has already queued, perhaps while awaiting a reply, no longer make the socket
  // readable, so poll alone would sleep past them.
  if (XPending(display) > 0) return true;
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  if (left.count() <= 0) return false;
  pollfd fd{ConnectionNumber(display), POLLIN, 0};
  // The cast dropped any part of a millisecond; adding one keeps poll from giving up before the
  // deadline.
  return poll(&fd, 1, static_cast<int>(left.count()) + 1) > 0;
}

}  // namespace

XConnection::XConnection() : display_(XOpenDisplay(nullptr)) {
  if (display_ == nullptr) throw std::runtime_error("cannot open the X display");
  int event = 0, error = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(display_, &event, &error, &major, &minor)) {
    throw std::runtime_error("the X server lacks the XTest extension");
  }
  if (!XDamageQueryExtension(display_, &damageEventBase_, &error)) {
    throw std::runtime_error("the X server lacks the DAMAGE extension");
  }
  // Xlib's default handler ends the process on a protocol error. This setting is process-wide.
  XSetErrorHandler(IgnoreErrors);
  root_ = DefaultRootWindow(display_);
  XSelectInput(display_, root_, SubstructureNotifyMask);
  XSync(display_, False);
}

XConnection::~XConnection() {
  if (damage_ != 0) XDamageDestroy(display_, damage_);
  XCloseDisplay(display_);
}

void XConnection::DrainEvents() {
  // The round trip brings in events caused by earlier requests, so they are discarded too.
  XSync(display_, False);
  while (XPending(display_) > 0) {
    XEvent event;
    XNextEvent(display_, &event);
  }
}

std::optional<XWindowId> XConnection::WaitForMap(Clock::time_point deadline) {
  while (WaitReadable(display_, deadline)) {
    while (XPending(display_) > 0) {
      XEvent event;
      XNextEvent(display_, &event);
      // Override-redirect windows, such as menus and tooltips, are passed over.
      if (event.type == MapNotify && event.xmap.event == root_ && !event.xmap.override_redirect) {
        return event.xmap.window;
      }
    }
  }
  return std::nullopt;
}

bool XConnection::WaitForDestroy(XWindowId window, Clock::time_point deadline) {
  while (WaitReadable(display_, deadline)) {
    while (XPending(display_) > 0) {
      XEvent event;
      XNextEvent(display_, &event);
      if (event.type == DestroyNotify && event.xdestroywindow.window == window) return true;
    }
  }
  return false;
}

void XConnection::WatchContents(XWindowId window) {
  // A window's damage object goes with the window; destroying it again is a harmless error.
  if (damage_ != 0) XDamageDestroy(display_, damage_);
  // Raw rectangles report each drawing without the damage having to be subtracted in between.
  damage_ = XDamageCreate(display_, window, XDamageReportRawRectangles);
  XSync(display_, False);
}

std::optional<Rgb> XConnection::PixelAt(XWindowId window, Point at) {
  XImage* image = XGetImage(display_, window, at.x, at.y, 1, 1, AllPlanes, ZPixmap);
  if (image == nullptr) return std::nullopt;
  const unsigned long pixel = XGetPixel(image, 0, 0);
  const Rgb colour{ChannelOf(pixel, image->red_mask), ChannelOf(pixel, image->green_mask),
                   ChannelOf(pixel, image->blue_mask)};
  XDestroyImage(image);
  return colour;
}

std::optional<Clock::time_point> XConnection::WaitForPixel(XWindowId window, Point at,
                                                           Rgb colour,
                                                           Clock::time_point deadline) {
  // The colour may already be there with no more drawing to come; the time returned is then that
  // of this check.
  if (PixelAt(window, at) == colour) return Clock::now();
  while (WaitReadable(display_, deadline)) {
    std::optional<Clock::time_point> drawn;
    while (XPending(display_) > 0) {
      XEvent event;
      XNextEvent(display_, &event);
      // Stamped before the pixel is read, so that the read's round trip stays out of the measured
      // time.
      if (event.type == damageEventBase_ + XDamageNotify) drawn = Clock::now();
    }
    if (drawn && PixelAt(window, at) == colour) return drawn;
  }
  return std::nullopt;
}

void XConnection::MovePointer(XWindowId window, Point at) {
  int x = 0, y = 0;
  Window child = 0;
  // XTest moves the pointer in root coordinates, while `at` is relative to the window.
  XTranslateCoordinates(display_, window, root_, at.x, at.y, &x, &y, &child);
  XTestFakeMotionEvent(display_, DefaultScreen(display_), x, y, CurrentTime);
  XSync(display_, False);
}

void XConnection::Click() {
  XTestFakeButtonEvent(display_, 1, True, CurrentTime);
  XTestFakeButtonEvent(display_, 1, False, CurrentTime);
  // Sends the click at the pointer's present place without waiting for the server, unlike Sync.
  XFlush(display_);
}

void XConnection::Sync() { XSync(display_, False); }

}  // namespace quorvel::bench
