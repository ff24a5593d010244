#pragma once

#include <string>

namespace quorvel {

// While it lives, Qt's start on a platform it then cannot use (a fatal message, which would
// abort with a core dump) ends the program with one line on standard error and status 1, and
// Qt's other messages of the start are held back so that the line stands alone. Once it ends,
// they are passed on in order. Make one before QApplication, end it once the window is shown.
class DisplayStartGuard {
 public:
  // `platforms` names in the line what Qt was to start on, should Qt not say.
  explicit DisplayStartGuard(std::string platforms);
  ~DisplayStartGuard();
  DisplayStartGuard(const DisplayStartGuard&) = delete;
  DisplayStartGuard& operator=(const DisplayStartGuard&) = delete;
};

}  // namespace quorvel
