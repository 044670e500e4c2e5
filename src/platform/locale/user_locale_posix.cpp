#include "platform/locale/user_locale.h"

#include <memory>

#include "platform/locale/locale_text.h"

namespace platform {

namespace {

const LocaleText& localeText() {
  static const std::unique_ptr<LocaleText> text = userLocaleText();
  return *text;
}

}  // namespace

void useUserLocale() { takeUserLocale(); }

std::string utf8FromLocale(std::string_view typed) {
  // Plain ASCII locales (C, POSIX) often stand in a UTF-8 terminal: bytes above ASCII are read
  // as UTF-8 there.
  if (userCharset() == "ANSI_X3.4-1968") return LocaleText("UTF-8").utf8Of(typed);
  return localeText().utf8Of(typed);
}

std::string localeTextOf(std::string_view utf8) { return localeText().messageText(utf8); }

}  // namespace platform
