// The keyboard's named keys and what the program receives for them: one table for the window
// (SDL key codes) and the page (the browser's key names), so both map keys alike.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace platform::keyboard {

// The keys that are not characters, as both back-ends name them.
enum class NamedKey : std::uint8_t {
  enter,
  backspace,
  tab,
  escape,
  f1,
  f2,
  f3,
  f4,
  f5,
  f6,
  f7,
  f8,
  f9,
  f10,
  f11,
  f12,
  up,
  down,
  left,
  right,
  home,
  end,
  pageUp,
  pageDown,
  insert,
  del,
};

// Enter, Backspace, Tab and Escape give their control codes, the others 0 + scan code.
Key keyOf(NamedKey key);

// Function key 1-12 by number.
std::optional<NamedKey> functionKey(int number);

// Without Num Lock the keypad's digits and point are cursor keys ('8' is Up, '.' Delete).
std::optional<NamedKey> keypadCursorKey(char keypadCharacter);

// Ctrl with a letter gives its control code (Ctrl+A 1 ... Ctrl+Z 26), as on a terminal; not
// with Alt as well (AltGr), nor for another character.
std::optional<Key> controlKeyOfLetter(char32_t letter, bool alt);

// The keys of typed text (UTF-8): each character with a CP437 code; control characters come
// as named keys, characters without a code are dropped.
std::vector<Key> keysOfText(std::string_view utf8);

// The keys of the chords a back-end acts on itself instead of passing them to the program.
enum class ChordKey : std::uint8_t { pause, cancel, letterC, letterV, insert, other };
struct Modifiers {
  bool control = false;
  bool shift = false;
  bool alt = false;
  bool meta = false;  // Command, the Windows key
};
// Ctrl+Break: Pause (Break) with Ctrl, or the Cancel key Windows makes of it.
bool isBreakChord(ChordKey key, Modifiers modifiers);
// Ctrl+C or Ctrl+Break: the stop request.
bool isStopChord(ChordKey key, Modifiers modifiers);
// The clipboard's paste: Ctrl+V (Shift too, as in terminals) and Shift+Insert; not with Alt
// (AltGr) or Meta.
bool isPasteChord(ChordKey key, Modifiers modifiers);

}  // namespace platform::keyboard
