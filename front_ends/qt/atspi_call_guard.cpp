/*
 * Screens method calls on the accessibility bus before Qt's bridge gets them. The result is an
 * error reply, a finished answer, or nothing, which lets the call through. A static table gives
 * for each method its signature, the objects that have it and the range test for its arguments. A
 * call is tested for name, signature, object, offer and ranges in that order, because the later
 * tests rely on the earlier ones. Property calls branch off to a table of their own, and two text
 * cases are answered here. Apart from an index built on first use, nothing is kept between calls.
 */
#include "front_ends/qt/atspi_call_guard.h"

#include <QAccessible>
#include <QDBusVariant>
#include <QHash>
#include <QLatin1String>
#include <QString>
#include <QVariant>

#include "front_ends/qt/atspi_object_path.h"

namespace quorvel::qt {
namespace {

// Which objects offer a method or property.
enum class Offered {
  kEverywhere,   // every object
  kApplication,  // the application alone
  kComponent,    // every object on the screen's side: all but the application
  kAction,       // objects with actions
  kText,         // objects with a text
  kTable,        // objects with a table
  kNowhere,      // nothing here does it: moving or resizing a control, editing or selecting text
};

// What a method's arguments are checked against before the bridge sees them.
enum class Check {
  kNone,
  kChild,           // (index): one of the object's children
  kAction,          // (index): one of its actions
  kSpan,            // (start, end): 0 <= start <= length, end -1 (the text's end) or start..
  kOffset,          // (offset, ...): 0 <= offset <= length
  kCharacter,       // (offset): 0 <= offset < length
  kBoundary,        // (offset, boundary type): kOffset, type 0..6
  kGranularity,     // (offset, granularity): kOffset, granularity 0..4
  kCoordinates0,    // (coordinate type, ...): 0..2 (screen, window, parent)
  kCoordinates1,    // (offset, coordinate type): kOffset, then the type
  kCoordinates2,    // (x, y, coordinate type)
  kRangeExtents,    // (start, end, coordinate type): 0 <= start <= end <= length, then the type
  kSelection,       // (index): one of the text's selections
  kTableCell,       // (row, column) of the table
  kTableRow,        // (row)
  kTableColumn,     // (column)
  kTableIndex,      // (cell index)
};

// One row of the table below. A call passes when its interface and member find the row, its
// signature is equal to the row's, the object meets offered and the arguments meet check.
struct Method {
  const char* interface;
  const char* member;
  const char* signature;  // of its arguments, in order
  Offered offered;
  Check check;
};

// Interface names as they stand on the bus. Several share a name with an enumerator above, such as
// kAction and kTableCell; the enums are scoped, so the unqualified name is the string.
constexpr const char* kProperties = "org.freedesktop.DBus.Properties";
constexpr const char* kAccessible = "org.a11y.atspi.Accessible";
constexpr const char* kAction = "org.a11y.atspi.Action";
constexpr const char* kApplication = "org.a11y.atspi.Application";
constexpr const char* kComponent = "org.a11y.atspi.Component";
constexpr const char* kText = "org.a11y.atspi.Text";
constexpr const char* kEditableText = "org.a11y.atspi.EditableText";
constexpr const char* kTable = "org.a11y.atspi.Table";
constexpr const char* kTableCell = "org.a11y.atspi.TableCell";

// Every method the bridge knows, with the arguments AT-SPI gives it (at-spi2-core's interface
// descriptions). Properties' methods are checked on their own (PropertyRefusal).
constexpr Method kMethods[] = {
    {kProperties, "Get", "ss", Offered::kEverywhere, Check::kNone},
    {kProperties, "Set", "ssv", Offered::kEverywhere, Check::kNone},
    {kProperties, "GetAll", "s", Offered::kEverywhere, Check::kNone},
    {kAccessible, "GetChildAtIndex", "i", Offered::kEverywhere, Check::kChild},
    {kAccessible, "GetChildren", "", Offered::kEverywhere, Check::kNone},
    {kAccessible, "GetIndexInParent", "", Offered::kEverywhere, Check::kNone},
    {kAccessible, "GetRelationSet", "", Offered::kEverywhere, Check::kNone},
    {kAccessible, "GetRole", "", Offered::kEverywhere, Check::kNone},
    {kAccessible, "GetRoleName", "", Offered::kEverywhere, Check::kNone},
    {kAccessible, "GetLocalizedRoleName", "", Offered::kEverywhere, Check::kNone},
    {kAccessible, "GetState", "", Offered::kEverywhere, Check::kNone},
    {kAccessible, "GetAttributes", "", Offered::kEverywhere, Check::kNone},
    {kAccessible, "GetApplication", "", Offered::kEverywhere, Check::kNone},
    {kAccessible, "GetInterfaces", "", Offered::kEverywhere, Check::kNone},
    {kAccessible, "GetAccessibleId", "", Offered::kEverywhere, Check::kNone},
    {kAction, "GetDescription", "i", Offered::kAction, Check::kAction},
    {kAction, "GetName", "i", Offered::kAction, Check::kAction},
    {kAction, "GetLocalizedName", "i", Offered::kAction, Check::kAction},
    {kAction, "GetKeyBinding", "i", Offered::kAction, Check::kAction},
    {kAction, "GetActions", "", Offered::kAction, Check::kNone},
    {kAction, "DoAction", "i", Offered::kAction, Check::kAction},
    {kApplication, "GetLocale", "u", Offered::kApplication, Check::kNone},
    {kApplication, "GetApplicationBusAddress", "", Offered::kApplication, Check::kNone},
    {kComponent, "Contains", "iiu", Offered::kComponent, Check::kCoordinates2},
    {kComponent, "GetAccessibleAtPoint", "iiu", Offered::kComponent, Check::kCoordinates2},
    {kComponent, "GetExtents", "u", Offered::kComponent, Check::kCoordinates0},
    {kComponent, "GetPosition", "u", Offered::kComponent, Check::kCoordinates0},
    {kComponent, "GetSize", "", Offered::kComponent, Check::kNone},
    {kComponent, "GetLayer", "", Offered::kComponent, Check::kNone},
    {kComponent, "GetMDIZOrder", "", Offered::kComponent, Check::kNone},
    {kComponent, "GrabFocus", "", Offered::kComponent, Check::kNone},
    {kComponent, "GetAlpha", "", Offered::kComponent, Check::kNone},
    {kComponent, "SetExtents", "iiiiu", Offered::kNowhere, Check::kNone},
    {kComponent, "SetPosition", "iiu", Offered::kNowhere, Check::kNone},
    {kComponent, "SetSize", "ii", Offered::kNowhere, Check::kNone},
    {kComponent, "ScrollTo", "u", Offered::kNowhere, Check::kNone},
    {kComponent, "ScrollToPoint", "uii", Offered::kNowhere, Check::kNone},
    {kText, "GetText", "ii", Offered::kText, Check::kSpan},
    {kText, "SetCaretOffset", "i", Offered::kText, Check::kOffset},
    {kText, "GetTextBeforeOffset", "iu", Offered::kText, Check::kBoundary},
    {kText, "GetTextAtOffset", "iu", Offered::kText, Check::kBoundary},
    {kText, "GetTextAfterOffset", "iu", Offered::kText, Check::kBoundary},
    {kText, "GetStringAtOffset", "iu", Offered::kText, Check::kGranularity},
    {kText, "GetCharacterAtOffset", "i", Offered::kText, Check::kCharacter},
    {kText, "GetAttributeValue", "is", Offered::kText, Check::kOffset},
    {kText, "GetAttributes", "i", Offered::kText, Check::kOffset},
    {kText, "GetDefaultAttributes", "", Offered::kText, Check::kNone},
    {kText, "GetCharacterExtents", "iu", Offered::kText, Check::kCoordinates1},
    {kText, "GetOffsetAtPoint", "iiu", Offered::kText, Check::kCoordinates2},
    {kText, "GetNSelections", "", Offered::kText, Check::kNone},
    {kText, "GetSelection", "i", Offered::kText, Check::kSelection},
    {kText, "AddSelection", "ii", Offered::kNowhere, Check::kNone},
    {kText, "RemoveSelection", "i", Offered::kNowhere, Check::kNone},
    {kText, "SetSelection", "iii", Offered::kNowhere, Check::kNone},
    {kText, "GetRangeExtents", "iiu", Offered::kText, Check::kRangeExtents},
    {kText, "GetBoundedRanges", "iiiiuuu", Offered::kNowhere, Check::kNone},
    {kText, "GetAttributeRun", "ib", Offered::kText, Check::kOffset},
    {kText, "GetDefaultAttributeSet", "", Offered::kText, Check::kNone},
    {kText, "ScrollSubstringTo", "iiu", Offered::kNowhere, Check::kNone},
    {kText, "ScrollSubstringToPoint", "iiuii", Offered::kNowhere, Check::kNone},
    {kEditableText, "SetTextContents", "s", Offered::kNowhere, Check::kNone},
    {kEditableText, "InsertText", "isi", Offered::kNowhere, Check::kNone},
    {kEditableText, "CopyText", "ii", Offered::kNowhere, Check::kNone},
    {kEditableText, "CutText", "ii", Offered::kNowhere, Check::kNone},
    {kEditableText, "DeleteText", "ii", Offered::kNowhere, Check::kNone},
    {kEditableText, "PasteText", "i", Offered::kNowhere, Check::kNone},
    {kTable, "GetAccessibleAt", "ii", Offered::kTable, Check::kTableCell},
    {kTable, "GetIndexAt", "ii", Offered::kTable, Check::kTableCell},
    {kTable, "GetRowAtIndex", "i", Offered::kTable, Check::kTableIndex},
    {kTable, "GetColumnAtIndex", "i", Offered::kTable, Check::kTableIndex},
    {kTable, "GetRowDescription", "i", Offered::kTable, Check::kTableRow},
    {kTable, "GetColumnDescription", "i", Offered::kTable, Check::kTableColumn},
    {kTable, "GetRowExtentAt", "ii", Offered::kTable, Check::kTableCell},
    {kTable, "GetColumnExtentAt", "ii", Offered::kTable, Check::kTableCell},
    {kTable, "GetRowHeader", "i", Offered::kTable, Check::kTableRow},
    {kTable, "GetColumnHeader", "i", Offered::kTable, Check::kTableColumn},
    {kTable, "GetSelectedRows", "", Offered::kTable, Check::kNone},
    {kTable, "GetSelectedColumns", "", Offered::kTable, Check::kNone},
    {kTable, "IsRowSelected", "i", Offered::kTable, Check::kTableRow},
    {kTable, "IsColumnSelected", "i", Offered::kTable, Check::kTableColumn},
    {kTable, "IsSelected", "ii", Offered::kTable, Check::kTableCell},
    {kTable, "AddRowSelection", "i", Offered::kNowhere, Check::kNone},
    {kTable, "AddColumnSelection", "i", Offered::kNowhere, Check::kNone},
    {kTable, "RemoveRowSelection", "i", Offered::kNowhere, Check::kNone},
    {kTable, "RemoveColumnSelection", "i", Offered::kNowhere, Check::kNone},
    {kTable, "GetRowColumnExtentsAtIndex", "i", Offered::kTable, Check::kTableIndex},
    {kTableCell, "GetRowColumnSpan", "", Offered::kTable, Check::kNone},
};

// A property needs no signature or check of its own: the arguments of Get are just the interface
// and the name, and both are compared with the row.
struct Property {
  const char* interface;
  const char* name;
  Offered offered;
};

// The properties read with Properties.Get. The bridge runs any other name as a method.
constexpr Property kReadable[] = {
    {kAccessible, "Name", Offered::kEverywhere},
    {kAccessible, "Description", Offered::kEverywhere},
    {kAccessible, "Parent", Offered::kEverywhere},
    {kAccessible, "ChildCount", Offered::kEverywhere},
    {kAccessible, "Locale", Offered::kEverywhere},
    {kAccessible, "AccessibleId", Offered::kEverywhere},
    {kAccessible, "HelpText", Offered::kEverywhere},
    {kApplication, "ToolkitName", Offered::kApplication},
    {kApplication, "Version", Offered::kApplication},
    {kApplication, "AtspiVersion", Offered::kApplication},
    {kApplication, "Id", Offered::kApplication},
    {kAction, "NActions", Offered::kAction},
    {kText, "CharacterCount", Offered::kText},
    {kText, "CaretOffset", Offered::kText},
};

using Methods = QHash<QString, QHash<QString, const Method*>>;

// The index into kMethods, built on the first call and then shared. It holds pointers to the rows,
// which stay valid because the table has static storage.
const Methods& MethodsByInterface() {
  static const Methods methods = [] {
    Methods all;
    // Two levels are needed because a member name alone is ambiguous: GetAttributes takes no
    // argument in Accessible and an "i" in Text. The outer [] creates an interface's inner hash at
    // its first row.
    for (const Method& m : kMethods) all[QLatin1String(m.interface)].insert(QLatin1String(m.member), &m);
    return all;
  }();
  return methods;
}

// An accessible as the checks see it. Counts are read when asked for.
class Object {
 public:
  // Keeps a reference and owns nothing, so an Object is meant to live no longer than the handling
  // of one call.
  explicit Object(QAccessibleInterface& iface) : iface_(iface) {}

