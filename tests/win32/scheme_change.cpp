// Changes the desktop's colour scheme while the card runs, as a player's system does:
//   scheme_change NAME=R,G,B ...
// NAME is a value of HKCU\Control Panel\Colors (ButtonFace, ButtonText, ButtonShadow, ...).
// The colours are stored in the desktop's scheme, then the card's process takes them up with
// SetSysColors, which sends WM_SYSCOLORCHANGE to every top-level window. Under Wine each process
// keeps its own copy of the system colours, so that call is made inside the card's process, by
// scheme_change.dll (beside this program), loaded there from a thread this program starts.
// Exit status 1 when an argument is malformed, the window is missing or the library does not load.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

bool Store(const std::wstring& argument) {
  const std::size_t equals = argument.find(L'=');
  unsigned r = 0, g = 0, b = 0;
  if (equals == std::wstring::npos || swscanf(argument.c_str() + equals + 1, L"%u,%u,%u", &r, &g, &b) != 3 ||
      r > 255 || g > 255 || b > 255) {
    return false;
  }
  const std::wstring name = argument.substr(0, equals);
  const std::wstring value = std::to_wstring(r) + L" " + std::to_wstring(g) + L" " + std::to_wstring(b);
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Colors", 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                      nullptr) != ERROR_SUCCESS) {
    return false;
  }
  const LONG set = RegSetValueExW(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                                  static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
  RegCloseKey(key);
  return set == ERROR_SUCCESS;
}

// Loads the library into the process of the window titled `title`, and waits for it to load.
bool LoadInto(const wchar_t* title, const std::wstring& library) {
  HWND window = FindWindowW(nullptr, title);
  DWORD pid = 0;
  if (window == nullptr || GetWindowThreadProcessId(window, &pid) == 0) return false;
  HANDLE process = OpenProcess(PROCESS_ALL_ACCESS, FALSE, pid);
  if (process == nullptr) return false;
  const SIZE_T bytes = (library.size() + 1) * sizeof(wchar_t);
  void* remote = VirtualAllocEx(process, nullptr, bytes, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
  bool loaded = false;
  if (remote != nullptr && WriteProcessMemory(process, remote, library.c_str(), bytes, nullptr)) {
    // kernel32 lies at the same address in every process of the session.
    auto* load = reinterpret_cast<LPTHREAD_START_ROUTINE>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "LoadLibraryW")));
    HANDLE thread = CreateRemoteThread(process, nullptr, 0, load, remote, 0, nullptr);
    if (thread != nullptr) {
      DWORD module = 0;
      loaded = WaitForSingleObject(thread, 10000) == WAIT_OBJECT_0 && GetExitCodeThread(thread, &module) && module != 0;
      CloseHandle(thread);
    }
  }
  if (remote != nullptr) VirtualFreeEx(process, remote, 0, MEM_RELEASE);
  CloseHandle(process);
  return loaded;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  for (int i = 1; i < argc; ++i) {
    if (!Store(argv[i])) {
      std::fprintf(stderr, "scheme_change: cannot store %ls\n", argv[i]);
      return 1;
    }
  }
  wchar_t self[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring library(self, length);
  library = library.substr(0, library.find_last_of(L"\\/") + 1) + L"scheme_change.dll";
  if (!LoadInto(L"Quorvel ver1.0", library)) {
    std::fprintf(stderr, "scheme_change: cannot load %ls into the card's process\n", library.c_str());
    return 1;
  }
  return 0;
}
