/*
 * Reads a compiled gettext catalog in place. fromMo checks the header and every string descriptor
 * once, and later lookups read words and strings straight from the held bytes with no further
 * bounds checks. Words are read little-endian and are byte-swapped when the magic word shows the
 * other byte order. translationOf finds a message by binary search over the sorted source table.
 */
#include "text/message_catalog.h"

namespace text {

namespace {

constexpr std::uint32_t magic = 0x950412de;
constexpr std::uint32_t swappedMagic = 0xde120495;

std::uint32_t littleEndianAt(std::string_view bytes, std::uint32_t offset) {
  std::uint32_t word = 0;
  // Builds the word from the highest byte down, so the bytes 01 02 03 04 give 0x04030201.
  for (int i = 3; i >= 0; --i) word = (word << 8) | static_cast<unsigned char>(bytes[offset + i]);
  return word;
}

std::uint32_t byteSwapped(std::uint32_t word) {
  return (word >> 24) | ((word >> 8) & 0xff00) | ((word << 8) & 0xff0000) | (word << 24);
}

}  // namespace

std::optional<MessageCatalog> MessageCatalog::fromMo(std::string_view bytes) {
  // The header words read are the magic at offset 0, the count at 8 and the two table offsets at
  // 12 and 16, so 20 bytes are the minimum.
  if (bytes.size() < 20) return std::nullopt;
  const std::uint32_t first = littleEndianAt(bytes, 0);
  if (first != magic && first != swappedMagic) return std::nullopt;
  const bool swapped = first == swappedMagic;
  auto word = [&](std::uint32_t offset) {
    const std::uint32_t w = littleEndianAt(bytes, offset);
    return swapped ? byteSwapped(w) : w;
  };
  const std::uint32_t count = word(8);
  const std::uint32_t sources = word(12);
  const std::uint32_t translations = word(16);
  // Every descriptor, and every string it points to with its terminating zero, lies in the bytes.
  const std::uint64_t size = bytes.size();
  for (const std::uint32_t table : {sources, translations}) {
    // Each descriptor is 8 bytes, a length and then an offset; the 64-bit sums keep large values
    // from wrapping past the check.
    if (table + std::uint64_t(count) * 8 > size) return std::nullopt;
    for (std::uint32_t n = 0; n < count; ++n) {
      const std::uint64_t length = word(table + n * 8);
      const std::uint64_t offset = word(table + n * 8 + 4);
      // The +1 covers the zero byte that follows each string.
      if (offset + length + 1 > size) return std::nullopt;
    }
  }
  return MessageCatalog(bytes, swapped, count, sources, translations);
}

std::uint32_t MessageCatalog::wordAt(std::uint32_t offset) const {
  const std::uint32_t w = littleEndianAt(bytes_, offset);
  return swapped_ ? byteSwapped(w) : w;
}

std::string_view MessageCatalog::stringAt(std::uint32_t table, std::uint32_t n) const {
  return bytes_.substr(wordAt(table + n * 8 + 4), wordAt(table + n * 8));
}

std::string_view MessageCatalog::sourceAt(std::uint32_t n) const { return stringAt(sources_, n); }
std::string_view MessageCatalog::translationAt(std::uint32_t n) const { return stringAt(translations_, n); }

std::optional<std::string_view> MessageCatalog::translationOf(std::string_view source) const {
  // msgfmt sorts the sources by their bytes.
  std::uint32_t low = 0;
  std::uint32_t high = count_;
  while (low < high) {
    const std::uint32_t middle = low + (high - low) / 2;
    const std::string_view candidate = sourceAt(middle);
    if (candidate == source) {
      const std::string_view translation = translationAt(middle);
      // An empty translation marks an untranslated message and is reported as none, so the caller
      // keeps its source text.
      if (translation.empty()) return std::nullopt;
      return translation;
    }
    // string_view compares characters as unsigned bytes, which matches the byte order of the
    // sorted sources.
    if (candidate < source) low = middle + 1;
    else high = middle;
  }
  return std::nullopt;
}

}  // namespace text
