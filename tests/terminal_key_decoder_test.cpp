/*
 * Tests KeyDecoder, which turns terminal input bytes in a locale's charset into Keys: a CP437
 * character code or a scan code, with pasted text flagged. feed takes bytes with a timestamp in
 * milliseconds and appends each finished key. expire emits a pending lone Escape once its deadline
 * has passed, so tests follow feeding with an expire. Table cases run twice, all at once and one
 * byte every 40 ms, so the decoding must not depend on how the bytes arrive within the Escape
 * timeout.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/locale/locale_text.h"
#include "platform/paste_keys.h"
#include "platform/terminal/key_decoder.h"

namespace {

using platform::Key;
using platform::KeyDecoder;
using platform::LocaleText;
namespace scan = platform::scan;

// A Key here is built from a character code, a scan code and a pasted flag. Characters carry scan
// code 0, special keys carry code 0.
Key character(std::uint8_t code) { return Key{code, 0}; }
Key special(std::uint8_t scanCode) { return Key{0, scanCode}; }
Key pasted(std::uint8_t code) { return Key{code, 0, true}; }

// Feeds the bytes all at once at time 0, then lets a lone Escape expire.
std::vector<Key> decodeWhole(const LocaleText& text, std::string_view bytes) {
  KeyDecoder decoder(text);
  std::vector<Key> keys;
  decoder.feed(bytes, 0, keys);
  // Expiring at ten times the timeout passes any deadline, so a trailing lone Escape is emitted
  // rather than left pending.
  decoder.expire(10 * KeyDecoder::loneEscapeMilliseconds, keys);
  return keys;
}

// name becomes the test name; bytes is the raw input; expected lists the keys in order.
struct DecodeCase {
  const char* name;
  std::string bytes;
  std::vector<Key> expected;
};

class KeyDecoderCases : public testing::TestWithParam<DecodeCase> {};

TEST_P(KeyDecoderCases, DecodesInUtf8) {
  // UTF-8 locale: multi-byte characters such as the two bytes expected as code 130 must arrive
  // whole before they yield a key.
  const LocaleText text("UTF-8");
  EXPECT_EQ(decodeWhole(text, GetParam().bytes), GetParam().expected);
}

TEST_P(KeyDecoderCases, DecodesTheSameWithBytes40MillisecondsApart) {
  const LocaleText text("UTF-8");
  KeyDecoder decoder(text);
  std::vector<Key> keys;
  std::int64_t now = 0;
  // Each byte is fed and then expired 40 ms later. Since 40 ms is below the timeout, an Escape
  // followed by its sequence bytes must still join into one key.
  for (char byte : GetParam().bytes) {
    decoder.feed(std::string_view(&byte, 1), now, keys);
    now += 40;
    decoder.expire(now, keys);
  }
  // The last expire passes the Escape deadline of the final byte, so "lone_escape" still yields
  // its key.
  decoder.expire(now + KeyDecoder::loneEscapeMilliseconds, keys);
  EXPECT_EQ(keys, GetParam().expected);
}

// The lambda uses each case's name as its test name, so names must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Sequences, KeyDecoderCases,
    testing::Values(
        DecodeCase{"letters", "ab", {character('a'), character('b')}},
        DecodeCase{"enter_and_line_feed", "\r\n", {character(13), character(13)}},
        DecodeCase{"delete_and_ctrl_h_are_backspace", "\x7F\x08", {character(8), character(8)}},
        DecodeCase{"tab_and_bell", "\t\a", {character(9), character(7)}},
        DecodeCase{"nul_dropped", std::string("\0x", 2), {character('x')}},
        DecodeCase{"e_acute", "\xC3\xA9", {character(130)}},
        DecodeCase{"capital_e_acute", "\xC3\x89", {character(144)}},
        DecodeCase{"box_line", "\xE2\x94\x80", {character(196)}},
        DecodeCase{"euro_has_no_code",
                   "\xE2\x82\xAC"
                   "a",
                   {character('a')}},
        DecodeCase{"broken_utf8_dropped",
                   "\xC3"
                   "a\xA9"
                   "b",
                   {character('a'), character('b')}},
        DecodeCase{"xterm_f1_between_digits",
                   "4\x1B[11~3\x1B[1~2",
                   {character('4'), special(scan::f1), character('3'), special(scan::home), character('2')}},
        DecodeCase{"vt220_keys",
                   "\x1B[2~\x1B[3~\x1B[4~\x1B[5~\x1B[6~\x1B[7~\x1B[8~",
                   {special(scan::insert), special(scan::del), special(scan::end), special(scan::pageUp),
                    special(scan::pageDown), special(scan::home), special(scan::end)}},
        DecodeCase{"function_keys",
                   "\x1B[15~\x1B[17~\x1B[21~\x1B[23~\x1B[24~",
                   {special(scan::f5), special(scan::f6), special(scan::f10), special(scan::f11), special(scan::f12)}},
        DecodeCase{
            "ss3_arrows_and_f1",
            "\x1BOA\x1BOB\x1BOC\x1BOD\x1BOP",
            {special(scan::up), special(scan::down), special(scan::right), special(scan::left), special(scan::f1)}},
        DecodeCase{
            "csi_arrows_home_end", "\x1B[A\x1B[H\x1B[F", {special(scan::up), special(scan::home), special(scan::end)}},
        DecodeCase{"ctrl_up_is_up", "\x1B[1;5A", {special(scan::up)}},
        DecodeCase{"linux_console_f1_f5", "\x1B[[A\x1B[[E", {special(scan::f1), special(scan::f5)}},
        DecodeCase{"keypad_application_mode",
                   "\x1BOM\x1BOp\x1BOy\x1BOk",
                   {character(13), character('0'), character('9'), character('+')}},
        DecodeCase{"unknown_sequences_dropped_whole", "\x1B[99~\x1B[?1;2c\x1B[<0;3;4M\x1B[2Jx", {character('x')}},
        DecodeCase{"osc_reply_dropped_whole",
                   "\x1B]11;rgb:0000/0000/0000\x07y\x1B]0;t\x1B\\z",
                   {character('y'), character('z')}},
        DecodeCase{"alt_letter_dropped_whole", "\x1Bxq", {character('q')}},
        DecodeCase{"lone_escape", "\x1B", {character(27)}},
        DecodeCase{"escape_then_enter", "\x1B\r", {character(27), character(13)}},
        DecodeCase{"double_escape", "\x1B\x1B", {character(27), character(27)}},
        DecodeCase{"control_cancels_sequence", "\x1B[1\rz", {character(13), character('z')}},
        DecodeCase{"overlong_sequence_dropped", "\x1B[" + std::string(200, '1') + "~k", {character('k')}},
        DecodeCase{"paste", "\x1B[200~a\xC3\xA9\r\n\x1B[201~b", {pasted('a'), pasted(130), pasted(13), character('b')}},
        DecodeCase{"paste_drops_controls_and_keys",
                   "\x1B[200~\x0C\x08\x1B[Ax\tq\x1B[201~",
                   {pasted('x'), pasted(9), pasted('q')}},
        DecodeCase{"ctrl_l_is_a_key_outside_a_paste", "\x0C", {character(12)}}),
    [](const testing::TestParamInfo<DecodeCase>& info) { return std::string(info.param.name); });

TEST(KeyDecoder, LoneEscapeWaitsForItsTime) {
  const LocaleText text("UTF-8");
  KeyDecoder decoder(text);
  std::vector<Key> keys;
  decoder.feed("\x1B", 1000, keys);
  // The deadline is the feed time plus the timeout, here 1000 + loneEscapeMilliseconds.
  ASSERT_EQ(decoder.deadline(), 1000 + KeyDecoder::loneEscapeMilliseconds);
  decoder.expire(1000 + KeyDecoder::loneEscapeMilliseconds - 1, keys);
  EXPECT_TRUE(keys.empty());
  // Expiring at exactly the deadline emits the Escape, while one millisecond earlier emits
  // nothing. The deadline then clears to nullopt.
  decoder.expire(1000 + KeyDecoder::loneEscapeMilliseconds, keys);
  EXPECT_EQ(keys, std::vector<Key>{character(27)});
  EXPECT_EQ(decoder.deadline(), std::nullopt);
}

TEST(KeyDecoder, EscDelayGivesTheEscapeTimeout) {
  struct Case {
    const char* value;
    std::int64_t milliseconds;
  };
  // An unset, empty, negative, suffixed or space-prefixed value gives 300. Values are accepted as
  // given up to 60000, and anything larger, even beyond 64 bits, is held at 60000.
  for (const Case& c :
       {Case{nullptr, 300}, Case{"", 300}, Case{"25", 25}, Case{"0", 0}, Case{"1000", 1000}, Case{"60000", 60000},
        Case{"99999999999999999999", 60000}, Case{"-5", 300}, Case{"10ms", 300}, Case{" 10", 300}}) {
    EXPECT_EQ(KeyDecoder::escapeDelayOf(c.value), c.milliseconds) << (c.value == nullptr ? "(unset)" : c.value);
  }
  // Escape, then '[' 40 ms later: with ESCDELAY=25 they are two keys; by default, a sequence.
  const LocaleText text("UTF-8");
  for (const std::int64_t delay : {std::int64_t{25}, KeyDecoder::loneEscapeMilliseconds}) {
    KeyDecoder decoder(text, delay);
    std::vector<Key> keys;
    decoder.feed("\x1B", 0, keys);
    EXPECT_EQ(decoder.deadline(), delay);
    // With delay 25, expiring at 40 passes the deadline, so the Escape leaves alone and "[Ab"
    // becomes three characters. With the default timeout, 40 is still inside it, and ESC [ A
    // becomes the up key.
    decoder.expire(40, keys);
    decoder.feed("[Ab", 40, keys);
    if (delay == 25) EXPECT_EQ(keys, (std::vector<Key>{character(27), character('['), character('A'), character('b')}));
    else EXPECT_EQ(keys, (std::vector<Key>{special(scan::up), character('b')}));
  }
}

// The window pastes by the terminal's rule: the same text gives the same keys both ways.
TEST(KeyDecoder, APasteGivesTheKeysOfEveryOtherPaste) {
  const LocaleText text("UTF-8");
  // Covers CR LF mixes, tabs, accented and box characters, control characters, characters with no
  // CP437 code, and C1 controls. Each text must give identical keys from both paths.
  for (const std::string& pastedText : std::vector<std::string>{
           std::string("antenne_432MHz"), std::string("a\r\nb\nc\rd\r\r\n"), std::string("tab\there"),
           std::string("r\xC3\xA9gl\xC3\xA9 \xE2\x94\x80\xE2\x98\xBA \xC2\xB0"), std::string("ctl\x01\x08\x7F\x0C."),
           std::string("\xE2\x82\xAC euro \xF0\x9F\x93\xA1 dish"), std::string("c1\xC2\x85\xC2\x9C.")}) {
    const std::vector<Key> fromTerminal = decodeWhole(text, "\x1B[200~" + pastedText + "\x1B[201~");
    EXPECT_EQ(platform::keysOfPastedUtf8(pastedText), fromTerminal) << testing::PrintToString(pastedText);
    // Every key from inside the paste brackets carries the pasted flag, even plain letters.
    EXPECT_TRUE(std::all_of(fromTerminal.begin(), fromTerminal.end(), [](const Key& key) { return key.pasted; }));
  }
  // CR LF and a lone LF each give one code 13, the tab is kept, é gives 130, and the trailing
  // Escape gives nothing.
  EXPECT_EQ(platform::keysOfPastedUtf8("a\r\nb\n\tc\xC3\xA9\x1B"),
            (std::vector<Key>{pasted('a'), pasted(13), pasted('b'), pasted(13), pasted(9), pasted('c'), pasted(130)}));
}

TEST(KeyDecoder, SequenceStartedIsReadWholeHoweverLate) {
  // Once ESC [ has arrived no timer applies: the rest may take seconds.
  const LocaleText text("UTF-8");
  KeyDecoder decoder(text);
  std::vector<Key> keys;
  decoder.feed("\x1B[", 0, keys);
  // Expiring at 5000 and then at 9000 emits nothing. The later '1' and '~' still complete the same
  // home key as in the xterm case.
  decoder.expire(5000, keys);
  decoder.feed("1", 5000, keys);
  decoder.expire(9000, keys);
  decoder.feed("~", 9000, keys);
  EXPECT_EQ(keys, std::vector<Key>{special(scan::home)});
}

TEST(KeyDecoder, Latin1BytesAndEightBitControls) {
  // In ISO-8859-1 each byte is one character. é gives 130 here as the two UTF-8 bytes did, so the
  // CP437 codes do not depend on the locale.
  const LocaleText text("ISO-8859-1");
  EXPECT_EQ(decodeWhole(text, "r\xE9gl\xE9\xC9\xE0\xF4\xE7"),
            (std::vector<Key>{character('r'), character(130), character('g'), character('l'), character(130),
                              character(144), character(133), character(147), character(135)}));
  // 0x9B is CSI in an 8-bit charset; other C1 controls and characters with no CP437 code
  // (the currency sign) are dropped.
  EXPECT_EQ(decodeWhole(text,
                        "\x9B"
                        "A\x85\xA4z"),
            (std::vector<Key>{special(scan::up), character('z')}));
}

}  // namespace
