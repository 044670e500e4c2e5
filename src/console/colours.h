// A colour statement by name: the palette colours, blinking, and an optional background.
#pragma once

#include <optional>

#include "platform/palette.h"

namespace console {

using platform::Colour;

// Added to a foreground colour number, it makes the character blink.
inline constexpr int blinkColourOffset = 16;

struct ColourPair {
  Colour foreground;
  std::optional<Colour> background;  // nothing keeps the current background
  bool blink = false;

  constexpr int foregroundNumber() const {
    return platform::colourNumber(foreground) + (blink ? blinkColourOffset : 0);
  }
};

}  // namespace console
