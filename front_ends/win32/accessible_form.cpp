/*
 * Serves MSAA's IAccessible for a window's client area by turning each call into questions to an
 * AccessibleSource, which knows the controls. Calls that name a child first pass it through
 * Resolve, which yields 0 for the form, a child id, or -1 for a refusal. Results go out through
 * Text and SetLong, after the out parameters are checked for null. Disconnect clears the source:
 * from then on child calls answer E_INVALIDARG through Resolve, and the calls without a child that
 * need the source test for it and answer RPC_E_DISCONNECTED.
 */
#include "front_ends/win32/accessible_form.h"

namespace quorvel::win32 {
namespace {

constexpr long kSelf = CHILDID_SELF;

// The caller owns the BSTR. An empty string still allocates one, so null here means that memory
// ran out.
HRESULT Text(const std::wstring& text, BSTR* out) {
  *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
  return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}

// VariantInit overwrites without freeing, so `out` must not own anything yet.
void SetLong(VARIANT* out, long value) {
  VariantInit(out);
  out->vt = VT_I4;
  out->lVal = value;
}

}  // namespace

// Leaves the reference count alone: the object lives on, without its source, until the last holder
// releases it.
void AccessibleForm::Disconnect() { source_ = nullptr; }

// The reference the object was created with is not given up here; its holder still has to call
// Release.
LRESULT AccessibleForm::Answer(WPARAM wParam) {
  return LresultFromObject(__uuidof(IAccessible), wParam, static_cast<IAccessible*>(this));
}

// With 34 items, 0 gives 0, 1 to 34 give themselves, and 35 or a VARIANT that is not VT_I4 gives
// -1. A result of 0 or more also proves that source_ is set, so callers use it without another
// test.
long AccessibleForm::Resolve(const VARIANT& child) const {
  if (source_ == nullptr || child.vt != VT_I4) return -1;
  if (child.lVal == kSelf) return kSelf;
  return child.lVal >= 1 && child.lVal <= source_->ItemCount() ? child.lVal : -1;
}

// IUnknown

HRESULT AccessibleForm::QueryInterface(REFIID riid, void** object) {
  if (object == nullptr) return E_POINTER;
  // The three interfaces form one line of inheritance, so the same pointer serves for each.
  if (riid == __uuidof(IUnknown) || riid == __uuidof(IDispatch) || riid == __uuidof(IAccessible)) {
    *object = static_cast<IAccessible*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

ULONG AccessibleForm::AddRef() { return ++references_; }

ULONG AccessibleForm::Release() {
  // The count is kept in a local because no member may be read after the delete.
  const ULONG left = --references_;
  if (left == 0) delete this;
  return left;
}

// IDispatch

HRESULT AccessibleForm::GetTypeInfoCount(UINT* count) {
  if (count == nullptr) return E_POINTER;
  *count = 0;
  return S_OK;
}
HRESULT AccessibleForm::GetTypeInfo(UINT, LCID, ITypeInfo**) { return E_NOTIMPL; }
HRESULT AccessibleForm::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) { return E_NOTIMPL; }
HRESULT AccessibleForm::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) {
  return E_NOTIMPL;
}

// IAccessible

HRESULT AccessibleForm::get_accParent(IDispatch** parent) {
  if (parent == nullptr) return E_POINTER;
  *parent = nullptr;
  if (source_ == nullptr) return RPC_E_DISCONNECTED;
  // The parent of the client area is the window object of the same HWND, which the system
  // supplies.
  return AccessibleObjectFromWindow(source_->Window(), static_cast<DWORD>(OBJID_WINDOW), __uuidof(IDispatch),
                                    reinterpret_cast<void**>(parent));
}

HRESULT AccessibleForm::get_accChildCount(long* count) {
  if (count == nullptr) return E_POINTER;
  if (source_ == nullptr) return RPC_E_DISCONNECTED;
  *count = source_->ItemCount();
  return S_OK;
}

HRESULT AccessibleForm::get_accChild(VARIANT child, IDispatch** object) {
  if (object == nullptr) return E_POINTER;
  *object = nullptr;
  const long id = Resolve(child);
  if (id < 0) return E_INVALIDARG;
  // The controls are simple elements, served by this object through their child ids.
  return S_FALSE;
}

HRESULT AccessibleForm::get_accName(VARIANT child, BSTR* name) {
  if (name == nullptr) return E_POINTER;
  *name = nullptr;
  const long id = Resolve(child);
  if (id < 0) return E_INVALIDARG;
  if (id == kSelf) {
    // A title longer than 255 characters is cut; the zeroed buffer makes a failed read an empty
    // name.
    wchar_t title[256] = {};
    GetWindowTextW(source_->Window(), title, 256);
    return Text(title, name);
  }
  return Text(source_->Item(id).name, name);
}

HRESULT AccessibleForm::get_accValue(VARIANT child, BSTR* value) {
  if (value == nullptr) return E_POINTER;
  *value = nullptr;
  // The child is checked first, so a bad id is told apart from a valid child that has no value.
  return Resolve(child) < 0 ? E_INVALIDARG : DISP_E_MEMBERNOTFOUND;
}

HRESULT AccessibleForm::get_accDescription(VARIANT child, BSTR* description) {
  if (description == nullptr) return E_POINTER;
  *description = nullptr;
  return Resolve(child) < 0 ? E_INVALIDARG : DISP_E_MEMBERNOTFOUND;
}

HRESULT AccessibleForm::get_accRole(VARIANT child, VARIANT* role) {
  if (role == nullptr) return E_POINTER;
  VariantInit(role);
  const long id = Resolve(child);
  if (id < 0) return E_INVALIDARG;
  SetLong(role, id == kSelf ? ROLE_SYSTEM_CLIENT : source_->Item(id).role);
  return S_OK;
}

HRESULT AccessibleForm::get_accState(VARIANT child, VARIANT* state) {
  if (state == nullptr) return E_POINTER;
  VariantInit(state);
  const long id = Resolve(child);
  if (id < 0) return E_INVALIDARG;
  long value = 0;
  if (id == kSelf) {
    if (!IsWindowVisible(source_->Window())) value |= STATE_SYSTEM_INVISIBLE;
  } else {
    value = source_->Item(id).state;
  }
  SetLong(state, value);
  return S_OK;
}

HRESULT AccessibleForm::get_accHelp(VARIANT child, BSTR* help) {
  if (help == nullptr) return E_POINTER;
  *help = nullptr;
  return Resolve(child) < 0 ? E_INVALIDARG : DISP_E_MEMBERNOTFOUND;
}

HRESULT AccessibleForm::get_accHelpTopic(BSTR* file, VARIANT child, long* topic) {
  if (file == nullptr || topic == nullptr) return E_POINTER;
  *file = nullptr;
  *topic = 0;
  return Resolve(child) < 0 ? E_INVALIDARG : DISP_E_MEMBERNOTFOUND;
}

HRESULT AccessibleForm::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
  if (shortcut == nullptr) return E_POINTER;
  *shortcut = nullptr;
  return Resolve(child) < 0 ? E_INVALIDARG : DISP_E_MEMBERNOTFOUND;
}

