// Any byte stream, cut into reads at any points and at any pace, gives only valid keys; the
// keys do not depend on where the reads were cut; and a stream of escape sequences built
// from the same bytes gives no character at all.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/locale/locale_text.h"
#include "platform/terminal/key_decoder.h"

namespace {

using platform::Key;
using platform::KeyDecoder;

bool isValid(const Key& key) {
  if (key.isCharacter()) return key.scanCode == 0;
  if (key.pasted) return false;
  namespace scan = platform::scan;
  switch (key.scanCode) {
    case scan::f1:
    case scan::f2:
    case scan::f3:
    case scan::f4:
    case scan::f5:
    case scan::f6:
    case scan::f7:
    case scan::f8:
    case scan::f9:
    case scan::f10:
    case scan::f11:
    case scan::f12:
    case scan::home:
    case scan::up:
    case scan::pageUp:
    case scan::left:
    case scan::right:
    case scan::end:
    case scan::down:
    case scan::pageDown:
    case scan::insert:
    case scan::del: return true;
    default: return false;
  }
}

std::vector<Key> decode(const platform::LocaleText& text, const std::string& bytes,
                        const std::vector<std::size_t>& cuts) {
  KeyDecoder decoder(text);
  std::vector<Key> keys;
  std::size_t start = 0;
  std::int64_t now = 0;
  for (std::size_t cut : cuts) {
    if (cut <= start || cut > bytes.size()) continue;
    decoder.feed(std::string_view(bytes).substr(start, cut - start), now, keys);
    now += 1;  // reads close together: no Escape times out between them
    start = cut;
  }
  decoder.feed(std::string_view(bytes).substr(start), now, keys);
  decoder.expire(now + KeyDecoder::loneEscapeMilliseconds, keys);
  return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const platform::LocaleText utf8("UTF-8");
  static const platform::LocaleText latin1("ISO-8859-1");
  if (size < 2) return 0;
  const platform::LocaleText& text = (data[0] & 1) != 0 ? latin1 : utf8;
  const std::size_t step = 1 + data[1] % 7;
  const std::string bytes(reinterpret_cast<const char*>(data + 2), size - 2);

  std::vector<std::size_t> cuts;
  for (std::size_t at = step; at < bytes.size(); at += step + (static_cast<unsigned char>(bytes[at]) % 5))
    cuts.push_back(at);
  const std::vector<Key> whole = decode(text, bytes, {});
  for (const Key& key : whole)
    if (!isValid(key)) std::abort();
  if (decode(text, bytes, cuts) != whole) std::abort();

  // The bytes as the parameters of CSI and SS3 sequences, each closed by a final byte.
  std::string sequences;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (i % 8 == 0) sequences += (byte & 1) != 0 ? "\x1B[" : "\x1BO";
    sequences.push_back(static_cast<char>(0x20 + byte % 0x20));
    if (i % 8 == 7 || i + 1 == bytes.size()) sequences.push_back(static_cast<char>(0x40 + byte % 0x3F));
  }
  for (const Key& key : decode(text, sequences, cuts))
    if (key.isCharacter() && !(key.code == 13 || (key.code >= '*' && key.code <= '9') || key.code == '=')) std::abort();
  return 0;
}
