// CP437 text in the charset of the user's locale: what each cell shows, how typed bytes
// become characters, and how a file name is spelt on disk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class LocaleText {
 public:
  // `codeset` as nl_langinfo(CODESET) names it ("UTF-8", "ISO-8859-1", "ANSI_X3.4-1968").
  // A codeset iconv does not know is taken as plain ASCII.
  explicit LocaleText(std::string_view codeset);
  LocaleText(const LocaleText&) = delete;
  LocaleText& operator=(const LocaleText&) = delete;
  ~LocaleText();

  // How a CP437 character can be shown: the code point when the charset has it (0 if not),
  // the terminal line-drawing character standing for it (VT100 alternate set, 0 if none),
  // and a plain ASCII stand-in that always exists.
  struct Glyph {
    char32_t unicode = 0;
    char lineDrawing = 0;
    char ascii = ' ';
  };
  const Glyph& glyphOf(std::uint8_t cp437Byte) const { return glyphs_[cp437Byte]; }

  // One character from the start of `bytes`: `used` is 0 when more bytes are needed;
  // otherwise `used` bytes are consumed and `character` is empty when they are not valid.
  struct Decoded {
    std::optional<char32_t> character;
    std::size_t used = 0;
  };
  Decoded decodeCharacter(std::string_view bytes) const;

  // CP437 text in the charset; nothing when one of its characters has no code there.
  // ASCII bytes, control codes included, pass unchanged.
  std::optional<std::string> encode(std::string_view cp437Text) const;

  // A message in UTF-8 in the charset: a character the charset lacks becomes its ASCII stand-in
  // (or "?" outside code page 437).
  std::string messageText(std::string_view utf8) const;
  // Text typed in the charset (an argument) in UTF-8; bytes that are no character become U+FFFD.
  std::string utf8Of(std::string_view typed) const;

 private:
  bool encodes(char32_t codePoint) const;
  std::optional<std::string> encodeCodePoint(char32_t codePoint) const;

  bool utf8_ = false;
  void* toCharset_ = nullptr;    // iconv_t, UTF-32 to the charset
  void* fromCharset_ = nullptr;  // iconv_t, the charset to UTF-32
  Glyph glyphs_[256];
};

// The charset of the user's locale (LC_ALL, LC_CTYPE, LANG), read without changing the
// program's own: UTF-8 for a locale that is not installed but names UTF-8, plain ASCII for any
// other missing one.
std::string userCharset();
// The text rules of that charset. The terminal and the window both name results files through
// them: one rule for both.
std::unique_ptr<LocaleText> userLocaleText();
// Makes the user's locale the program's own (for the terminal's wide characters), C.UTF-8
// standing in as above; numbers keep the decimal point.
void takeUserLocale();

}  // namespace platform
