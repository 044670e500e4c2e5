/*
 * Turns pasted text into program keys. keysOfPastedUtf8 decodes the UTF-8 one code point at a time
 * and feeds each to one PastedText, whose afterReturn_ flag carries over from one call to the
 * next.
 */
#include "platform/paste_keys.h"

#include "text/cp437.h"

namespace platform {

void PastedText::add(char32_t codePoint, std::vector<Key>& keys) {
  const bool afterReturn = afterReturn_;
  // Example: CR then LF gives Enter for the CR, then nothing for the LF, because afterReturn is
  // true; LF LF gives two Enters.
  afterReturn_ = codePoint == U'\r';
  if (codePoint == U'\r' || (codePoint == U'\n' && !afterReturn)) {
    keys.push_back(Key{key::enter, 0, true});
    return;
  }
  if (codePoint == U'\t') {
    keys.push_back(Key{key::tab, 0, true});
    return;
  }
  if (codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F)) return;  // controls, C1 included
  const auto byte = cp437::byteOf(codePoint);
  // A code point with no CP437 byte, or one that maps to 0, is dropped, since code 0 would mark a
  // non-character key.
  if (byte && *byte != 0) keys.push_back(Key{*byte, 0, true});
}

std::vector<Key> keysOfPastedUtf8(std::string_view utf8) {
  std::vector<Key> keys;
  PastedText pasted;
  std::size_t position = 0;
  while (position < utf8.size()) pasted.add(cp437::decodeUtf8(utf8, position), keys);
  return keys;
}

}  // namespace platform