HRESULT AccessibleForm::get_accFocus(VARIANT* child) {
  if (child == nullptr) return E_POINTER;
  VariantInit(child);
  if (source_ == nullptr) return RPC_E_DISCONNECTED;
  const long focused = source_->FocusedItem();
  if (focused == 0) return S_FALSE;  // child->vt stays VT_EMPTY: the focus is elsewhere
  SetLong(child, focused);
  return S_OK;
}

HRESULT AccessibleForm::get_accSelection(VARIANT* children) {
  if (children == nullptr) return E_POINTER;
  VariantInit(children);
  // S_FALSE with the VARIANT left VT_EMPTY says that nothing is selected.
  return source_ == nullptr ? RPC_E_DISCONNECTED : S_FALSE;
}

HRESULT AccessibleForm::get_accDefaultAction(VARIANT child, BSTR* action) {
  if (action == nullptr) return E_POINTER;
  *action = nullptr;
  const long id = Resolve(child);
  if (id < 0) return E_INVALIDARG;
  if (id == kSelf) return DISP_E_MEMBERNOTFOUND;
  const AccessibleItem item = source_->Item(id);
  return !item.action.empty() ? Text(item.action, action) : DISP_E_MEMBERNOTFOUND;
}

HRESULT AccessibleForm::accSelect(long, VARIANT child) {
  return Resolve(child) < 0 ? E_INVALIDARG : DISP_E_MEMBERNOTFOUND;
}

