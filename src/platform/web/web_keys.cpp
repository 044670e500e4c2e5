#include "platform/web/web_keys.h"

#include "platform/key_table.h"
#include "text/cp437.h"

namespace platform::web {

namespace {

using keyboard::NamedKey;

struct NamedKeyName {
  std::string_view name;
  NamedKey key;
};

// The browser's names of the keys that are not characters. Without Num Lock the keypad's keys
// already come as ArrowUp, Home, Delete...
constexpr NamedKeyName namedKeyNames[] = {
    {"Enter", NamedKey::enter},    {"Backspace", NamedKey::backspace}, {"Tab", NamedKey::tab},
    {"Escape", NamedKey::escape},  {"ArrowUp", NamedKey::up},          {"ArrowDown", NamedKey::down},
    {"ArrowLeft", NamedKey::left}, {"ArrowRight", NamedKey::right},    {"Home", NamedKey::home},
    {"End", NamedKey::end},        {"PageUp", NamedKey::pageUp},       {"PageDown", NamedKey::pageDown},
    {"Insert", NamedKey::insert},  {"Delete", NamedKey::del},
};

std::optional<NamedKey> namedKeyOf(std::string_view name) {
  for (const NamedKeyName& entry : namedKeyNames)
    if (entry.name == name) return entry.key;
  // F1 to F12.
  if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F') {
    int number = 0;
    for (const char c : name.substr(1)) {
      if (c < '0' || c > '9') return std::nullopt;
      number = number * 10 + (c - '0');
    }
    return keyboard::functionKey(number);
  }
  return std::nullopt;
}

keyboard::ChordKey chordKeyOf(std::string_view name) {
  if (name == "Pause") return keyboard::ChordKey::pause;
  if (name == "Cancel") return keyboard::ChordKey::cancel;
  if (name == "Insert") return keyboard::ChordKey::insert;
  if (name == "c" || name == "C") return keyboard::ChordKey::letterC;
  if (name == "v" || name == "V") return keyboard::ChordKey::letterV;
  return keyboard::ChordKey::other;
}

// A key value is a key's name ("Shift", "Dead", "Unidentified") when it is a word of several
// ASCII letters and digits; anything else is the text the key prints.
bool isKeyName(std::string_view value) {
  if (value.size() < 2) return false;
  for (const char c : value)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

}  // namespace

KeyDownMeaning meaningOfKeyDown(const KeyDown& event) {
  KeyDownMeaning meaning;
  const keyboard::ChordKey chordKey = chordKeyOf(event.key);
  const keyboard::Modifiers modifiers{event.control, event.shift, event.alt, event.meta};
  if (keyboard::isStopChord(chordKey, modifiers)) {
    meaning.stop = true;
    return meaning;
  }
  if (event.meta || event.key.empty() || keyboard::isPasteChord(chordKey, modifiers)) return meaning;
  const bool controlOnly = event.control && !event.alt;
  if (const auto named = namedKeyOf(event.key)) {
    meaning.keys.push_back(keyboard::keyOf(*named));
    return meaning;
  }
  if (isKeyName(event.key)) return meaning;
  // Ctrl with a letter; AltGr (Ctrl and Alt together on Windows) prints its character.
  if (controlOnly) {
    std::size_t position = 0;
    const char32_t first = cp437::decodeUtf8(event.key, position);
    if (position == event.key.size())
      if (const auto key = keyboard::controlKeyOfLetter(first, false)) meaning.keys.push_back(*key);
    return meaning;
  }
  meaning.keys = keyboard::keysOfText(event.key);
  return meaning;
}

}  // namespace platform::web
