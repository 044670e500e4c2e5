/*
 * Checks the SDL key mapping of the window back end: which key presses become program keys
 * straight away, how text input becomes CP437 codes, and which chords break or paste. Presses that
 * produce text, such as letters or keypad digits with Num Lock, give nullopt from keyOfKeyPress;
 * their characters come through keysOfText from the text input instead.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/window/window_keys.h"

namespace {

using platform::Key;
namespace scan = platform::scan;

// expected is empty when the press gives no key of its own.
struct KeyPressCase {
  const char* name;
  SDL_Keycode keycode;
  Uint16 modifiers;
  std::optional<Key> expected;
};

TEST(WindowKeys, MapsKeyPresses) {
  // Without Num Lock, keypad 8 acts as the up arrow. Ctrl with a letter gives its control code
  // from either Ctrl key (z is 26), but Ctrl with Alt added gives nothing.
  const KeyPressCase cases[] = {
      {"enter", SDLK_RETURN, KMOD_NONE, Key{13, 0}},
      {"keypad enter", SDLK_KP_ENTER, KMOD_NUM, Key{13, 0}},
      {"backspace", SDLK_BACKSPACE, KMOD_NONE, Key{8, 0}},
      {"tab", SDLK_TAB, KMOD_NONE, Key{9, 0}},
      {"escape", SDLK_ESCAPE, KMOD_NONE, Key{27, 0}},
      {"f1", SDLK_F1, KMOD_NONE, Key{0, scan::f1}},
      {"f10", SDLK_F10, KMOD_NONE, Key{0, scan::f10}},
      {"f12", SDLK_F12, KMOD_NONE, Key{0, scan::f12}},
      {"up", SDLK_UP, KMOD_NONE, Key{0, scan::up}},
      {"page down", SDLK_PAGEDOWN, KMOD_NONE, Key{0, scan::pageDown}},
      {"delete", SDLK_DELETE, KMOD_NONE, Key{0, scan::del}},
      {"keypad 8 without num lock", SDLK_KP_8, KMOD_NONE, Key{0, scan::up}},
      {"keypad 8 with num lock comes as text", SDLK_KP_8, KMOD_NUM, std::nullopt},
      {"ctrl+a", SDLK_a, KMOD_LCTRL, Key{1, 0}},
      {"ctrl+z", SDLK_z, KMOD_RCTRL, Key{26, 0}},
      {"ctrl+alt+a", SDLK_a, KMOD_LCTRL | KMOD_LALT, std::nullopt},
      {"letter comes as text", SDLK_a, KMOD_NONE, std::nullopt},
      {"shift alone", SDLK_LSHIFT, KMOD_LSHIFT, std::nullopt},
  };
  for (const KeyPressCase& c : cases)
    EXPECT_EQ(platform::window::keyOfKeyPress(c.keycode, c.modifiers), c.expected) << c.name;
}

TEST(WindowKeys, MapsTextInputToCodePage437) {
  const auto codes = [](const char* utf8) {
    std::vector<int> result;
    for (const Key& key : platform::window::keysOfText(utf8)) result.push_back(key.code);
    return result;
  };
  // é, è, à, ç and ù become CP437 codes 130, 138, 133, 135 and 151.
  EXPECT_EQ(codes("éèàçù"), (std::vector<int>{130, 138, 133, 135, 151}));
  EXPECT_EQ(codes("O"), (std::vector<int>{'O'}));
  EXPECT_EQ(codes("a€b"), (std::vector<int>{'a', 'b'}));  // no CP437 code for the euro sign
}

TEST(WindowKeys, BreakAndPasteKeys) {
  struct Case {
    const char* name;
    SDL_Keycode keycode;
    SDL_Scancode scancode;
    Uint16 modifiers;
    bool breaks;
    bool pastes;
  };
  // A break needs Ctrl with Pause or Cancel and no Alt. A paste is Ctrl+V with or without Shift,
  // or Shift+Insert. Ctrl with Right Alt counts as AltGr, so Ctrl+AltGr+V is not a paste, and
  // Ctrl+Insert is neither.
  const Case cases[] = {
      {"ctrl pause", SDLK_PAUSE, SDL_SCANCODE_PAUSE, KMOD_LCTRL, true, false},
      {"right ctrl pause", SDLK_PAUSE, SDL_SCANCODE_PAUSE, KMOD_RCTRL, true, false},
      {"cancel (Windows' Ctrl+Break)", SDLK_CANCEL, SDL_SCANCODE_CANCEL, KMOD_LCTRL, true, false},
      {"pause alone", SDLK_PAUSE, SDL_SCANCODE_PAUSE, KMOD_NONE, false, false},
      {"ctrl alt pause", SDLK_PAUSE, SDL_SCANCODE_PAUSE, KMOD_LCTRL | KMOD_LALT, false, false},
      {"ctrl v", SDLK_v, SDL_SCANCODE_V, KMOD_LCTRL, false, true},
      {"ctrl shift v", SDLK_v, SDL_SCANCODE_V, KMOD_LCTRL | KMOD_LSHIFT, false, true},
      {"shift insert", SDLK_INSERT, SDL_SCANCODE_INSERT, KMOD_LSHIFT, false, true},
      {"v alone", SDLK_v, SDL_SCANCODE_V, KMOD_NONE, false, false},
      {"ctrl alt v (AltGr)", SDLK_v, SDL_SCANCODE_V, KMOD_LCTRL | KMOD_RALT, false, false},
      {"insert alone", SDLK_INSERT, SDL_SCANCODE_INSERT, KMOD_NONE, false, false},
      {"ctrl insert (copy)", SDLK_INSERT, SDL_SCANCODE_INSERT, KMOD_LCTRL, false, false},
      {"ctrl c", SDLK_c, SDL_SCANCODE_C, KMOD_LCTRL, false, false},
  };
  for (const Case& c : cases) {
    // isBreakKey is given the scancode as well as the keycode, while isPasteKey is given only the
    // keycode.
    EXPECT_EQ(platform::window::isBreakKey(c.keycode, c.scancode, c.modifiers), c.breaks) << c.name;
    EXPECT_EQ(platform::window::isPasteKey(c.keycode, c.modifiers), c.pastes) << c.name;
  }
}

}  // namespace
