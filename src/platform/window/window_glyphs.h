// The window's font: the 256 code page 437 glyphs, 8x16 pixels, generated at build time from
// GNU Unifont. Row 0 is the top; bit 7 of a row is its leftmost pixel.
#pragma once

#include <array>
#include <cstdint>

namespace platform::window {

inline constexpr int glyphWidth = 8;
inline constexpr int glyphHeight = 16;

using GlyphTable = std::array<std::array<std::uint8_t, glyphHeight>, 256>;
extern const GlyphTable glyphRows;

}  // namespace platform::window
