// A stand-in for the system's uiautomationcore.dll that has UI Automation notifications, which
// Wine's lacks: the three functions the card window looks up, UiaClientsAreListening (always
// yes), UiaHostProviderFromHwnd and UiaRaiseNotificationEvent. Each notification is appended as a line to the file that the
// environment variable UIA_STAND_IN_LOG names: the title of the provider's window, the kind,
// the processing, the text and the activity id, tab-separated, in UTF-8.
// Loaded in place of Wine's own (copied over it in a prefix of the test's own, and
// WINEDLLOVERRIDES=uiautomationcore=n).
#include <windows.h>
#include <oleauto.h>

#include <cstdio>
#include <string>

namespace {

// The host provider: a COM object of its window, counted as COM counts; nothing more is asked
// of it here.
class HostProvider final : public IUnknown {
 public:
  explicit HostProvider(HWND window) : window_(window) {}
  HWND Window() const { return window_; }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override {
    if (object == nullptr) return E_POINTER;
    if (riid == __uuidof(IUnknown)) {
      *object = static_cast<IUnknown*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

 private:
  ~HostProvider() = default;
  HWND window_;
  ULONG references_ = 1;
};

std::string Utf8(const wchar_t* text, int length) {
  if (text == nullptr || length <= 0) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
  if (size > 0) WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), size, nullptr, nullptr);
  return out;
}

std::string FromBstr(BSTR text) { return Utf8(text, text != nullptr ? static_cast<int>(SysStringLen(text)) : 0); }

}  // namespace

// A screen reader listens, as far as the card window can tell.
extern "C" __declspec(dllexport) BOOL WINAPI UiaClientsAreListening() { return TRUE; }

extern "C" __declspec(dllexport) HRESULT WINAPI UiaHostProviderFromHwnd(HWND window, IUnknown** provider) {
  if (provider == nullptr) return E_INVALIDARG;
  *provider = nullptr;
  if (!IsWindow(window)) return E_INVALIDARG;
  *provider = new HostProvider(window);
  return S_OK;
}

extern "C" __declspec(dllexport) HRESULT WINAPI UiaRaiseNotificationEvent(IUnknown* provider, int kind, int processing,
                                                                        BSTR text, BSTR activity) {
  if (provider == nullptr) return E_INVALIDARG;
  wchar_t title[256] = {};
  GetWindowTextW(static_cast<HostProvider*>(provider)->Window(), title, 256);
  wchar_t path[MAX_PATH] = {};
  if (GetEnvironmentVariableW(L"UIA_STAND_IN_LOG", path, MAX_PATH) == 0) return E_FAIL;
  FILE* log = _wfopen(path, L"ab");
  if (log == nullptr) return E_FAIL;
  const std::string line = Utf8(title, lstrlenW(title)) + "\t" + std::to_string(kind) + "\t" +
                           std::to_string(processing) + "\t" + FromBstr(text) + "\t" + FromBstr(activity) + "\n";
  const bool written = std::fwrite(line.data(), 1, line.size(), log) == line.size();
  return std::fclose(log) == 0 && written ? S_OK : E_FAIL;
}
