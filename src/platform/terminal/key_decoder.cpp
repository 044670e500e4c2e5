#include "platform/terminal/key_decoder.h"

#include <algorithm>

#include "text/cp437.h"

namespace platform {

namespace {

constexpr char escape = 0x1B;
constexpr char32_t c1Csi = 0x9B, c1Ss3 = 0x8F, c1Dcs = 0x90, c1Sos = 0x98, c1Osc = 0x9D, c1Pm = 0x9E, c1Apc = 0x9F;
constexpr std::size_t maxStringLength = 1024;

bool isParameterOrIntermediate(unsigned char byte) { return byte >= 0x20 && byte <= 0x3F; }
bool isFinal(unsigned char byte) { return byte >= 0x40 && byte <= 0x7E; }

std::optional<Key> scanKey(std::uint8_t scanCode) { return Key{0, scanCode}; }

// The key of the final letter shared by CSI and SS3 (arrows, Home, End, F1-F4).
std::optional<Key> letterKey(char final) {
  switch (final) {
    case 'A': return scanKey(scan::up);
    case 'B': return scanKey(scan::down);
    case 'C': return scanKey(scan::right);
    case 'D': return scanKey(scan::left);
    case 'H': return scanKey(scan::home);
    case 'F': return scanKey(scan::end);
    case 'P': return scanKey(scan::f1);
    case 'Q': return scanKey(scan::f2);
    case 'R': return scanKey(scan::f3);
    case 'S': return scanKey(scan::f4);
    default: return std::nullopt;
  }
}

// The key of "CSI n ~" (vt220 and xterm numbering).
std::optional<Key> tildeKey(int number) {
  switch (number) {
    case 1:
    case 7: return scanKey(scan::home);
    case 2: return scanKey(scan::insert);
    case 3: return scanKey(scan::del);
    case 4:
    case 8: return scanKey(scan::end);
    case 5: return scanKey(scan::pageUp);
    case 6: return scanKey(scan::pageDown);
    case 11:
    case 12:
    case 13:
    case 14:
    case 15: return scanKey(static_cast<std::uint8_t>(scan::f1 + (number - 11)));
    case 17:
    case 18:
    case 19:
    case 20:
    case 21: return scanKey(static_cast<std::uint8_t>(scan::f6 + (number - 17)));
    case 23: return scanKey(scan::f11);
    case 24: return scanKey(scan::f12);
    default: return std::nullopt;
  }
}

// The first parameter of a CSI sequence; nothing when it has none or private markers.
std::optional<int> firstParameter(std::string_view parameters) {
  int value = 0;
  bool any = false;
  for (char c : parameters) {
    if (c == ';' || c == ':') break;
    if (c < '0' || c > '9') return std::nullopt;
    if (value < 10000) value = value * 10 + (c - '0');
    any = true;
  }
  if (!any) return std::nullopt;
  return value;
}

}  // namespace

std::int64_t KeyDecoder::escapeDelayOf(const char* escDelayValue) {
  if (escDelayValue == nullptr || *escDelayValue == 0) return loneEscapeMilliseconds;
  std::int64_t value = 0;
  for (const char* c = escDelayValue; *c != 0; ++c) {
    if (*c < '0' || *c > '9') return loneEscapeMilliseconds;
    value = std::min(value * 10 + (*c - '0'), longestEscapeDelayMilliseconds + 1);
  }
  return std::min(value, longestEscapeDelayMilliseconds);
}

void KeyDecoder::feed(std::string_view bytes, std::int64_t nowMilliseconds, std::vector<Key>& keys) {
  for (char byte : bytes) feedByte(byte, nowMilliseconds, keys);
}

void KeyDecoder::expire(std::int64_t nowMilliseconds, std::vector<Key>& keys) {
  if (state_ == State::escape && nowMilliseconds - escapeAt_ >= escapeDelayMilliseconds_) {
    state_ = State::ground;
    emit(Key{key::escape, 0}, keys);
  }
}

std::optional<std::int64_t> KeyDecoder::deadline() const {
  if (state_ != State::escape) return std::nullopt;
  return escapeAt_ + escapeDelayMilliseconds_;
}

void KeyDecoder::emit(Key key, std::vector<Key>& keys) {
  if (pasting_) {
    // Keys other than characters, and control characters (an Escape), have no place in a paste.
    if (!key.isCharacter() || key.code < key::space || key.code == key::del) return;
    key.pasted = true;
  }
  keys.push_back(key);
}

void KeyDecoder::feedByte(char byte, std::int64_t nowMilliseconds, std::vector<Key>& keys) {
  const auto value = static_cast<unsigned char>(byte);
  now_ = nowMilliseconds;
  if (byte == escape && state_ != State::string) {
    // An Escape ends any unfinished character or sequence, and may start a new one.
    if (state_ == State::escape) emit(Key{key::escape, 0}, keys);
    character_.clear();
    state_ = State::escape;
    escapeAt_ = nowMilliseconds;
    return;
  }
  switch (state_) {
    case State::ground: groundByte(byte, keys); return;
    case State::escape:
      sequence_.clear();
      switch (byte) {
        case '[': state_ = State::csi; return;
        case 'O': state_ = State::ss3; return;
        case ']':
        case 'P':
        case '_':
        case '^':
        case 'X': state_ = State::string; return;
        default: break;
      }
      state_ = State::ground;
      if (value < 0x20) {
        emit(Key{key::escape, 0}, keys);  // Escape, then a control key pressed right after it
        groundByte(byte, keys);
      } else if (value >= 0x80) {
        groundByte(byte, keys);  // Alt with a character beyond ASCII: the character
      }
      // Alt with an ASCII key, or a two-byte sequence: dropped whole.
      return;
    case State::csi:
    case State::ss3:
      if (state_ == State::csi && sequence_ == "[") {
        // Linux console F1-F5: ESC [ [ A-E.
        state_ = State::ground;
        if (byte >= 'A' && byte <= 'E') emit(Key{0, static_cast<std::uint8_t>(scan::f1 + (byte - 'A'))}, keys);
        return;
      }
      if (state_ == State::csi && sequence_.empty() && byte == '[') {
        sequence_ = "[";
        return;
      }
      if (isParameterOrIntermediate(value)) {
        if (sequence_.size() < maxSequenceLength) sequence_.push_back(byte);
        else sequence_ = "\x7F";  // too long: decodes to nothing
        return;
      }
      if (isFinal(value)) {
        const State finished = state_;
        state_ = State::ground;
        if (finished == State::csi) finishCsi(byte, keys);
        else finishSs3(byte, keys);
        return;
      }
      // Any other byte cancels the sequence and stands for itself.
      state_ = State::ground;
      if (value != 0x18 && value != 0x1A) groundByte(byte, keys);
      return;
    case State::string:
      if (byte == escape) {
        state_ = State::stringEscape;
      } else if (value == 0x07 || value == 0x18 || value == 0x1A || sequence_.size() >= maxStringLength) {
        state_ = State::ground;
      } else {
        sequence_.push_back('.');  // only the length matters
      }
      return;
    case State::stringEscape:
      // ESC \ ends the string; any other byte after ESC starts a new sequence.
      state_ = State::ground;
      if (byte != '\\') {
        state_ = State::escape;
        escapeAt_ = nowMilliseconds;
        feedByte(byte, nowMilliseconds, keys);
      }
      return;
  }
}

void KeyDecoder::groundByte(char byte, std::vector<Key>& keys) {
  const auto value = static_cast<unsigned char>(byte);
  if (value < 0x80 && !character_.empty()) {
    // An ASCII byte either ends a multibyte character or cuts an unfinished one short.
    const std::string attempt = character_ + byte;
    character_.clear();
    const LocaleText::Decoded decoded = text_.decodeCharacter(attempt);
    if (decoded.used == attempt.size()) {
      if (decoded.character) emitCharacter(*decoded.character, keys);
      return;
    }
  }
  if (value < 0x80) {
    if (pasting_) {
      pasted_.add(value, keys);
      return;
    }
    switch (value) {
      case 0: return;
      case '\r':
      case '\n': emit(Key{key::enter, 0}, keys); return;
      case key::del:
      case key::backspace: emit(Key{key::backspace, 0}, keys); return;
      default: emit(Key{value, 0}, keys); return;
    }
  }
  character_.push_back(byte);
  while (!character_.empty()) {
    const LocaleText::Decoded decoded = text_.decodeCharacter(character_);
    if (decoded.used == 0) return;  // the rest of the character is still to come
    character_.erase(0, decoded.used);
    if (decoded.character) emitCharacter(*decoded.character, keys);
    if (state_ != State::ground) {
      // A C1 control started a sequence: the bytes after it belong to that sequence.
      const std::string rest = std::move(character_);
      character_.clear();
      for (char c : rest) feedByte(c, now_, keys);
      return;
    }
  }
}

void KeyDecoder::emitCharacter(char32_t codePoint, std::vector<Key>& keys) {
  switch (codePoint) {
    case c1Csi:
      state_ = State::csi;
      sequence_.clear();
      return;
    case c1Ss3:
      state_ = State::ss3;
      sequence_.clear();
      return;
    case c1Dcs:
    case c1Sos:
    case c1Osc:
    case c1Pm:
    case c1Apc:
      state_ = State::string;
      sequence_.clear();
      return;
    default: break;
  }
  if (codePoint < 0x80) {
    // A character decoder may give ASCII for a byte above 0x7F in no charset we know of;
    // treat it as that character, controls excluded.
    if (codePoint >= 0x20 && codePoint < 0x7F) emit(Key{static_cast<std::uint8_t>(codePoint), 0}, keys);
    return;
  }
  if (codePoint <= 0x9F) return;  // other C1 controls
  if (pasting_) {
    pasted_.add(codePoint, keys);
    return;
  }
  const auto byte = cp437::byteOf(codePoint);
  if (byte && *byte != 0) emit(Key{*byte, 0}, keys);
}

void KeyDecoder::finishCsi(char final, std::vector<Key>& keys) {
  const std::string parameters = std::move(sequence_);
  sequence_.clear();
  const std::optional<int> number = firstParameter(parameters);
  if (final == '~') {
    if (!number) return;
    if (*number == 200 || *number == 201) {
      pasting_ = *number == 200;
      pasted_ = PastedText{};
      return;
    }
    if (const auto key = tildeKey(*number)) emit(*key, keys);
    return;
  }
  // Letters carry no parameters, or "1;modifier": other forms (private, reports) are dropped.
  if (!parameters.empty() && (!number || *number != 1)) return;
  if (const auto key = letterKey(final)) emit(*key, keys);
}

void KeyDecoder::finishSs3(char final, std::vector<Key>& keys) {
  sequence_.clear();
  if (const auto key = letterKey(final)) {
    emit(*key, keys);
    return;
  }
  // Application keypad.
  if (final == 'M') {
    emit(Key{key::enter, 0}, keys);
  } else if (final >= 'p' && final <= 'y') {
    emit(Key{static_cast<std::uint8_t>('0' + (final - 'p')), 0}, keys);
  } else {
    constexpr std::string_view keypadFinals = "jklmnoX";
    constexpr std::string_view keypadCharacters = "*+,-./=";
    const auto at = keypadFinals.find(final);
    if (at != std::string_view::npos) emit(Key{static_cast<std::uint8_t>(keypadCharacters[at]), 0}, keys);
  }
}

}  // namespace platform
