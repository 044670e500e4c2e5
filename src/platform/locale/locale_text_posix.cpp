#include "platform/locale/locale_text.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>

#include "text/cp437.h"

namespace platform {

namespace {

// ASCII stand-ins for CP437 0-31 and 128-255 (127, the house, stands as '^').
constexpr std::string_view lowStandIns = " oo++++*#ooo+dd*><|!PS-|^v><L-^v";
// Four rows of 32 characters, indexed by byte - 128.
constexpr std::string_view highStandIns =
    "CueaaaaceeeiiiAAEaAooouuyOUcLYPf"   // 128-159
    "aiounNao?--//!<>###|++++++|+++++"   // 160-191
    "++++-++++++++=+++++++++++++#####"   // 192-223
    "aBGpSsutFOOd8fen=+><()/~o..vn2# ";  // 224-255

// VT100 line-drawing characters for CP437 176-223 (0: none); double lines become single.
constexpr char lineDrawingFrom176[] =
    "haaxuuukkuxkjjjk"   // 176-191: ░▒▓│┤╡╢╖╕╣║╗╝╜╛┐
    "mvwtqnttmlvwtqnv"   // 192-207: └┴┬├─┼╞╟╚╔╩╦╠═╬╧
    "vwwmmllnnjl0    ";  // 208-223: ╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀

// Bytes 176-223 come from the table, where a space means none. The rest come from the switch, and
// any byte not listed has no line-drawing form.
char lineDrawingOf(std::uint8_t byte) {
  if (byte >= 176 && byte < 224) {
    const char character = lineDrawingFrom176[byte - 176];
    return character == ' ' ? 0 : character;
  }
  switch (byte) {
    case 4: return '`';    // diamond
    case 24: return '-';   // arrow up
    case 25: return '.';   // arrow down
    case 26: return '+';   // arrow right
    case 27: return ',';   // arrow left
    case 227: return '{';  // pi
    case 242: return 'z';  // greater or equal
    case 243: return 'y';  // less or equal
    case 248: return 'f';  // degree
    case 241: return 'g';  // plus or minus
    case 249:
    case 250: return '~';  // bullet
    case 254: return '0';  // block
    default: return 0;
  }
}

// Bytes below 32 come from lowStandIns, 127 is handled on its own, the rest of ASCII stands for
// itself, and 128-255 come from highStandIns.
char asciiStandInOf(std::uint8_t byte) {
  if (byte < 32) return lowStandIns[byte];
  if (byte == 127) return '^';
  if (byte < 128) return static_cast<char>(byte);
  return highStandIns[byte - 128u];
}

// Hyphens and underscores are dropped and case is ignored, so "UTF-8", "utf_8" and "UTF8" all
// count as UTF-8.
bool isUtf8Name(std::string_view codeset) {
  std::string lower;
  for (char c : codeset)
    if (c != '-' && c != '_') lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  return lower == "utf8";
}

iconv_t handleOf(void* handle) { return static_cast<iconv_t>(handle); }
constexpr void* noHandle = nullptr;

void* openConverter(const std::string& to, const std::string& from) {
  const iconv_t handle = iconv_open(to.c_str(), from.c_str());
  // iconv_open reports failure as (iconv_t)-1, which is turned into a null handle so callers only
  // have to test against noHandle.
  return handle == reinterpret_cast<iconv_t>(-1) ? noHandle : static_cast<void*>(handle);
}

// Expects at least one byte; decodeCharacter returns before calling this on empty input. Example:
// E2 82 AC starts as 0x2, becomes (0x2 << 6) | 0x02 = 0x82, then (0x82 << 6) | 0x2C = 0x20AC,
// using 3 bytes.
LocaleText::Decoded decodeUtf8(std::string_view bytes) {
  const auto lead = static_cast<unsigned char>(bytes[0]);
  if (lead < 0x80) return {lead, 1};
  int extra = 0;
  char32_t codePoint = 0;
  char32_t smallest = 0;
  // Leads C0, C1 and F5-FF cannot start a character and fall through to the invalid case that
  // consumes one byte.
  if (lead >= 0xC2 && lead <= 0xDF) {
    extra = 1;
    codePoint = lead & 0x1Fu;
    smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    codePoint = lead & 0x0Fu;
    smallest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    extra = 3;
    codePoint = lead & 0x07u;
    smallest = 0x10000;
  } else return {std::nullopt, 1};
  for (int i = 1; i <= extra; ++i) {
    // A sequence cut short by the end of the input uses 0 bytes, meaning the caller should wait
    // for more.
    if (static_cast<std::size_t>(i) >= bytes.size()) return {std::nullopt, 0};
    const auto next = static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)]);
    // Only the bytes before the bad continuation byte are consumed, so that byte is read again as
    // the lead of the next character.
    if ((next & 0xC0) != 0x80) return {std::nullopt, static_cast<std::size_t>(i)};
    codePoint = (codePoint << 6) | (next & 0x3Fu);
  }
  const auto used = static_cast<std::size_t>(extra + 1);
  // Overlong forms, values above U+10FFFF and surrogates are refused, but the whole sequence is
  // still consumed.
  if (codePoint < smallest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
    return {std::nullopt, used};
  return {codePoint, used};
}

