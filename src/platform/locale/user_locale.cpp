/*
 * Sets the C locale for the interactive program and writes error lines to standard error in the
 * locale's charset.
 */
#include "platform/locale/user_locale.h"

#include <clocale>
#include <cstdio>
#include <string>

#include "text/cp437.h"
#include "text/translation.h"

using namespace cp437::literals;

namespace platform {

void useProgramLocale() { std::setlocale(LC_ALL, "C"); }

void printErrorMessage(std::string_view utf8) {
  // The catalog's pattern is CP437 text, so it is turned into UTF-8 before the message is filled
  // in and converted for the locale.
  const std::string line = localeTextOf(text::filledMessage(cp437::textToUtf8(_("yagoplan : {}\n")), {utf8}));
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

}  // namespace platform
