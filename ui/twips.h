// Twips, the unit of every place and size of a screen and a control: 1440 to the inch, so 15 to
// a logical pixel at 96 dots per inch. The Qt host lays out logical pixels and lets Qt scale them
// on HiDPI screens, so this is the only ratio between the game's units and the desktop's.
#pragma once

#include "ui/numbers.h"

namespace ui {

inline constexpr int kTwipsPerPixel = 15;

// A length in logical pixels, in twips.
constexpr Single twipsOf(int pixels) {
    return static_cast<Single>(pixels * kTwipsPerPixel);
}

// A length in twips, in logical pixels (unrounded: a picture can sit at 4822.5 twips).
constexpr double pixelsOf(Single twips) {
    return twips / static_cast<double>(kTwipsPerPixel);
}

}  // namespace ui