  // Must have said yes to kAction, kText or kTable before the matching counts below are read:
  // those use the interface pointer without testing it for null.
  bool Offers(Offered offered) const {
    switch (offered) {
      case Offered::kEverywhere: return true;
      case Offered::kApplication: return IsApplication();
      case Offered::kComponent: return !IsApplication();
      case Offered::kAction: return iface_.actionInterface() != nullptr;
      case Offered::kText: return iface_.textInterface() != nullptr;
      case Offered::kTable: return iface_.tableInterface() != nullptr;
      // Methods marked so are known by name, and therefore get "does not offer" instead of
      // "unknown method", whatever the object.
      case Offered::kNowhere: return false;
    }
    return false;
  }
  int Children() const { return iface_.childCount(); }
  // Needs an object that offers kAction.
  qsizetype Actions() const { return iface_.actionInterface()->actionNames().size(); }
  // Needs an object that offers kText, as do Text and Selections.
  int TextLength() const { return iface_.textInterface()->characterCount(); }
  QString Text(int start, int end) const { return iface_.textInterface()->text(start, end); }
  int Selections() const { return iface_.textInterface()->selectionCount(); }
  // Needs an object that offers kTable, as does Columns.
  int Rows() const { return iface_.tableInterface()->rowCount(); }
  int Columns() const { return iface_.tableInterface()->columnCount(); }

