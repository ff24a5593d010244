#pragma once

// Kept free of windows.h so that the start-up, which sees the card's types, can call it.
namespace quorvel::win32 {

// Delivers the window's messages until it closes; returns the program's exit status.
int RunMessageLoop();

}  // namespace quorvel::win32
