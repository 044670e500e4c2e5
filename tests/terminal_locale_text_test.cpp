/*
 * Checks how LocaleText fits CP437 screen text to a terminal charset: which glyph each byte shows
 * as, how a CP437 file name is encoded, and how input bytes decode to characters. The helpers turn
 * UTF-8 literals into CP437 bytes and render them back through glyphOf, so each expectation reads
 * as the characters the terminal would print. The cases cover the UTF-8, ISO-8859-1 and ASCII
 * codesets and an unknown name.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/locale/locale_text.h"
#include "text/cp437.h"

namespace {

using platform::LocaleText;

// Lets the tests write CP437 bytes as readable UTF-8 literals, converted by cp437::textFromUtf8.
std::string cp437Text(std::string_view utf8) { return cp437::textFromUtf8(utf8); }

// What a row of CP437 text shows in a charset: the character where it has one, else the
// line-drawing character in braces, else the ASCII stand-in.
std::string shown(const LocaleText& text, std::string_view cp437Text) {
  std::string out;
  for (char c : cp437Text) {
    // The cast keeps bytes 128 to 255 from turning negative where char is signed, so glyphOf gets
    // the CP437 code itself.
    const LocaleText::Glyph& glyph = text.glyphOf(static_cast<std::uint8_t>(c));
    if (glyph.unicode != 0) cp437::appendUtf8(out, glyph.unicode);
    else if (glyph.lineDrawing != 0) out += std::string("{") + glyph.lineDrawing + "}";
    else out += glyph.ascii;
  }
  return out;
}

struct ShownCase {
  const char* codeset;
  std::string expected;
};

TEST(LocaleText, ShowsEachCharacterAsTheCharsetAllows) {
  const std::string sample(cp437Text("╔═╗ Basé sur é è à ô ç É │┘ ½ ≥ █"));
  const ShownCase cases[] = {
      {"UTF-8", "╔═╗ Basé sur é è à ô ç É │┘ ½ ≥ █"},
      {"ISO-8859-1", "{l}{q}{k} Basé sur é è à ô ç É {x}{j} ½ {z} {0}"},
      {"ANSI_X3.4-1968", "{l}{q}{k} Base sur e e a o c E {x}{j} / {z} {0}"},
      {"no-such-charset", "{l}{q}{k} Base sur e e a o c E {x}{j} / {z} {0}"},
  };
  // An unknown codeset gives the same result as ASCII, so a charset LocaleText does not recognise
  // falls back to the narrowest one.
  for (const ShownCase& c : cases) EXPECT_EQ(shown(LocaleText(c.codeset), sample), c.expected) << c.codeset;
}

TEST(LocaleText, EveryCharacterHasAPrintableStandIn) {
  const LocaleText text("ANSI_X3.4-1968");
  for (int byte = 0; byte < 256; ++byte) {
    const char ascii = text.glyphOf(static_cast<std::uint8_t>(byte)).ascii;
    EXPECT_TRUE(ascii >= 0x20 && ascii < 0x7F) << byte;
    // Byte '?' is a question mark itself, so it and 168 are the only bytes left out of the check.
    if (byte != '?' && byte != 168) {
      EXPECT_NE(ascii, '?') << byte;  // only the inverted question mark stands as one
    }
  }
}

TEST(LocaleText, EncodesFileNamesInTheCharset) {
  const std::string name(cp437Text("réglé"));
  EXPECT_EQ(LocaleText("UTF-8").encode(name), "r\xC3\xA9gl\xC3\xA9");
  EXPECT_EQ(LocaleText("ISO-8859-1").encode(name), "r\xE9gl\xE9");
  // ASCII has no é, so encode gives nullopt rather than a name with characters dropped or
  // replaced.
  EXPECT_EQ(LocaleText("ANSI_X3.4-1968").encode(name), std::nullopt);
  // A line-drawing character has no Latin-1 form, so one such character is enough to refuse the
  // whole name.
  EXPECT_EQ(LocaleText("ISO-8859-1").encode(cp437Text("ant─1")), std::nullopt);
  EXPECT_EQ(LocaleText("ISO-8859-1").encode("antenne_432MHz"), "antenne_432MHz");
}

TEST(LocaleText, DecodesCharacters) {
  const LocaleText utf8("UTF-8");
  // A used count of 0 means the bytes do not yet make a whole character, because a lead byte alone
  // needs its continuation.
  EXPECT_EQ(utf8.decodeCharacter("\xC3").used, 0u);  // incomplete
  const auto eAcute = utf8.decodeCharacter("\xC3\xA9z");
  EXPECT_EQ(eAcute.character, U'é');
  EXPECT_EQ(eAcute.used, 2u);
  // The two bytes are an overlong encoding of NUL, which decodes to no character.
  EXPECT_EQ(utf8.decodeCharacter("\xC0\x80").character, std::nullopt);  // overlong
  const LocaleText latin1("ISO-8859-1");
  const auto latin = latin1.decodeCharacter("\xE9");
  EXPECT_EQ(latin.character, U'é');
  // In a single-byte charset each byte is one character, so used is always 1 here.
  EXPECT_EQ(latin.used, 1u);
}

}  // namespace