// The charset part of a locale name ("fr_FR.UTF-8@euro" -> "UTF-8").
std::string_view charsetOfLocaleName(std::string_view name) {
  const auto dot = name.find('.');
  // A name with no dot, such as "C", has no charset and gives an empty view.
  if (dot == std::string_view::npos) return {};
  const std::string_view charset = name.substr(dot + 1);
  return charset.substr(0, charset.find('@'));
}

// The locale the user names for characters, as setlocale reads the environment.
const char* userLocaleName() {
  // The first variable set to a non-empty value wins, in the same order of precedence that
  // setlocale uses.
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* name = std::getenv(variable);
    if (name != nullptr && *name != 0) return name;
  }
  return nullptr;
}

// A locale that is not installed but names UTF-8 stands as C.UTF-8; any other, as plain ASCII.
bool missingLocaleIsUtf8() {
  const char* name = userLocaleName();
  return name != nullptr && isUtf8Name(charsetOfLocaleName(name));
}

}  // namespace

std::string userCharset() {
  // newlocale with "" reads the environment and fails when the named locale is not installed. That
  // failure is the case the fallback below handles.
  if (const locale_t user = newlocale(LC_ALL_MASK, "", locale_t{}); user != locale_t{}) {
    const char* codeset = nl_langinfo_l(CODESET, user);
    // A locale whose codeset is not available is taken as plain ASCII.
    std::string charset = codeset != nullptr && *codeset != 0 ? codeset : "ANSI_X3.4-1968";
    freelocale(user);
    return charset;
  }
  return missingLocaleIsUtf8() ? "UTF-8" : "ANSI_X3.4-1968";
}

void takeUserLocale() {
  // If the user's locale cannot be set, the program falls back to C, and only character handling
  // is raised to C.UTF-8 when the locale's name asks for UTF-8.
  if (std::setlocale(LC_ALL, "") == nullptr) {
    std::setlocale(LC_ALL, "C");
    if (missingLocaleIsUtf8()) std::setlocale(LC_CTYPE, "C.UTF-8");
  }
  // Numbers are always written and read with a decimal point, whatever the user's locale.
  std::setlocale(LC_NUMERIC, "C");
}

std::unique_ptr<LocaleText> userLocaleText() { return std::make_unique<LocaleText>(userCharset()); }

LocaleText::LocaleText(std::string_view codeset) : utf8_(isUtf8Name(codeset)) {
  // A charset iconv does not know leaves both handles null. In that case only ASCII encodes and
  // decodes, which is what makes it plain ASCII.
  if (!utf8_) {
    const std::string name(codeset);
    toCharset_ = openConverter(name, "UTF-32LE");
    fromCharset_ = openConverter("UTF-32LE", name);
  }
  for (int byte = 0; byte < 256; ++byte) {
    const auto cp437Byte = static_cast<std::uint8_t>(byte);
    Glyph& glyph = glyphs_[byte];
    const char32_t codePoint = cp437::unicodeOf[cp437Byte];
    glyph.ascii = asciiStandInOf(cp437Byte);
    glyph.lineDrawing = lineDrawingOf(cp437Byte);
    // unicode stays 0 when the charset cannot spell the character, and control-range code points
    // are refused by encodes().
    if (utf8_ || encodes(codePoint)) glyph.unicode = codePoint;
  }
}

LocaleText::~LocaleText() {
  if (toCharset_ != noHandle) iconv_close(handleOf(toCharset_));
  if (fromCharset_ != noHandle) iconv_close(handleOf(fromCharset_));
}

