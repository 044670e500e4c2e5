// Bytes typed at a terminal to program keys. Escape sequences (CSI, SS3, and the string
// sequences OSC, DCS, APC, PM) are read whole, however far apart their bytes arrive, and
// become one key or nothing; only an Escape followed by nothing for a moment is the Escape
// key. A bracketed paste gives its characters as pasted keys.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/locale_text.h"
#include "platform/platform.h"

namespace platform {

class KeyDecoder {
 public:
  // How long an Escape waits for a following byte before it counts as the Escape key.
  static constexpr std::int64_t loneEscapeMilliseconds = 300;
  // Longest sequence kept; the rest of a longer one is skipped up to its end.
  static constexpr std::size_t maxSequenceLength = 64;

  explicit KeyDecoder(const LocaleText& text) : text_(text) {}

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
  State state_ = State::ground;
  std::string sequence_;    // parameter and intermediate bytes of the current sequence
  std::string character_;   // bytes of an unfinished multibyte character
  std::int64_t escapeAt_ = 0;
  std::int64_t now_ = 0;
  bool pasting_ = false;
  bool afterPastedReturn_ = false;
};

}  // namespace platform
