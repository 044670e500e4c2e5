// Pasted text as program keys, the one rule for every way a paste arrives (the terminal's
// bracketed paste, the window's clipboard and primary selection): every character with a code
// page 437 code, Tab, and one Enter for each line end (CR, LF or CR LF); other control
// characters are dropped. The keys are marked pasted, so the type-ahead limit leaves them whole.
#pragma once

#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace platform {

class PastedText {
 public:
  // Appends the keys of one pasted character (a Unicode code point).
  void add(char32_t codePoint, std::vector<Key>& keys);

 private:
  bool afterReturn_ = false;
};

// The keys of a whole paste given as UTF-8.
std::vector<Key> keysOfPastedUtf8(std::string_view utf8);

}  // namespace platform