HRESULT AccessibleForm::accLocation(long* left, long* top, long* width, long* height, VARIANT child) {
  if (left == nullptr || top == nullptr || width == nullptr || height == nullptr) return E_POINTER;
  const long id = Resolve(child);
  if (id < 0) return E_INVALIDARG;
  RECT rect{};
  if (id == kSelf) {
    GetClientRect(source_->Window(), &rect);
  } else {
    rect = source_->Item(id).rect;
  }
  // Only the corner needs converting, as the size is the same in both systems. An item at {10, 20,
  // 110, 50} in a client area whose origin is at (300, 200) on screen gives left 310, top 220,
  // width 100, height 30.
  POINT corner{rect.left, rect.top};
  ClientToScreen(source_->Window(), &corner);
  *left = corner.x;
  *top = corner.y;
  *width = rect.right - rect.left;
  *height = rect.bottom - rect.top;
  return S_OK;
}

HRESULT AccessibleForm::accNavigate(long direction, VARIANT start, VARIANT* end) {
  if (end == nullptr) return E_POINTER;
  VariantInit(end);
  const long id = Resolve(start);
  if (id < 0) return E_INVALIDARG;
  const long count = source_->ItemCount();
  // Child ids start at 1, so 0 is free to mean that there is nothing that way. With 34 items, next
  // from 33 is 34 and next from 34 is 0; children have no children of their own. An empty form
  // gives 0 for both first and last.
  long to = 0;
  switch (direction) {
    case NAVDIR_FIRSTCHILD: to = id == kSelf && count > 0 ? 1 : 0; break;
    case NAVDIR_LASTCHILD: to = id == kSelf ? count : 0; break;
    case NAVDIR_NEXT: to = id != kSelf && id < count ? id + 1 : 0; break;
    case NAVDIR_PREVIOUS: to = id != kSelf && id > 1 ? id - 1 : 0; break;
    default: return DISP_E_MEMBERNOTFOUND;
  }
  if (to == 0) return S_FALSE;
  SetLong(end, to);
  return S_OK;
}

HRESULT AccessibleForm::accHitTest(long left, long top, VARIANT* child) {
  if (child == nullptr) return E_POINTER;
  VariantInit(child);
  if (source_ == nullptr) return RPC_E_DISCONNECTED;
  POINT point{left, top};
  ScreenToClient(source_->Window(), &point);
  RECT client{};
  GetClientRect(source_->Window(), &client);
  // Points outside the client area must stop here, because ItemAt's 0 for no control becomes
  // CHILDID_SELF below, which claims the point for the form.
  if (!PtInRect(&client, point)) return S_FALSE;
  SetLong(child, source_->ItemAt(point));
  return S_OK;
}

HRESULT AccessibleForm::accDoDefaultAction(VARIANT child) {
  const long id = Resolve(child);
  if (id < 0) return E_INVALIDARG;
  // The same test as in get_accDefaultAction, so only an item that reports an action can be made
  // to perform it.
  if (id == kSelf || source_->Item(id).action.empty()) return DISP_E_MEMBERNOTFOUND;
  source_->DoDefaultAction(id);
  return S_OK;
}

HRESULT AccessibleForm::put_accName(VARIANT, BSTR) { return E_NOTIMPL; }
HRESULT AccessibleForm::put_accValue(VARIANT, BSTR) { return E_NOTIMPL; }

}  // namespace quorvel::win32
