// Pure pieces of the window back-end's keyboard: SDL key presses and text input to program keys,
// through the key table the page shares (key_table.h).
#pragma once

#include <SDL_keyboard.h>

#include <optional>
#include <vector>

#include "platform/key_table.h"
#include "platform/platform.h"

namespace platform::window {

// The program key of an SDL key press, if it has one: Enter, Backspace, Tab, Escape, Ctrl with
// a letter, and the non-character keys as 0 + scan code. Printable characters come as text.
std::optional<Key> keyOfKeyPress(SDL_Keycode keycode, Uint16 modifiers);
// The program keys of SDL text input (UTF-8); characters with no CP437 code are dropped.
std::vector<Key> keysOfText(const char* utf8);

// Ctrl+Break, however it arrives: Pause or Break with Ctrl, or the Cancel key Windows makes of it.
bool isBreakKey(SDL_Keycode keycode, SDL_Scancode scancode, Uint16 modifiers);
// The keys that paste the clipboard: Ctrl+V (Shift too, as in terminals) and Shift+Insert.
bool isPasteKey(SDL_Keycode keycode, Uint16 modifiers);

}  // namespace platform::window
