// A compiled gettext catalog (the .mo form msgfmt writes): the translation of a message looked up
// by its source text, both in UTF-8.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace text {

class MessageCatalog {
 public:
  // The catalog held in bytes (which must outlive it), or nothing when they are not a catalog.
  static std::optional<MessageCatalog> fromMo(std::string_view bytes);

  // The translation of a message, or nothing when the catalog has none (or an empty one).
  std::optional<std::string_view> translationOf(std::string_view source) const;

  std::uint32_t messageCount() const { return count_; }
  // The n-th message's source text and translation (the header is the one with an empty source).
  std::string_view sourceAt(std::uint32_t n) const;
  std::string_view translationAt(std::uint32_t n) const;

 private:
  MessageCatalog(std::string_view bytes, bool swapped, std::uint32_t count, std::uint32_t sources,
                 std::uint32_t translations)
      : bytes_(bytes), swapped_(swapped), count_(count), sources_(sources), translations_(translations) {}
  std::uint32_t wordAt(std::uint32_t offset) const;
  std::string_view stringAt(std::uint32_t table, std::uint32_t n) const;

  std::string_view bytes_;
  bool swapped_;
  std::uint32_t count_;
  std::uint32_t sources_;
  std::uint32_t translations_;
};

}  // namespace text
