// Loaded into the card's process by scheme_change.exe: sets the process's system colours to the
// desktop's stored scheme with SetSysColors, as Windows does for every process when the scheme
// changes; SetSysColors then sends WM_SYSCOLORCHANGE to every top-level window. The call runs
// on a thread of its own, outside the loader's lock, and the library unloads itself after.
#include <windows.h>

#include <cwchar>

namespace {

struct Entry {
  const wchar_t* name;  // in HKCU\Control Panel\Colors
  int index;
};

constexpr Entry kEntries[] = {
    {L"ButtonFace", COLOR_BTNFACE},       {L"ButtonText", COLOR_BTNTEXT},
    {L"ButtonShadow", COLOR_BTNSHADOW},   {L"ButtonDkShadow", COLOR_3DDKSHADOW},
    {L"ButtonLight", COLOR_3DLIGHT},      {L"ButtonHilight", COLOR_BTNHIGHLIGHT},
};
constexpr int kCount = sizeof kEntries / sizeof kEntries[0];

DWORD WINAPI Apply(void* module) {
  INT indexes[kCount];
  COLORREF colours[kCount];
  int count = 0;
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Colors", 0, KEY_QUERY_VALUE, &key) == ERROR_SUCCESS) {
    for (const Entry& entry : kEntries) {
      wchar_t value[32] = {};
      DWORD bytes = sizeof value - sizeof(wchar_t);
      unsigned r = 0, g = 0, b = 0;
      if (RegQueryValueExW(key, entry.name, nullptr, nullptr, reinterpret_cast<BYTE*>(value), &bytes) == ERROR_SUCCESS &&
          swscanf(value, L"%u %u %u", &r, &g, &b) == 3) {
        indexes[count] = entry.index;
        colours[count] = RGB(r, g, b);
        ++count;
      }
    }
    RegCloseKey(key);
  }
  if (count > 0) SetSysColors(count, indexes, colours);
  FreeLibraryAndExitThread(static_cast<HMODULE>(module), 0);
}

}  // namespace

BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, void*) {
  if (reason == DLL_PROCESS_ATTACH) {
    DisableThreadLibraryCalls(module);
    HANDLE thread = CreateThread(nullptr, 0, &Apply, module, 0, nullptr);
    if (thread == nullptr) return FALSE;
    CloseHandle(thread);
  }
  return TRUE;
}
