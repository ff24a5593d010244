// Reads the card window's accessibility tree over MSAA from a second process, as a screen
// reader on Windows does:
//   msaa_reader list       one line per element, depth first: depth, role, state, name,
//                          default action and rectangle in the window's client coordinates
//   msaa_reader do NAME    does the default action of the first element named NAME
//   msaa_reader events S   for S seconds, one line per state, name or live-region change of an
//                          element of the window's client area, as a screen reader hears of
//                          them (an out-of-context event hook): the event, the element's child
//                          id, the number of children, role, state and name as it reads then.
//                          "ready" comes first, once the hook is in place.
// The window is found by its title. Exit status 1 when it or the element is missing.
#include <windows.h>
#include <oleacc.h>

#include <cstdio>
#include <deque>
#include <string>
#include <vector>

namespace {

constexpr int kMaxDepth = 5;

std::string Utf8(const wchar_t* text) {
  if (text == nullptr) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(size > 0 ? size - 1 : 0), '\0');
  if (size > 1) WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
  return out;
}

// Takes a BSTR out parameter's value and frees it.
std::string Take(BSTR text) {
  std::string out = Utf8(text);
  SysFreeString(text);
  return out;
}

VARIANT ChildId(LONG id) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_I4;
  v.lVal = id;
  return v;
}

const char* RoleName(LONG role) {
  switch (role) {
    case ROLE_SYSTEM_CHECKBUTTON: return "checkbutton";
    case ROLE_SYSTEM_PUSHBUTTON: return "pushbutton";
    case ROLE_SYSTEM_STATICTEXT: return "statictext";
    case ROLE_SYSTEM_CLIENT: return "client";
    case ROLE_SYSTEM_WINDOW: return "window";
    case ROLE_SYSTEM_TITLEBAR: return "titlebar";
    case ROLE_SYSTEM_MENUBAR: return "menubar";
    case ROLE_SYSTEM_SCROLLBAR: return "scrollbar";
    case ROLE_SYSTEM_GROUPING: return "grouping";
    case ROLE_SYSTEM_GRIP: return "grip";
    default: return nullptr;
  }
}

std::string States(LONG state) {
  struct Bit {
    LONG bit;
    const char* name;
  };
  static constexpr Bit kBits[] = {
      {STATE_SYSTEM_CHECKED, "checked"},     {STATE_SYSTEM_FOCUSED, "focused"},
      {STATE_SYSTEM_FOCUSABLE, "focusable"}, {STATE_SYSTEM_INVISIBLE, "invisible"},
      {STATE_SYSTEM_UNAVAILABLE, "unavailable"}, {STATE_SYSTEM_OFFSCREEN, "offscreen"},
  };
  std::string out;
  for (const Bit& b : kBits) {
    if ((state & b.bit) == 0) continue;
    if (!out.empty()) out += ',';
    out += b.name;
  }
  return out.empty() ? "-" : out;
}

struct Element {
  IAccessible* object;  // the object, or its parent when `child` names a simple element
  LONG child;
  int depth;
  std::string name;
};

class Reader {
 public:
  // Lists on `out`, or nowhere when it is null.
  Reader(HWND window, std::FILE* out) : window_(window), out_(out) {}

  // Gathers (and lists) `object`'s element `child` and, for a full object, everything below it.
  void Walk(IAccessible* object, LONG child, int depth, std::vector<Element>& out) {
    const VARIANT id = ChildId(child);
    BSTR name = nullptr, action = nullptr;
    VARIANT role, state;
    VariantInit(&role);
    VariantInit(&state);
    const std::string nameText = SUCCEEDED(object->get_accName(id, &name)) ? Take(name) : "";
    const std::string actionText =
        SUCCEEDED(object->get_accDefaultAction(id, &action)) ? Take(action) : "";
    const LONG roleValue = SUCCEEDED(object->get_accRole(id, &role)) && role.vt == VT_I4 ? role.lVal : -1;
    const LONG stateValue = SUCCEEDED(object->get_accState(id, &state)) && state.vt == VT_I4 ? state.lVal : 0;
    LONG x = 0, y = 0, w = 0, h = 0;
    POINT at{0, 0};
    if (SUCCEEDED(object->accLocation(&x, &y, &w, &h, id))) {
      at = {x, y};
      ScreenToClient(window_, &at);
    }
    const char* roleText = RoleName(roleValue);
    if (out_ != nullptr) {
      std::fprintf(out_, "%d\t%s\t%s\t%s\t%s\t%ld,%ld,%ld,%ld\n", depth,
                roleText != nullptr ? roleText : std::to_string(roleValue).c_str(),
                   States(stateValue).c_str(), nameText.c_str(), actionText.c_str(), at.x, at.y, w, h);
    }
    out.push_back({object, child, depth, nameText});
    if (child != CHILDID_SELF || depth >= kMaxDepth) return;

    LONG count = 0;
    if (FAILED(object->get_accChildCount(&count)) || count <= 0) return;
    std::vector<VARIANT> children(static_cast<std::size_t>(count));
    LONG obtained = 0;
    if (FAILED(AccessibleChildren(object, 0, count, children.data(), &obtained))) return;
    for (LONG i = 0; i < obtained; ++i) {
      VARIANT& c = children[static_cast<std::size_t>(i)];
      if (c.vt == VT_I4) {
        object->AddRef();
        Walk(object, c.lVal, depth + 1, out);
      } else if (c.vt == VT_DISPATCH && c.pdispVal != nullptr) {
        IAccessible* sub = nullptr;
        // __uuidof, not IID_IAccessible: with -loleacc before -luuid the latter names code.
        if (SUCCEEDED(c.pdispVal->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(&sub)))) {
          Walk(sub, CHILDID_SELF, depth + 1, out);
        }
      }
      VariantClear(&c);
    }
  }

 private:
  HWND window_;
  std::FILE* out_;
};

