/*
 * Turns SDL key events into the program's Key values. A key press gives either a character code
 * (Enter, Tab, Ctrl+letter) or a scan code (function, cursor and editing keys). Text input gives
 * CP437 bytes. keysOfText drops control characters, so a key reported both as a press and as text
 * is delivered once. The file also recognises the break and paste combinations.
 */
#include "platform/window_keys.h"

#include <string_view>

#include "text/cp437.h"

namespace platform::window {

namespace {

// Keypad 5 has no cursor meaning, so it stays unmapped and falls through to nothing.
std::optional<Key> keypadKey(SDL_Keycode keycode) {
  switch (keycode) {
    case SDLK_KP_1: return Key{0, scan::end};
    case SDLK_KP_2: return Key{0, scan::down};
    case SDLK_KP_3: return Key{0, scan::pageDown};
    case SDLK_KP_4: return Key{0, scan::left};
    case SDLK_KP_6: return Key{0, scan::right};
    case SDLK_KP_7: return Key{0, scan::home};
    case SDLK_KP_8: return Key{0, scan::up};
    case SDLK_KP_9: return Key{0, scan::pageUp};
    case SDLK_KP_0: return Key{0, scan::insert};
    case SDLK_KP_PERIOD: return Key{0, scan::del};
    default: return std::nullopt;
  }
}

}  // namespace

std::optional<Key> keyOfKeyPress(SDL_Keycode keycode, Uint16 modifiers) {
  // SDL's F1 to F10 keycodes run in order, so the offset picks the scan code: F3 gives scan::f1 +
  // 2.
  if (keycode >= SDLK_F1 && keycode <= SDLK_F10)
    return Key{0, static_cast<std::uint8_t>(scan::f1 + (keycode - SDLK_F1))};
  switch (keycode) {
    // Both Enter keys give the same code.
    case SDLK_RETURN: case SDLK_KP_ENTER: return Key{key::enter, 0};
    case SDLK_BACKSPACE: return Key{key::backspace, 0};
    case SDLK_TAB: return Key{key::tab, 0};
    case SDLK_ESCAPE: return Key{key::escape, 0};
    case SDLK_F11: return Key{0, scan::f11};
    case SDLK_F12: return Key{0, scan::f12};
    case SDLK_UP: return Key{0, scan::up};
    case SDLK_DOWN: return Key{0, scan::down};
    case SDLK_LEFT: return Key{0, scan::left};
    case SDLK_RIGHT: return Key{0, scan::right};
    case SDLK_HOME: return Key{0, scan::home};
    case SDLK_END: return Key{0, scan::end};
    case SDLK_PAGEUP: return Key{0, scan::pageUp};
    case SDLK_PAGEDOWN: return Key{0, scan::pageDown};
    case SDLK_INSERT: return Key{0, scan::insert};
    case SDLK_DELETE: return Key{0, scan::del};
    default: break;
  }
  // Without Num Lock the keypad digits are the cursor keys; with it they come as text.
  if ((modifiers & KMOD_NUM) == 0)
    if (const auto key = keypadKey(keycode)) return key;
  // Ctrl with a letter gives its control code, as on a terminal.
  if ((modifiers & KMOD_CTRL) != 0 && (modifiers & KMOD_ALT) == 0 && keycode >= SDLK_a && keycode <= SDLK_z)
    return Key{static_cast<std::uint8_t>(keycode - SDLK_a + 1), 0};
  // Any other key press yields nothing here; printable keys arrive through keysOfText.
  return std::nullopt;
}

std::vector<Key> keysOfText(const char* utf8) {
  std::vector<Key> keys;
  const std::string_view text(utf8);
  std::size_t position = 0;
  while (position < text.size()) {
    // The loop relies on decodeUtf8 moving position past each code point it reads.
    const char32_t codePoint = cp437::decodeUtf8(text, position);
    if (codePoint < key::space || codePoint == key::del) continue;  // control keys come as key presses
    // Code points with no CP437 byte are dropped, so the result can be shorter than the text.
    if (const auto byte = cp437::byteOf(codePoint)) keys.push_back(Key{*byte, 0});
  }
  return keys;
}

bool isBreakKey(SDL_Keycode keycode, SDL_Scancode scancode, Uint16 modifiers) {
  // Cancel breaks on its own, matched by either keycode or scancode. Pause breaks only with Ctrl
  // and no Alt.
  if (keycode == SDLK_CANCEL || scancode == SDL_SCANCODE_CANCEL) return true;
  const bool control = (modifiers & KMOD_CTRL) != 0 && (modifiers & KMOD_ALT) == 0;
  return control && (keycode == SDLK_PAUSE || scancode == SDL_SCANCODE_PAUSE);
}

bool isPasteKey(SDL_Keycode keycode, Uint16 modifiers) {
  const bool control = (modifiers & KMOD_CTRL) != 0;
  const bool shift = (modifiers & KMOD_SHIFT) != 0;
  if ((modifiers & (KMOD_ALT | KMOD_GUI)) != 0) return false;
  // Ctrl+V counts with or without Shift. Shift+Insert counts only without Ctrl. Alt or the GUI key
  // cancels both.
  return (control && keycode == SDLK_v) || (shift && !control && keycode == SDLK_INSERT);
}

}  // namespace platform::window
