/*
 * Answers GetState for checkable objects: the call is matched, its path is resolved to a live
 * accessible, and Qt's state flags are packed into the two 32-bit words of the reply. Other calls,
 * and paths with no accessible, get an empty result.
 */
#include "front_ends/qt/atspi_state_mend.h"

#include <QAccessible>
#include <QList>
#include <QVariant>
#include <cstdint>

#include "front_ends/qt/atspi_object_path.h"

namespace quorvel::qt {
namespace {

// AT-SPI's state numbers (atspi-constants.h).
enum SpiState : int {
  kActive = 1, kChecked = 4, kEnabled = 8, kFocusable = 11, kFocused = 12,
  kSensitive = 24, kShowing = 25, kVisible = 30, kCheckable = 41,
};

// The states the bridge gives a check box, and CHECKABLE.
QList<uint> SpiStates(const QAccessible::State& state) {
  std::uint64_t bits = 0;
  // The one must be 64 bits wide: shifting a plain int by 41, for kCheckable, would be undefined.
  auto set = [&bits](SpiState s) { bits |= std::uint64_t{1} << s; };
  if (state.active) set(kActive);
  if (!state.disabled) {
    set(kEnabled);
    set(kSensitive);
  }
  if (state.focusable) set(kFocusable);
  if (state.focused) set(kFocused);
  if (state.checked) set(kChecked);
  if (!state.invisible && !state.offscreen) {
    set(kShowing);
    set(kVisible);
  }
  if (state.checkable) set(kCheckable);
  // The low word goes first: kCheckable, bit 41, lands in the second word as bit 9, 0x200.
  return {static_cast<uint>(bits & 0xFFFFFFFFU), static_cast<uint>(bits >> 32)};
}

}  // namespace

std::optional<QDBusMessage> MendedStateReply(const QDBusMessage& call) {
  if (call.type() != QDBusMessage::MethodCallMessage || call.member() != QLatin1String("GetState") ||
      call.interface() != QLatin1String("org.a11y.atspi.Accessible")) {
    return std::nullopt;
  }
  QAccessibleInterface* iface = AccessibleAtPath(call.path());
  if (iface == nullptr || !iface->state().checkable) return std::nullopt;
  return call.createReply(QVariant::fromValue(SpiStates(iface->state())));
}

}  // namespace quorvel::qt
