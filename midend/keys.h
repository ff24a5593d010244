#pragma once

namespace quorvel {

// The keys the card window answers; a front end delivers these and no others.
enum class Key { Tab, BackTab, Left, Right, Up, Down, Home, End, Space, Return, Enter };

// The window's two stops of the keyboard focus.
enum class FocusStop { Reset, Card };

}  // namespace quorvel
