// Pure piece of the page's keyboard: a browser keydown (its key value and modifiers) to program
// keys, through the key table the window uses (key_table.h).
#pragma once

#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace platform::web {

// What the page's script passes on from a keydown event.
struct KeyDown {
  std::string_view key;  // KeyboardEvent.key, UTF-8: "Enter", "ArrowUp", "é", "Dead", ...
  bool control = false;
  bool shift = false;
  bool alt = false;
  bool meta = false;
};

struct KeyDownMeaning {
  std::vector<Key> keys;
  bool stop = false;  // Ctrl+C or Ctrl+Break, as in the window
};

// Named keys as the window maps them; a printed character (a dead key's result included, "ê"
// after ^ then e) as text; Ctrl with a letter as its control code. A dead key alone, a modifier
// alone, Meta (Command) combinations and unknown names give nothing, and so do the paste keys
// (Ctrl+V, Shift+Insert): the browser's paste event brings their text.
KeyDownMeaning meaningOfKeyDown(const KeyDown& event);

}  // namespace platform::web
