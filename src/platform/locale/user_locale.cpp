#include "platform/locale/user_locale.h"

#include <clocale>
#include <cstdio>
#include <memory>

#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
#include "platform/locale/locale_text.h"
#define YAGOPLAN_LOCALE_CHARSETS 1
#endif

namespace platform {

namespace {

#ifdef YAGOPLAN_LOCALE_CHARSETS
const LocaleText& localeText() {
  static const std::unique_ptr<LocaleText> text = userLocaleText();
  return *text;
}
#endif

}  // namespace

void useUserLocale() {
#ifdef YAGOPLAN_LOCALE_CHARSETS
  takeUserLocale();
#endif
}

void useProgramLocale() { std::setlocale(LC_ALL, "C"); }

std::string utf8FromLocale(std::string_view typed) {
#ifdef YAGOPLAN_LOCALE_CHARSETS
  // Plain ASCII locales (C, POSIX) often stand in a UTF-8 terminal: bytes above ASCII are read
  // as UTF-8 there.
  if (userCharset() == "ANSI_X3.4-1968") return LocaleText("UTF-8").utf8Of(typed);
  return localeText().utf8Of(typed);
#else
  return std::string(typed);
#endif
}

std::string localeTextOf(std::string_view utf8) {
#ifdef YAGOPLAN_LOCALE_CHARSETS
  return localeText().messageText(utf8);
#else
  return std::string(utf8);
#endif
}

void printErrorMessage(std::string_view utf8) {
  const std::string line = localeTextOf("yagoplan : " + std::string(utf8) + "\n");
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

}  // namespace platform
