/*
 * Gathers the gettext-style language variables and, on Windows only, the user's locale name, and
 * passes them all to text::chooseLanguage together with the languages the catalog has.
 */
#include "platform/locale/message_language.h"

#include <cstdlib>
#include <string_view>

#include "text/translation.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace platform {

namespace {

std::string_view environment(const char* name) {
  const char* value = std::getenv(name);
  // An unset variable gives an empty view, the same as an empty value.
  return value ? std::string_view(value) : std::string_view{};
}

// "en-US": the user's interface language on Windows; nothing elsewhere.
std::string systemLanguage() {
#ifdef _WIN32
  wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
  if (GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH) > 0) {
    std::string ascii;
    // Locale names are ASCII; any other wide character becomes '?' instead of being cut to one
    // byte.
    for (const wchar_t* c = name; *c; ++c) ascii += *c < 128 ? static_cast<char>(*c) : '?';
    return ascii;
  }
#endif
  return {};
}

}  // namespace

std::string messageLanguage() {
  const std::string system = systemLanguage();
  // The fields are given in gettext's precedence order, with the system language last.
  const text::LanguageSettings settings{environment("LANGUAGE"), environment("LC_ALL"), environment("LC_MESSAGES"),
                                        environment("LANG"), system};
  return text::chooseLanguage(settings, text::catalogLanguages());
}

}  // namespace platform
