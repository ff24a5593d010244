#pragma once

namespace quorvel {

// Chooses how Qt turns the screen's resolution into a device pixel ratio. Must run before
// the QApplication is constructed.
void ChooseScaleFactorRounding();

}  // namespace quorvel