 private:
  bool IsApplication() const { return iface_.role() == QAccessible::Application; }
  QAccessibleInterface& iface_;
};

// Both ends are included. Callers pass count - 1 as the upper end, so an empty list gives 0..-1,
// which no value fits: index 0 of a button without children is refused.
bool Within(qlonglong value, qlonglong low, qlonglong high) { return value >= low && value <= high; }

// The type is unsigned on the bus, so the upper limit is the one to test.
bool CoordinateType(const QVariant& type) { return type.toUInt() <= 2; }

// Whether the arguments of a call that matched its signature are in range for the object.
bool ArgumentsFit(Check check, const QVariantList& a, const Object& object) {
  // The length itself is a valid offset, the place after the last character: in a text of 10
  // characters 0..10 pass and 11 fails. The length is read afresh at each use.
  auto offset = [&](int at) { return Within(a.at(at).toInt(), 0, object.TextLength()); };
  switch (check) {
    case Check::kNone: return true;
    case Check::kChild: return Within(a.at(0).toInt(), 0, object.Children() - 1);
    case Check::kAction: return Within(a.at(0).toInt(), 0, object.Actions() - 1);
    case Check::kSpan: {
      const int end = a.at(1).toInt();
      // The end has no upper limit here, because TextToEnd deals with one beyond the text. With
      // length 10, (3, -1) and (3, 20) pass, while (3, 2) and (11, -1) fail.
      return offset(0) && (end == -1 || a.at(0).toInt() <= end);
    }
    case Check::kOffset: return offset(0);
    // Unlike kOffset this must name a character that exists, so the length itself is out, and an
    // empty text has no valid offset.
    case Check::kCharacter: return Within(a.at(0).toInt(), 0, object.TextLength() - 1);
    case Check::kBoundary: return offset(0) && a.at(1).toUInt() <= 6;
    case Check::kGranularity: return offset(0) && a.at(1).toUInt() <= 4;
    case Check::kCoordinates0: return CoordinateType(a.at(0));
    case Check::kCoordinates1: return offset(0) && CoordinateType(a.at(1));
    case Check::kCoordinates2: return CoordinateType(a.at(2));
    case Check::kRangeExtents:
      // Here -1 does not stand for the text's end: both ends must be real offsets, in order. An
      // empty range such as (4, 4) passes.
      return offset(0) && offset(1) && a.at(0).toInt() <= a.at(1).toInt() && CoordinateType(a.at(2));
    case Check::kSelection: return Within(a.at(0).toInt(), 0, object.Selections() - 1);
    case Check::kTableCell:
      // Row first, then column, each counted from 0.
      return Within(a.at(0).toInt(), 0, object.Rows() - 1) && Within(a.at(1).toInt(), 0, object.Columns() - 1);
    case Check::kTableRow: return Within(a.at(0).toInt(), 0, object.Rows() - 1);
    case Check::kTableColumn: return Within(a.at(0).toInt(), 0, object.Columns() - 1);
    case Check::kTableIndex:
      // Widened before the multiplication, so that a large table cannot overflow int. A table of 5
      // rows and 5 columns takes 0..24; one without rows or columns takes nothing.
      return Within(a.at(0).toInt(), 0, (qlonglong{object.Rows()} * object.Columns()) - 1);
  }
  // Reached by no enumerator; a value outside the enum is refused.
  return false;
}

// Builds the error reply but does not send it; that is left to whoever called AtspiCallRefusal.
QDBusMessage Refusal(const QDBusMessage& call, QDBusError::ErrorType type, const QString& why) {
  return call.createErrorReply(type, why);
}

// Properties.Get of a property the object has, Set of the application's Id (the registry
// numbers the application so), and nothing else: the bridge runs a Get of any other name as the
// method of that name, with the wrong arguments, and GetAll reads an argument it does not have.
std::optional<QDBusMessage> PropertyRefusal(const QDBusMessage& call, const Object& object) {
  // The signature has been matched by now and the table has three Properties methods, so past
  // GetAll there are at least two strings, and a third argument for Set.
  const QString& member = call.member();
  if (member == QLatin1String("GetAll")) {
    return Refusal(call, QDBusError::NotSupported, QStringLiteral("GetAll is not offered here: read each property with Get"));
  }
  const QString interface = call.arguments().at(0).toString();
  const QString name = call.arguments().at(1).toString();
  if (member == QLatin1String("Set")) {
    // An argument of type "v" arrives wrapped in a QDBusVariant. It is unwrapped first, so that
    // the type test below sees the value itself.
    const QVariant value = call.arguments().at(2).value<QDBusVariant>().variant();
    // All four conditions must hold: the right interface, the right name, the application as the
    // object, and a signed 32-bit integer as the value. An Id sent as a string is refused like any
    // other property.
    if (interface == QLatin1String(kApplication) && name == QLatin1String("Id") &&
        object.Offers(Offered::kApplication) && value.userType() == QMetaType::Int) {
      return std::nullopt;
    }
    return Refusal(call, QDBusError::NotSupported, QStringLiteral("%1.%2 cannot be set here").arg(interface, name));
  }
  for (const Property& p : kReadable) {
    if (interface == QLatin1String(p.interface) && name == QLatin1String(p.name)) {
      if (object.Offers(p.offered)) return std::nullopt;
      // Each pair stands in the table once, so after a match on an object that lacks the property
      // there is nothing more to find. The loop ends and the refusal below serves this case and
      // unknown names alike.
      break;
    }
  }
  return Refusal(call, QDBusError::NotSupported, QStringLiteral("this object has no property %1.%2").arg(interface, name));
}

// At the text's end there is no word or sentence: the empty text there. (Qt's text interface
// looks for one there without end; a character or a line it finds.)
std::optional<QDBusMessage> TextAtEnd(const QDBusMessage& call, Check check, const Object& object) {
  // Called after the range test, so the offset is at most the length and the object is known to
  // have a text.
  const int length = object.TextLength();
  if (call.arguments().at(0).toInt() != length) return std::nullopt;
  const uint type = call.arguments().at(1).toUInt();
  // The two numberings differ: words and sentences are 1..4 as boundary types but 1 and 2 as
  // granularities. Type 3 is therefore answered here for GetTextAtOffset and left to the bridge
  // for GetStringAtOffset.
  const bool wordOrSentence = check == Check::kBoundary ? type >= 1 && type <= 4 : type == 1 || type == 2;
  // Before the end there may well be a word or a sentence, so GetTextBeforeOffset still goes to
  // the bridge.
  if (!wordOrSentence || call.member() == QLatin1String("GetTextBeforeOffset")) return std::nullopt;
  // The reply holds the text, its start and its end. For a text of 12 characters that is an empty
  // string, 12 and 12.
  return call.createReply(QVariantList{QString(), length, length});
}

// The text up to an end beyond the text's is the text up to its end, as a toolkit's own texts
// answer (the bridge would take the end as it is).
std::optional<QDBusMessage> TextToEnd(const QDBusMessage& call, const Object& object) {
  // The range test has already put start within 0..length, so the span built below is in order;
  // with start equal to the length it is empty.
  const int start = call.arguments().at(0).toInt();
  const int length = object.TextLength();
  // An end of -1 is also below the length, so that form goes to the bridge unchanged. With length
  // 10, (3, 20) is answered here with the text from 3 to 10.
  if (call.arguments().at(1).toInt() <= length) return std::nullopt;
  return call.createReply(object.Text(start, length));
}

}  // namespace

// Tells the bridge front which handled call still lacks its reply. The signature is compared
// before the arguments are read, so both strings are there. Which object was addressed is not
// tested: in the front's order, AtspiCallRefusal has by then refused this Set on anything but the
// application.
bool SetsApplicationId(const QDBusMessage& call) {
  return call.type() == QDBusMessage::MethodCallMessage && call.member() == QLatin1String("Set") &&
         call.interface() == QLatin1String(kProperties) && call.signature() == QLatin1String("ssv") &&
         call.arguments().at(0).toString() == QLatin1String(kApplication) &&
         call.arguments().at(1).toString() == QLatin1String("Id");
}

// An empty result means that the bridge should handle the call. A filled one is the complete
// reply, not necessarily an error, and the bridge must then not see the call, or it would be
// answered twice.
std::optional<QDBusMessage> AtspiCallRefusal(const QDBusMessage& call) {
  if (call.type() != QDBusMessage::MethodCallMessage) return std::nullopt;
  const QString& interface = call.interface();
  // These standard interfaces are not in the table, so without this exit the lookup below would
  // refuse them as unknown.
  if (interface == QLatin1String("org.freedesktop.DBus.Introspectable") ||
      interface == QLatin1String("org.freedesktop.DBus.Peer")) {
    return std::nullopt;
  }
  const Methods& methods = MethodsByInterface();
  const auto members = methods.constFind(interface);
  // An unknown interface and an unknown member both end as a null pointer, since value() gives a
  // null one for a missing key. A call that names no interface is refused here too.
  const Method* const method = members == methods.constEnd() ? nullptr : members->value(call.member());
  if (method == nullptr) {
    return Refusal(call, QDBusError::UnknownMethod,
                   QStringLiteral("%1.%2 is not offered here").arg(interface, call.member()));
  }
  // The signature must match exactly, in number, order and type. This is what lets the later steps
  // read arguments by position without looking at the size of the list.
  if (call.signature() != QLatin1String(method->signature)) {
    return Refusal(call, QDBusError::InvalidArgs,
                   QStringLiteral("%1.%2 takes arguments of type \"%3\", not \"%4\"")
                       .arg(interface, call.member(), QLatin1String(method->signature), call.signature()));
  }
  // Found from the call's path on each call, not remembered, so an object that is gone shows up as
  // null here.
  QAccessibleInterface* iface = AccessibleAtPath(call.path());
  if (iface == nullptr) {
    return Refusal(call, QDBusError::UnknownObject, QStringLiteral("no accessible object at %1").arg(call.path()));
  }
  const Object object(*iface);
  // The rows for Properties say kEverywhere and kNone and so would let everything through; what
  // matters is the property named in the arguments, which is judged separately.
  if (interface == QLatin1String(kProperties)) return PropertyRefusal(call, object);
  // Must come before the range test, which reads counts through the action, text or table
  // interface and would follow a null pointer on an object without it.
  if (!object.Offers(method->offered)) {
    return Refusal(call, QDBusError::NotSupported,
                   QStringLiteral("this object does not offer %1.%2").arg(interface, call.member()));
  }
  // A row with kNone passes here whatever its arguments, such as GetLocale with its one unsigned
  // number.
  if (!ArgumentsFit(method->check, call.arguments(), object)) {
    return Refusal(call, QDBusError::InvalidArgs,
                   QStringLiteral("%1.%2: an argument is out of range for this object").arg(interface, call.member()));
  }
  // From here on the call is valid. TextToEnd gives a normal reply when the end lies beyond the
  // text and otherwise nothing, so that the bridge answers.
  if (method->check == Check::kSpan) return TextToEnd(call, object);
  // The check also tells TextAtEnd which of the two type numberings the second argument uses.
  if (method->check == Check::kBoundary || method->check == Check::kGranularity) {
    return TextAtEnd(call, method->check, object);
  }
  return std::nullopt;
}

}  // namespace quorvel::qt
