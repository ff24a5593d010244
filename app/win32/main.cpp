// The Windows start-up: one random source, the front end, the window, its messages until it
// closes.
#include "app/deal_source.h"
#include "midend/form1.h"
#include "front_ends/win32/message_loop.h"
#include "front_ends/win32/platform_front_end.h"

// wWinMain as windows.h declares it, which this file leaves out: it sees the card's types.
extern "C" int __stdcall wWinMain(struct HINSTANCE__*, struct HINSTANCE__*, wchar_t*, int) {
  quorvel::win32::PlatformFrontEnd frontEnd;
  quorvel::Form1 form(quorvel::DealSource(), frontEnd);
  form.Show();
  return quorvel::win32::RunMessageLoop();
}
