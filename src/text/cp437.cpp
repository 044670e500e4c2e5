/*
 * Converts between CP437 text and UTF-8 at run time: incoming UTF-8 is decoded one sequence at a
 * time and mapped to CP437 bytes, and outgoing bytes are encoded from the unicodeOf table.
 */
#include "text/cp437.h"

namespace cp437 {

std::string textFromUtf8(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t pos = 0;
  // decodeUtf8 always moves pos forward by at least one byte, so the loop ends; a malformed
  // sequence yields U+FFFD, which has no CP437 byte and is dropped.
  while (pos < utf8.size()) {
    const auto byte = byteOf(decodeUtf8(utf8, pos));
    if (byte) out.push_back(static_cast<char>(*byte));
  }
  return out;
}

void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    // For U+00E9, 0xE9 >> 6 is 3, which gives 0xC3, and 0xE9 & 0x3F is 0x29, which gives 0xA9.
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

std::string glyphsToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (char c : text) appendUtf8(out, unicodeOf[static_cast<unsigned char>(c)]);
  return out;
}

std::string textToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) out.push_back(c);
    else appendUtf8(out, unicodeOf[byte]);
  }
  return out;
}

}  // namespace cp437
