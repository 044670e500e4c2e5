/*
 * Maps named keys, keypad digits, Ctrl+letter chords and typed UTF-8 text to the Key values the
 * program receives, and classifies the chords a back-end handles itself. Named keys index a table
 * in enum order, so the table's entries must follow NamedKey exactly.
 */
#include "platform/key_table.h"

#include <array>

#include "text/cp437.h"

namespace platform::keyboard {

namespace {

// Indexed by NamedKey's value: entry 4 is f1 because f1 is the fifth enumerator. The first four
// give a character code, and the rest give 0 with a scan code.
constexpr std::array<Key, 26> programKeys = {{
    {key::enter, 0},   {key::backspace, 0}, {key::tab, 0},   {key::escape, 0}, {0, scan::f1},     {0, scan::f2},
    {0, scan::f3},     {0, scan::f4},       {0, scan::f5},   {0, scan::f6},    {0, scan::f7},     {0, scan::f8},
    {0, scan::f9},     {0, scan::f10},      {0, scan::f11},  {0, scan::f12},   {0, scan::up},     {0, scan::down},
    {0, scan::left},   {0, scan::right},    {0, scan::home}, {0, scan::end},   {0, scan::pageUp}, {0, scan::pageDown},
    {0, scan::insert}, {0, scan::del},
}};
// Breaks the build if an enumerator is added without a matching table entry.
static_assert(programKeys.size() == static_cast<std::size_t>(NamedKey::del) + 1);

}  // namespace

Key keyOf(NamedKey key) { return programKeys[static_cast<std::size_t>(key)]; }

std::optional<NamedKey> functionKey(int number) {
  if (number < 1 || number > 12) return std::nullopt;
  // Relies on f1 to f12 being consecutive enumerators: number 3 gives f1 + 2, which is f3.
  return static_cast<NamedKey>(static_cast<int>(NamedKey::f1) + number - 1);
}

std::optional<NamedKey> keypadCursorKey(char keypadCharacter) {
  switch (keypadCharacter) {
    case '1': return NamedKey::end;
    case '2': return NamedKey::down;
    case '3': return NamedKey::pageDown;
    case '4': return NamedKey::left;
    case '6': return NamedKey::right;
    case '7': return NamedKey::home;
    case '8': return NamedKey::up;
    case '9': return NamedKey::pageUp;
    case '0': return NamedKey::insert;
    case '.': return NamedKey::del;
    default: return std::nullopt;
  }
}

std::optional<Key> controlKeyOfLetter(char32_t letter, bool alt) {
  if (alt) return std::nullopt;
  // Upper case is folded to lower first, so Ctrl+C and Ctrl+Shift+C both give 'c' - 'a' + 1 = 3.
  if (letter >= U'A' && letter <= U'Z') letter += U'a' - U'A';
  if (letter < U'a' || letter > U'z') return std::nullopt;
  return Key{static_cast<std::uint8_t>(letter - U'a' + 1), 0};
}

std::vector<Key> keysOfText(std::string_view utf8) {
  std::vector<Key> keys;
  std::size_t position = 0;
  while (position < utf8.size()) {
    // The loop relies on decodeUtf8 moving position past the character it reads, including when
    // that character is then skipped.
    const char32_t codePoint = cp437::decodeUtf8(utf8, position);
    if (codePoint < key::space || codePoint == key::del) continue;  // control keys come as named keys
    if (const auto byte = cp437::byteOf(codePoint)) keys.push_back(Key{*byte, 0});
  }
  return keys;
}

bool isBreakChord(ChordKey key, Modifiers modifiers) {
  if (key == ChordKey::cancel) return true;
  // Cancel counts whatever the modifiers are. Pause needs Ctrl without Alt.
  return key == ChordKey::pause && modifiers.control && !modifiers.alt;
}

bool isStopChord(ChordKey key, Modifiers modifiers) {
  return isBreakChord(key, modifiers) || (key == ChordKey::letterC && modifiers.control && !modifiers.alt);
}

bool isPasteChord(ChordKey key, Modifiers modifiers) {
  // Alt or Meta rules out both forms. Ctrl+V accepts Shift as well, while Shift+Insert refuses
  // Ctrl.
  if (modifiers.alt || modifiers.meta) return false;
  return (key == ChordKey::letterV && modifiers.control) ||
         (key == ChordKey::insert && modifiers.shift && !modifiers.control);
}

}  // namespace platform::keyboard
