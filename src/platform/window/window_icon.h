// The window's icon, generated at build time from the program's own 48x48 PNG icon.
#pragma once

#include <array>
#include <cstdint>

namespace platform::window {

inline constexpr int iconSize = 48;

// Pixels as 0xAARRGGBB, row by row from the top left.
using IconPixels = std::array<std::uint32_t, iconSize * iconSize>;
extern const IconPixels iconPixels;

}  // namespace platform::window
