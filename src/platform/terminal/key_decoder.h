// Bytes typed at a terminal to program keys. An Escape followed by nothing for the escape delay
// (ESCDELAY milliseconds, as ncurses programs read it; 300 by default) is the Escape key;
// otherwise it starts an escape sequence (CSI, SS3, and the string sequences OSC, DCS, APC,
// PM), which is then read whole, however far apart its later bytes arrive, and becomes one key
// or nothing. A bracketed paste gives its characters as pasted keys.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/locale/locale_text.h"
#include "platform/paste_keys.h"
#include "platform/platform.h"

namespace platform {

class KeyDecoder {
 public:
  // How long an Escape waits for a following byte before it counts as the Escape key, unless
  // ESCDELAY says otherwise.
  static constexpr std::int64_t loneEscapeMilliseconds = 300;
  static constexpr std::int64_t longestEscapeDelayMilliseconds = 60000;
  // Longest sequence kept; the rest of a longer one is skipped up to its end.
  static constexpr std::size_t maxSequenceLength = 64;

  explicit KeyDecoder(const LocaleText& text, std::int64_t escapeDelayMilliseconds = loneEscapeMilliseconds)
      : text_(text), escapeDelayMilliseconds_(escapeDelayMilliseconds) {}

  // The escape delay an ESCDELAY value gives (a whole number of milliseconds, at most a
  // minute); the default for a missing or malformed value.
  static std::int64_t escapeDelayOf(const char* escDelayValue);

  // Decodes `bytes` that arrived at `nowMilliseconds`; appends the finished keys.
  void feed(std::string_view bytes, std::int64_t nowMilliseconds, std::vector<Key>& keys);
  // Gives a pending Escape as the Escape key once its time is up.
  void expire(std::int64_t nowMilliseconds, std::vector<Key>& keys);
  // When expire() has something to do.
  std::optional<std::int64_t> deadline() const;

 private:
  enum class State { ground, escape, csi, ss3, string, stringEscape };
  void feedByte(char byte, std::int64_t nowMilliseconds, std::vector<Key>& keys);
  void groundByte(char byte, std::vector<Key>& keys);
  void finishCsi(char final, std::vector<Key>& keys);
  void finishSs3(char final, std::vector<Key>& keys);
  void emit(Key key, std::vector<Key>& keys);
  void emitCharacter(char32_t codePoint, std::vector<Key>& keys);

  const LocaleText& text_;
  std::int64_t escapeDelayMilliseconds_;
  State state_ = State::ground;
  std::string sequence_;   // parameter and intermediate bytes of the current sequence
  std::string character_;  // bytes of an unfinished multibyte character
  std::int64_t escapeAt_ = 0;
  std::int64_t now_ = 0;
  bool pasting_ = false;
  PastedText pasted_;  // the characters of a bracketed paste, by the rule every paste follows
};

}  // namespace platform
