// Code page 437 text: every text the program holds is a string of CP437 bytes.
// Literals are written in UTF-8 in the source and converted at compile time with _cp437.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cp437 {

// Unicode code point shown for each CP437 byte (0-31 and 127 are the PC glyphs).
inline constexpr std::array<char32_t, 256> unicodeOf = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A,
    0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190,
    0x221F, 0x2194, 0x25B2, 0x25BC, 0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027, 0x0028, 0x0029,
    0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F, 0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F, 0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045,
    0x0046, 0x0047, 0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F, 0x0050, 0x0051, 0x0052, 0x0053,
    0x0054, 0x0055, 0x0056, 0x0057, 0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F, 0x0060, 0x0061,
    0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067, 0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077, 0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D,
    0x007E, 0x2302, 0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561,
    0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C,
    0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564,
    0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6,
    0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A,
    0x207F, 0x00B2, 0x25A0, 0x00A0};

// The CP437 byte of a code point, if it has one. Code points below 128 map to themselves,
// so control characters in literals ("\f", "\r") stay control characters.
constexpr std::optional<std::uint8_t> byteOf(char32_t codePoint) {
  if (codePoint < 0x80) return static_cast<std::uint8_t>(codePoint);
  for (std::size_t i = 0x80; i < 256; ++i)
    if (unicodeOf[i] == codePoint) return static_cast<std::uint8_t>(i);
  return std::nullopt;
}

// Decodes one UTF-8 sequence at text[pos]; advances pos. Returns U+FFFD on malformed input.
constexpr char32_t decodeUtf8(std::string_view text, std::size_t& pos) {
  const auto b0 = static_cast<unsigned char>(text[pos++]);
  if (b0 < 0x80) return b0;
  int extra = 0;
  char32_t cp = 0;
  if ((b0 & 0xE0) == 0xC0) {
    extra = 1;
    cp = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2;
    cp = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3;
    cp = b0 & 0x07;
  } else return 0xFFFD;
  for (int i = 0; i < extra; ++i) {
    if (pos >= text.size()) return 0xFFFD;
    const auto b = static_cast<unsigned char>(text[pos]);
    if ((b & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (b & 0x3F);
    ++pos;
  }
  return cp;
}

// Run-time conversions (typed keys, tests). Characters with no CP437 code are dropped.
std::string textFromUtf8(std::string_view utf8);
// CP437 bytes to UTF-8, each byte through unicodeOf except that 0 shows as a space (the glyphs
// of the screen).
std::string glyphsToUtf8(std::string_view cp437Text);
// CP437 text to UTF-8 for a file or a terminal: ASCII bytes, line ends included, stay as they
// are; the others become their Unicode characters.
std::string textToUtf8(std::string_view cp437Text);
void appendUtf8(std::string& out, char32_t codePoint);

template <std::size_t N>
struct Utf8Literal {
  char bytes[N]{};
  std::size_t size = 0;
  consteval Utf8Literal(const char (&utf8)[N]) {
    const std::string_view text(utf8, N - 1);
    std::size_t pos = 0;
    while (pos < text.size()) {
      const auto byte = byteOf(decodeUtf8(text, pos));
      if (!byte) throw "character with no code page 437 code";
      bytes[size++] = static_cast<char>(*byte);
    }
  }
  constexpr std::string_view view() const { return {bytes, size}; }
};

#if defined(__clang__)
// clang 14 crashes on class-type literal templates inside std::vector initialisers, so under
// clang the literal goes through the character-pack form (a GNU extension clang supports).
template <typename C, C... characters>
struct ConvertedLiteral {
  static constexpr char utf8[sizeof...(characters) + 1] = {characters..., 0};
  static constexpr Utf8Literal<sizeof...(characters) + 1> bytes{utf8};
};

namespace literals {
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wgnu-string-literal-operator-template"
template <typename C, C... characters>
constexpr std::string_view operator""_cp437() {
  return ConvertedLiteral<C, characters...>::bytes.view();
}
#pragma clang diagnostic pop
}  // namespace literals
#else
namespace literals {
// "Fréquence"_cp437: the CP437 bytes of a UTF-8 literal, converted at compile time.
template <Utf8Literal L>
constexpr std::string_view operator""_cp437() {
  return L.view();
}
}  // namespace literals
#endif

}  // namespace cp437