const char* EventName(DWORD event) {
  switch (event) {
    case EVENT_OBJECT_FOCUS: return "focus";
    case EVENT_OBJECT_STATECHANGE: return "statechange";
    case EVENT_OBJECT_NAMECHANGE: return "namechange";
    case EVENT_OBJECT_LIVEREGIONCHANGED: return "liveregion";
    default: return nullptr;
  }
}

struct Heard {
  const char* kind;
  HWND hwnd;
  LONG object;
  LONG child;
};

HWND g_window = nullptr;
std::deque<Heard> g_heard;

// Only notes the event, and wakes the loop to report it: reading the element asks the window,
// and while this thread waits for the answer the events after it come in, each through here.
void CALLBACK OnEvent(HWINEVENTHOOK, DWORD event, HWND hwnd, LONG object, LONG child, DWORD, DWORD) {
  const char* kind = EventName(event);
  if (kind == nullptr || hwnd != g_window || object != OBJID_CLIENT) return;
  g_heard.push_back({kind, hwnd, object, child});
  PostThreadMessageW(GetCurrentThreadId(), WM_APP, 0, 0);
}

// Prints one event, with the element as it reads now.
void Report(const Heard& heard) {
  IAccessible* accessible = nullptr;
  VARIANT id;
  VariantInit(&id);
  if (FAILED(AccessibleObjectFromEvent(heard.hwnd, static_cast<DWORD>(heard.object), static_cast<DWORD>(heard.child),
                                       &accessible, &id)) || accessible == nullptr) {
    std::printf("%s\t%ld\t?\t?\t?\t(unreadable)\n", heard.kind, heard.child);
    std::fflush(stdout);
    return;
  }
  // A simple element comes as its parent, the client area, and its child id.
  LONG count = 0;
  accessible->get_accChildCount(&count);
  BSTR text = nullptr;
  VARIANT role, state;
  VariantInit(&role);
  VariantInit(&state);
  const std::string nameText = SUCCEEDED(accessible->get_accName(id, &text)) ? Take(text) : "";
  const LONG roleValue = SUCCEEDED(accessible->get_accRole(id, &role)) && role.vt == VT_I4 ? role.lVal : -1;
  const LONG stateValue = SUCCEEDED(accessible->get_accState(id, &state)) && state.vt == VT_I4 ? state.lVal : 0;
  const char* roleText = RoleName(roleValue);
  std::printf("%s\t%ld\t%ld\t%s\t%s\t%s\n", heard.kind, heard.child, count,
              roleText != nullptr ? roleText : std::to_string(roleValue).c_str(), States(stateValue).c_str(),
              nameText.c_str());
  std::fflush(stdout);
  VariantClear(&id);
  accessible->Release();
}

// Reports the window's events for `seconds`, in the order they came.
int Listen(HWND window, int seconds) {
  g_window = window;
  // The window's process only (WINEVENT_SKIPOWNPROCESS as well, and Wine 8 delivers nothing).
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_LIVEREGIONCHANGED, nullptr, OnEvent,
                                       process, 0, WINEVENT_OUTOFCONTEXT);
  if (hook == nullptr) {
    std::fputs("msaa_reader: no event hook\n", stderr);
    return 1;
  }
  std::puts("ready");
  std::fflush(stdout);
  // The hook's events come as messages to this thread.
  const UINT_PTR timer = SetTimer(nullptr, 0, static_cast<UINT>(seconds) * 1000, nullptr);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (message.message == WM_TIMER && message.wParam == timer) break;
    DispatchMessageW(&message);
    while (!g_heard.empty()) {
      const Heard heard = g_heard.front();
      g_heard.pop_front();
      Report(heard);
    }
  }
  KillTimer(nullptr, timer);
  UnhookWinEvent(hook);
  return 0;
}

int Run(int argc, wchar_t** argv) {
  if (argc < 2) {
    std::fputs("usage: msaa_reader list | do NAME | events SECONDS\n", stderr);
    return 2;
  }
  const std::wstring mode = argv[1];
  HWND window = FindWindowW(nullptr, L"Quorvel ver1.0");
  if (window == nullptr) {
    std::fputs("msaa_reader: no window titled \"Quorvel ver1.0\"\n", stderr);
    return 1;
  }
  if (mode == L"events" && argc == 3) return Listen(window, _wtoi(argv[2]));
  IAccessible* client = nullptr;
  if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                        reinterpret_cast<void**>(&client)))) {
    std::fputs("msaa_reader: the window serves no accessible object\n", stderr);
    return 1;
  }
  // "do" searches the same walk that "list" prints.
  Reader reader(window, mode == L"list" ? stdout : nullptr);
  std::vector<Element> elements;
  reader.Walk(client, CHILDID_SELF, 0, elements);
  int status = 0;
  if (mode == L"do" && argc == 3) {
    const std::string wanted = Utf8(argv[2]);
    status = 1;
    for (const Element& e : elements) {
      if (e.name != wanted) continue;
      status = SUCCEEDED(e.object->accDoDefaultAction(ChildId(e.child))) ? 0 : 1;
      if (status != 0) std::fprintf(stderr, "msaa_reader: the default action of \"%s\" failed\n", wanted.c_str());
      break;
    }
    if (status != 0) std::fprintf(stderr, "msaa_reader: no element named \"%s\" acted\n", wanted.c_str());
  } else if (mode != L"list") {
    std::fputs("usage: msaa_reader list | do NAME | events SECONDS\n", stderr);
    status = 2;
  }
  for (const Element& e : elements) e.object->Release();
  return status;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  const int status = Run(argc, argv);
  CoUninitialize();
  return status;
}
