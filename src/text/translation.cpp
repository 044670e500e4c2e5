/*
 * Chooses the program's message language and translates its French CP437 texts through the
 * embedded catalogs. chooseLanguage picks a language code from the locale settings, useLanguage
 * loads that language's catalog into one process-wide state, and translated then reads that state
 * for every message it is given. French is the default and needs no catalog: with none loaded,
 * every text comes back unchanged.
 */
#include "text/translation.h"

#include <optional>
#include <vector>

#include "text/embedded_catalogs.h"
#include "text/message_catalog.h"

namespace text {

namespace {

struct LanguageInUse {
  std::string_view language = "fr";
  std::optional<MessageCatalog> catalog;
};

LanguageInUse& inUse() {
  static LanguageInUse state;
  return state;
}

bool isCLocale(std::string_view locale) {
  // "C", "POSIX", "C.UTF-8" and "C@" followed by a modifier all count as the C locale.
  return locale == "C" || locale == "POSIX" || locale.starts_with("C.") || locale.starts_with("C@");
}

// "en_US.UTF-8@euro" → "en_US", then "en": the first that is French or has a catalog.
std::optional<std::string> languageOfLocale(std::string_view locale, std::span<const std::string_view> available) {
  // Windows names its languages "en-US".
  std::string name(locale.substr(0, locale.find_first_of(".@")));
  for (char& c : name)
    if (c == '-') c = '_';
  std::vector<std::string> candidates{name};
  if (const auto underscore = name.find('_'); underscore != std::string::npos)
    candidates.push_back(name.substr(0, underscore));
  for (const std::string& candidate : candidates) {
    // "fr" is accepted without a catalog; "fr_CA" matches through its second candidate, "fr".
    if (candidate == "fr") return std::string("fr");
    for (const std::string_view language : available)
      if (candidate == language) return std::string(language);
  }
  return std::nullopt;
}

}  // namespace

std::string translated(std::string_view cp437French) {
  const LanguageInUse& state = inUse();
  if (!state.catalog) return std::string(cp437French);
  // Catalog keys are UTF-8, so the CP437 source is converted for the lookup, and the translation
  // is converted back with any characters that have no CP437 code dropped.
  const auto translation = state.catalog->translationOf(cp437::textToUtf8(cp437French));
  if (!translation) return std::string(cp437French);
  return cp437::textFromUtf8(*translation);
}

std::string filledMessage(std::string_view pattern, std::initializer_list<std::string_view> values) {
  return filledMessage(pattern, std::span<const std::string_view>(values.begin(), values.size()));
}

std::string filledMessage(std::string_view pattern, std::span<const std::string_view> values) {
  std::string out;
  std::size_t next = 0;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    // A doubled "{{" or "}}" gives one literal brace.
    if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
      out += c;
      ++i;
      continue;
    }
    if (c == '{') {
      const std::size_t close = pattern.find('}', i);
      if (close != std::string_view::npos) {
        const std::string_view inside = pattern.substr(i + 1, close - i - 1);
        std::size_t index = next;
        bool numbered = !inside.empty();
        for (const char digit : inside) numbered = numbered && digit >= '0' && digit <= '9';
        // A numbered field takes that value and leaves the running counter alone, so "{1} {}" with
        // "a" and "b" gives "b a".
        if (numbered) index = std::stoul(std::string(inside));
        else if (inside.empty()) ++next;
        if (inside.empty() || numbered) {
          // An index past the values prints nothing but still uses up the field; "{x}", or a "{"
          // with no closing brace, falls through and is copied as text.
          if (index < values.size()) out += values[index];
          i = close;
          continue;
        }
      }
    }
    out += c;
  }
  return out;
}

std::span<const std::string_view> catalogLanguages() {
  // Built once, on the first call; the views point into the embedded catalog records.
  static const std::vector<std::string_view> languages = [] {
    std::vector<std::string_view> found;
    for (const EmbeddedCatalog& catalog : embeddedCatalogs()) found.push_back(catalog.language);
    return found;
  }();
  return languages;
}

void useLanguage(std::string_view language) {
  LanguageInUse& state = inUse();
  // The state goes back to French with no catalog first, so an unknown language, or bytes that
  // fromMo rejects, leave French in use.
  state = LanguageInUse{};
  for (const EmbeddedCatalog& catalog : embeddedCatalogs())
    if (catalog.language == language) {
      state.catalog = MessageCatalog::fromMo(catalog.moBytes);
      if (state.catalog) state.language = catalog.language;
    }
}

std::string_view languageInUse() { return inUse().language; }

std::string chooseLanguage(const LanguageSettings& settings, std::span<const std::string_view> available) {
  std::string_view locale = settings.lcAll;
  if (locale.empty()) locale = settings.lcMessages;
  if (locale.empty()) locale = settings.lang;
  if (locale.empty()) locale = settings.systemLanguage;
  // lcAll wins over lcMessages, then lang, then systemLanguage; an empty or C locale means French
  // even when the language list is set.
  if (locale.empty() || isCLocale(locale)) return "fr";
  std::string_view list = settings.language;
  // The colon-separated list is tried entry by entry before the locale itself: with locale
  // "de_DE.UTF-8", list "es:en" and only "en" available, "es" fails and "en" is returned.
  while (!list.empty()) {
    const std::size_t colon = list.find(':');
    const std::string_view entry = list.substr(0, colon);
    if (!entry.empty())
      if (auto language = languageOfLocale(entry, available)) return *language;
    list = colon == std::string_view::npos ? std::string_view{} : list.substr(colon + 1);
  }
  if (auto language = languageOfLocale(locale, available)) return *language;
  return "fr";
}

}  // namespace text
