#pragma once

#include <string>

#include "front_ends/win32/windows_api.h"

#include <oleacc.h>

namespace quorvel::win32 {

// One control as a screen reader sees it.
struct AccessibleItem {
  long role;                  // ROLE_SYSTEM_...
  std::wstring name;
  long state;                 // STATE_SYSTEM_...
  std::wstring action;        // the default action's name, empty for none
  RECT rect;                  // client coordinates
};

// What the client area shows to screen readers: its controls as children 1..ItemCount().
class AccessibleSource {
 public:
  virtual HWND Window() const = 0;
  virtual long ItemCount() const = 0;
  virtual AccessibleItem Item(long child) const = 0;  // child 1..ItemCount()
  virtual long ItemAt(POINT client) const = 0;        // 0 for none
  virtual long FocusedItem() const = 0;               // 0 for none
  virtual void DoDefaultAction(long child) = 0;       // as the mouse or the keyboard does it

 protected:
  ~AccessibleSource() = default;
};

// The IAccessible of the client area (OBJID_CLIENT), answered on WM_GETOBJECT. Screen readers
// may hold it after the window is gone: Disconnect() then makes every call fail.
class AccessibleForm final : public IAccessible {
 public:
  explicit AccessibleForm(AccessibleSource& source) : source_(&source) {}
  AccessibleForm(const AccessibleForm&) = delete;
  AccessibleForm& operator=(const AccessibleForm&) = delete;

  void Disconnect();
  LRESULT Answer(WPARAM wParam);  // the WM_GETOBJECT result for OBJID_CLIENT

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;
  // IDispatch: not offered (screen readers call IAccessible directly).
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override;
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override;
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override;
  // IAccessible
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override;
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override;
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override;
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override;
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override;
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override;
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
  HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override;
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override;
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override;
  HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT* child) override;
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override;
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override;

 private:
  ~AccessibleForm() = default;
  // The child id of `child` (0 for the client area itself), or -1 if there is no such child.
  long Resolve(const VARIANT& child) const;

  ULONG references_ = 1;
  AccessibleSource* source_;
};

}  // namespace quorvel::win32
