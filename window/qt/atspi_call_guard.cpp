/*
 * Checks the argument types of a D-Bus method call against a fixed table before the bridge reads
 * them. AtspiCallRefusal looks the call up by interface, then by member, in a nested hash that
 * SignaturesOfMethods fills from kMethods on first use. A call found there must carry exactly the
 * signature in its row, and a mismatch yields a ready error reply for the caller to send. An empty
 * result leaves the call to the bridge. No call changes the table, so the outcome depends on the
 * message alone.
 */
#include "window/qt/atspi_call_guard.h"

#include <QHash>
#include <QLatin1String>
#include <QString>

namespace quorvel {
namespace {

// One row of the table. The members are plain pointers, so rows are to be written with string
// literals, which live as long as the program.
struct Method {
  const char* interface;
  const char* member;
  // D-Bus type codes written without separators: "isi" is an int32, a string and an int32, "u" is
  // a uint32, "b" a boolean and "v" a variant. An empty string means that the method takes no
  // arguments.
  const char* signature;  // of its arguments, in order
};

// Every method the bridge answers, with the arguments AT-SPI gives it (at-spi2-core's interface
// descriptions, as the bridge itself introspects them).
constexpr Method kMethods[] = {
    {"org.freedesktop.DBus.Properties", "Get", "ss"},
    {"org.freedesktop.DBus.Properties", "Set", "ssv"},
    {"org.freedesktop.DBus.Properties", "GetAll", "s"},
    {"org.a11y.atspi.Accessible", "GetChildAtIndex", "i"},
    {"org.a11y.atspi.Accessible", "GetChildren", ""},
    {"org.a11y.atspi.Accessible", "GetIndexInParent", ""},
    {"org.a11y.atspi.Accessible", "GetRelationSet", ""},
    {"org.a11y.atspi.Accessible", "GetRole", ""},
    {"org.a11y.atspi.Accessible", "GetRoleName", ""},
    {"org.a11y.atspi.Accessible", "GetLocalizedRoleName", ""},
    {"org.a11y.atspi.Accessible", "GetState", ""},
    {"org.a11y.atspi.Accessible", "GetAttributes", ""},
    {"org.a11y.atspi.Accessible", "GetApplication", ""},
    {"org.a11y.atspi.Accessible", "GetInterfaces", ""},
    {"org.a11y.atspi.Accessible", "GetAccessibleId", ""},
    {"org.a11y.atspi.Action", "GetDescription", "i"},
    {"org.a11y.atspi.Action", "GetName", "i"},
    {"org.a11y.atspi.Action", "GetKeyBinding", "i"},
    {"org.a11y.atspi.Action", "GetActions", ""},
    {"org.a11y.atspi.Action", "DoAction", "i"},
    {"org.a11y.atspi.Application", "GetLocale", "u"},
    {"org.a11y.atspi.Application", "GetApplicationBusAddress", ""},
    {"org.a11y.atspi.Component", "Contains", "iiu"},
    {"org.a11y.atspi.Component", "GetAccessibleAtPoint", "iiu"},
    {"org.a11y.atspi.Component", "GetExtents", "u"},
    {"org.a11y.atspi.Component", "GetPosition", "u"},
    {"org.a11y.atspi.Component", "GetSize", ""},
    {"org.a11y.atspi.Component", "GetLayer", ""},
    {"org.a11y.atspi.Component", "GetMDIZOrder", ""},
    {"org.a11y.atspi.Component", "GrabFocus", ""},
    {"org.a11y.atspi.Component", "GetAlpha", ""},
    {"org.a11y.atspi.Component", "SetExtents", "iiiiu"},
    {"org.a11y.atspi.Component", "SetPosition", "iiu"},
    {"org.a11y.atspi.Component", "SetSize", "ii"},
    {"org.a11y.atspi.Component", "ScrollTo", "u"},
    {"org.a11y.atspi.Component", "ScrollToPoint", "uii"},
    {"org.a11y.atspi.Text", "GetText", "ii"},
    {"org.a11y.atspi.Text", "SetCaretOffset", "i"},
    {"org.a11y.atspi.Text", "GetTextBeforeOffset", "iu"},
    {"org.a11y.atspi.Text", "GetTextAtOffset", "iu"},
    {"org.a11y.atspi.Text", "GetTextAfterOffset", "iu"},
    {"org.a11y.atspi.Text", "GetStringAtOffset", "iu"},
    {"org.a11y.atspi.Text", "GetCharacterAtOffset", "i"},
    {"org.a11y.atspi.Text", "GetAttributeValue", "is"},
    {"org.a11y.atspi.Text", "GetAttributes", "i"},
    {"org.a11y.atspi.Text", "GetDefaultAttributes", ""},
    {"org.a11y.atspi.Text", "GetCharacterExtents", "iu"},
    {"org.a11y.atspi.Text", "GetOffsetAtPoint", "iiu"},
    {"org.a11y.atspi.Text", "GetNSelections", ""},
    {"org.a11y.atspi.Text", "GetSelection", "i"},
    {"org.a11y.atspi.Text", "AddSelection", "ii"},
    {"org.a11y.atspi.Text", "RemoveSelection", "i"},
    {"org.a11y.atspi.Text", "SetSelection", "iii"},
    {"org.a11y.atspi.Text", "GetRangeExtents", "iiu"},
    {"org.a11y.atspi.Text", "GetBoundedRanges", "iiiiuuu"},
    {"org.a11y.atspi.Text", "GetAttributeRun", "ib"},
    {"org.a11y.atspi.Text", "GetDefaultAttributeSet", ""},
    {"org.a11y.atspi.Text", "ScrollSubstringTo", "iiu"},
    {"org.a11y.atspi.Text", "ScrollSubstringToPoint", "iiuii"},
    {"org.a11y.atspi.EditableText", "SetTextContents", "s"},
    {"org.a11y.atspi.EditableText", "InsertText", "isi"},
    {"org.a11y.atspi.EditableText", "CopyText", "ii"},
    {"org.a11y.atspi.EditableText", "CutText", "ii"},
    {"org.a11y.atspi.EditableText", "DeleteText", "ii"},
    {"org.a11y.atspi.EditableText", "PasteText", "i"},
    {"org.a11y.atspi.Table", "GetAccessibleAt", "ii"},
    {"org.a11y.atspi.Table", "GetIndexAt", "ii"},
    {"org.a11y.atspi.Table", "GetRowAtIndex", "i"},
    {"org.a11y.atspi.Table", "GetColumnAtIndex", "i"},
    {"org.a11y.atspi.Table", "GetRowDescription", "i"},
    {"org.a11y.atspi.Table", "GetColumnDescription", "i"},
    {"org.a11y.atspi.Table", "GetRowExtentAt", "ii"},
    {"org.a11y.atspi.Table", "GetColumnExtentAt", "ii"},
    {"org.a11y.atspi.Table", "GetRowHeader", "i"},
    {"org.a11y.atspi.Table", "GetColumnHeader", "i"},
    {"org.a11y.atspi.Table", "GetSelectedRows", ""},
    {"org.a11y.atspi.Table", "GetSelectedColumns", ""},
    {"org.a11y.atspi.Table", "IsRowSelected", "i"},
    {"org.a11y.atspi.Table", "IsColumnSelected", "i"},
    {"org.a11y.atspi.Table", "IsSelected", "ii"},
    {"org.a11y.atspi.Table", "AddRowSelection", "i"},
    {"org.a11y.atspi.Table", "AddColumnSelection", "i"},
    {"org.a11y.atspi.Table", "RemoveRowSelection", "i"},
    {"org.a11y.atspi.Table", "RemoveColumnSelection", "i"},
    {"org.a11y.atspi.Table", "GetRowColumnExtentsAtIndex", "i"},
    {"org.a11y.atspi.TableCell", "GetRowColumnSpan", ""},
};

// Signatures by interface, then member.
using Signatures = QHash<QString, QHash<QString, QString>>;

// Builds the hash once, on the first call, and returns the same object afterwards. Callers may
// keep the reference, because a function's static lives until the program exits.
const Signatures& SignaturesOfMethods() {
  static const Signatures signatures = [] {
    Signatures all;
    for (const Method& m : kMethods) {
      // operator[] creates the inner hash when an interface first appears; later rows of that
      // interface add to it. insert replaces an existing entry, so if two rows named the same
      // interface and member, the lower one would win.
      all[QLatin1String(m.interface)].insert(QLatin1String(m.member), QLatin1String(m.signature));
    }
    return all;
  }();
  return signatures;
}

}  // namespace

// Works in three steps: find the row, compare signatures, then turn away the one method that is
// refused even when well formed. It only builds the reply; sending it is left to the caller.
std::optional<QDBusMessage> AtspiCallRefusal(const QDBusMessage& call) {
  // Only a method call expects an answer; signals, replies and errors are passed over.
  if (call.type() != QDBusMessage::MethodCallMessage) return std::nullopt;
  const Signatures& signatures = SignaturesOfMethods();
  const auto methods = signatures.constFind(call.interface());
  // The end check must come before the iterator is used: an interface outside the table has no
  // inner hash to search.
  if (methods == signatures.constEnd()) return std::nullopt;
  const auto signature = methods->constFind(call.member());
  if (signature == methods->constEnd()) return std::nullopt;
  // The comparison is exact in count, order and type. For Text.GetText, whose row says "ii", a
  // call with "ii" goes on, while "", "i", "iii" and "uu" are all refused; an unsigned integer
  // does not pass for a signed one.
  if (call.signature() != *signature) {
    // The reply is made from the call itself, which addresses it to the sender and ties it to that
    // request. For GetText called with one int32 the text reads: org.a11y.atspi.Text.GetText takes
    // arguments of type "ii", not "i".
    return call.createErrorReply(
        QDBusError::InvalidArgs,
        QStringLiteral("%1.%2 takes arguments of type \"%3\", not \"%4\"")
            .arg(call.interface(), call.member(), *signature, call.signature()));
  }
  // Reached only through the GetAll row in kMethods: without that row the lookup above would
  // return early and the call would go to the bridge. As this follows the signature check, a
  // GetAll with wrong arguments gets InvalidArgs, and one with the proper "s" gets NotSupported.
  if (call.member() == QLatin1String("GetAll") && call.interface() == QLatin1String("org.freedesktop.DBus.Properties")) {
    return call.createErrorReply(QDBusError::NotSupported,
                                 QStringLiteral("GetAll is not offered here: read each property with Get"));
  }
  return std::nullopt;
}

}  // namespace quorvel
