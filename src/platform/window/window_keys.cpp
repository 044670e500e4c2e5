/*
 * Maps SDL key events onto the program's keys by turning SDL keycodes, scancodes and modifier
 * masks into the shared key table's terms (named keys, chord keys, modifier sets) and letting that
 * table decide. keyOfKeyPress tries named keys first, then the keypad's cursor keys when Num Lock
 * is off, then Ctrl with a letter. Text input goes straight to the table.
 */
#include "platform/window/window_keys.h"

namespace platform::window {

namespace {

using keyboard::NamedKey;

std::optional<NamedKey> namedKeyOf(SDL_Keycode keycode) {
  // The range test relies on SDL's F1 to F12 being consecutive keycodes, so F5 gives functionKey(4
  // + 1).
  if (keycode >= SDLK_F1 && keycode <= SDLK_F12) return keyboard::functionKey(static_cast<int>(keycode - SDLK_F1) + 1);
  switch (keycode) {
    case SDLK_RETURN:
    // Both Enter keys give the same program key.
    case SDLK_KP_ENTER: return NamedKey::enter;
    case SDLK_BACKSPACE: return NamedKey::backspace;
    case SDLK_TAB: return NamedKey::tab;
    case SDLK_ESCAPE: return NamedKey::escape;
    case SDLK_UP: return NamedKey::up;
    case SDLK_DOWN: return NamedKey::down;
    case SDLK_LEFT: return NamedKey::left;
    case SDLK_RIGHT: return NamedKey::right;
    case SDLK_HOME: return NamedKey::home;
    case SDLK_END: return NamedKey::end;
    case SDLK_PAGEUP: return NamedKey::pageUp;
    case SDLK_PAGEDOWN: return NamedKey::pageDown;
    case SDLK_INSERT: return NamedKey::insert;
    case SDLK_DELETE: return NamedKey::del;
    default: return std::nullopt;
  }
}

// The character printed on a keypad key, for the keypad's cursor keys.
char keypadCharacterOf(SDL_Keycode keycode) {
  // KP_7 gives '7'. A key that is not a keypad digit or period gives 0.
  if (keycode >= SDLK_KP_1 && keycode <= SDLK_KP_9) return static_cast<char>('1' + (keycode - SDLK_KP_1));
  if (keycode == SDLK_KP_0) return '0';
  if (keycode == SDLK_KP_PERIOD) return '.';
  return 0;
}

// The masks cover the left and right keys together, and the order must match Modifiers: Ctrl,
// Shift, Alt, GUI.
keyboard::Modifiers modifiersOf(Uint16 modifiers) {
  return {(modifiers & KMOD_CTRL) != 0, (modifiers & KMOD_SHIFT) != 0, (modifiers & KMOD_ALT) != 0,
          (modifiers & KMOD_GUI) != 0};
}

}  // namespace

std::optional<Key> keyOfKeyPress(SDL_Keycode keycode, Uint16 modifiers) {
  // A named key wins whatever the modifiers.
  if (const auto named = namedKeyOf(keycode)) return keyboard::keyOf(*named);
  // Without Num Lock the keypad digits are the cursor keys; with it they come as text.
  if ((modifiers & KMOD_NUM) == 0)
    if (const auto named = keyboard::keypadCursorKey(keypadCharacterOf(keycode))) return keyboard::keyOf(*named);
  // SDL's letter keycodes are lowercase ASCII, so the cast hands the table 'a' to 'z'.
  if ((modifiers & KMOD_CTRL) != 0 && keycode >= SDLK_a && keycode <= SDLK_z)
    return keyboard::controlKeyOfLetter(static_cast<char32_t>(keycode), (modifiers & KMOD_ALT) != 0);
  // Printable keys without Ctrl end here, since they arrive again as text input.
  return std::nullopt;
}

std::vector<Key> keysOfText(const char* utf8) { return keyboard::keysOfText(utf8); }

bool isBreakKey(SDL_Keycode keycode, SDL_Scancode scancode, Uint16 modifiers) {
  keyboard::ChordKey key = keyboard::ChordKey::other;
  // Either the keycode or the scancode may carry Cancel or Pause, so both are tested.
  if (keycode == SDLK_CANCEL || scancode == SDL_SCANCODE_CANCEL) key = keyboard::ChordKey::cancel;
  else if (keycode == SDLK_PAUSE || scancode == SDL_SCANCODE_PAUSE) key = keyboard::ChordKey::pause;
  return keyboard::isBreakChord(key, modifiersOf(modifiers));
}

bool isPasteKey(SDL_Keycode keycode, Uint16 modifiers) {
  keyboard::ChordKey key = keyboard::ChordKey::other;
  if (keycode == SDLK_v) key = keyboard::ChordKey::letterV;
  else if (keycode == SDLK_INSERT) key = keyboard::ChordKey::insert;
  return keyboard::isPasteChord(key, modifiersOf(modifiers));
}

}  // namespace platform::window