std::optional<std::string> LocaleText::encodeCodePoint(char32_t codePoint) const {
  if (utf8_) {
    std::string out;
    cp437::appendUtf8(out, codePoint);
    return out;
  }
  // ASCII is assumed identical in every charset and skips iconv, so it still works when no
  // converter could be opened.
  if (codePoint < 0x80) return std::string(1, static_cast<char>(codePoint));
  if (toCharset_ == noHandle) return std::nullopt;
  // The code point is laid out as the four little-endian bytes of UTF-32LE, the converter's input
  // encoding.
  const char in[4] = {static_cast<char>(codePoint & 0xFF), static_cast<char>((codePoint >> 8) & 0xFF),
                      static_cast<char>((codePoint >> 16) & 0xFF), static_cast<char>(codePoint >> 24)};
  char out[16];
  char* inPointer = const_cast<char*>(in);
  std::size_t inLeft = sizeof in;
  char* outPointer = out;
  std::size_t outLeft = sizeof out;
  const iconv_t handle = handleOf(toCharset_);
  // The handle is reset first because it is shared across calls and an earlier failed conversion
  // may have left it in a shift state.
  iconv(handle, nullptr, nullptr, nullptr, nullptr);
  if (iconv(handle, &inPointer, &inLeft, &outPointer, &outLeft) == static_cast<std::size_t>(-1)) return std::nullopt;
  // Flushes a stateful charset back to its initial shift state.
  if (iconv(handle, nullptr, nullptr, &outPointer, &outLeft) == static_cast<std::size_t>(-1)) return std::nullopt;
  return std::string(out, static_cast<std::size_t>(outPointer - out));
}

bool LocaleText::encodes(char32_t codePoint) const {
  if (codePoint < 0x20 || codePoint == 0x7F) return false;  // shown as glyphs, never as controls
  return encodeCodePoint(codePoint).has_value();
}

// High bytes go through their Unicode form. A single unencodable character makes the whole result
// empty, not partial.
std::optional<std::string> LocaleText::encode(std::string_view cp437Text) const {
  std::string out;
  for (char c : cp437Text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      out.push_back(c);
      continue;
    }
    const auto encoded = encodeCodePoint(cp437::unicodeOf[byte]);
    if (!encoded) return std::nullopt;
    out += *encoded;
  }
  return out;
}

std::string LocaleText::messageText(std::string_view utf8) const {
  if (utf8_) return std::string(utf8);
  std::string out;
  for (std::size_t pos = 0; pos < utf8.size();) {
    const char32_t codePoint = cp437::decodeUtf8(utf8, pos);
    if (const auto encoded = encodeCodePoint(codePoint)) {
      out += *encoded;
    } else {
      const auto byte = cp437::byteOf(codePoint);
      out.push_back(byte ? glyphs_[*byte].ascii : '?');
    }
  }
  return out;
}

std::string LocaleText::utf8Of(std::string_view typed) const {
  std::string out;
  for (std::size_t pos = 0; pos < typed.size();) {
    const Decoded decoded = decodeCharacter(typed.substr(pos));
    cp437::appendUtf8(out, decoded.character.value_or(U'\uFFFD'));
    // A used count of 0 means an incomplete character at the end of the text: the rest of the text
    // is consumed and gives a single U+FFFD.
    pos += decoded.used == 0 ? typed.size() - pos : decoded.used;
  }
  return out;
}

LocaleText::Decoded LocaleText::decodeCharacter(std::string_view bytes) const {
  if (bytes.empty()) return {std::nullopt, 0};
  if (utf8_) return decodeUtf8(bytes);
  const auto lead = static_cast<unsigned char>(bytes[0]);
  if (lead < 0x80) return {lead, 1};
  if (fromCharset_ == noHandle) return {std::nullopt, 1};
  char out[4];
  char* inPointer = const_cast<char*>(bytes.data());
  // At most 16 bytes are offered, enough for any single character. Because the output holds only
  // one UTF-32 unit, iconv stops after the first character.
  std::size_t inLeft = std::min<std::size_t>(bytes.size(), 16);
  const std::size_t given = inLeft;
  char* outPointer = out;
  std::size_t outLeft = sizeof out;  // room for one character only
  const iconv_t handle = handleOf(fromCharset_);
  iconv(handle, nullptr, nullptr, nullptr, nullptr);
  const std::size_t result = iconv(handle, &inPointer, &inLeft, &outPointer, &outLeft);
  const int error = result == static_cast<std::size_t>(-1) ? errno : 0;
  const std::size_t used = given - inLeft;
  // A full 4-byte output means exactly one character was converted, whatever error iconv reported
  // for the bytes after it.
  if (outPointer - out == 4) {
    const auto b = [&](int i) { return static_cast<char32_t>(static_cast<unsigned char>(out[i])); };
    return {b(0) | b(1) << 8 | b(2) << 16 | b(3) << 24, used};
  }
  // EINVAL means the input ended mid-character. That is only trusted when fewer than 16 bytes were
  // offered; with the full 16 the sequence counts as invalid.
  if (error == EINVAL && given < 16) return {std::nullopt, 0};  // an incomplete character
  // At least one byte is always consumed, so a caller looping over the text always makes progress.
  return {std::nullopt, std::max<std::size_t>(used, 1)};
}

}  // namespace platform
