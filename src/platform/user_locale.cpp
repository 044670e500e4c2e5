/*
 * Sets the C library's locale from the environment once at start, then converts text between that
 * locale's charset and UTF-8. Where nl_langinfo exists, a LocaleText built from the codeset does
 * both directions; elsewhere bytes pass through unchanged. localeText captures CODESET on its
 * first call and keeps it, so setUpUserLocale has to run before any conversion.
 */
#include "platform/user_locale.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
#include <langinfo.h>

#include "platform/locale_text.h"
#define YAGOPLAN_LOCALE_CHARSETS 1
#endif

namespace platform {

namespace {

// "utf8" for "fr_FR.UTF-8", "iso88591" for "fr_FR.ISO-8859-1@euro": the charset a name gives.
std::string charsetOfLocaleName(const char* name) {
  std::string charset;
  const char* dot = name == nullptr ? nullptr : std::strchr(name, '.');
  // No name, or a name without a dot, gives an empty charset, so setUpUserLocale then stays in
  // plain C.
  if (dot == nullptr) return charset;
  for (const char* c = dot + 1; *c != 0 && *c != '@'; ++c)
    if (*c != '-' && *c != '_') charset.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(*c))));
  return charset;
}

#ifdef YAGOPLAN_LOCALE_CHARSETS
const LocaleText& localeText() {
  static const LocaleText text(nl_langinfo(CODESET));
  return text;
}
#endif

}  // namespace

void setUpUserLocale() {
  // A locale named in the environment but not installed makes this fail; the variables are then
  // read in POSIX precedence (LC_ALL, LC_CTYPE, LANG), empty ones skipped, only to keep UTF-8
  // character handling through C.UTF-8.
  if (std::setlocale(LC_ALL, "") == nullptr) {
    const char* name = std::getenv("LC_ALL");
    if (name == nullptr || *name == 0) name = std::getenv("LC_CTYPE");
    if (name == nullptr || *name == 0) name = std::getenv("LANG");
    std::setlocale(LC_ALL, "C");
    if (charsetOfLocaleName(name) == "utf8") std::setlocale(LC_CTYPE, "C.UTF-8");
  }
  // Set last so that it overrides whatever the calls above chose for numbers.
  std::setlocale(LC_NUMERIC, "C");
}

std::string utf8FromLocale(std::string_view typed) {
#ifdef YAGOPLAN_LOCALE_CHARSETS
  // Plain ASCII locales (C, POSIX) often stand in a UTF-8 terminal: bytes above ASCII are read
  // as UTF-8 there.
  if (std::strcmp(nl_langinfo(CODESET), "ANSI_X3.4-1968") == 0) return LocaleText("UTF-8").utf8Of(typed);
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
  // The prefix and line end are converted together with the message, so the whole line is written
  // in one charset.
  const std::string line = localeTextOf("yagoplan : " + std::string(utf8) + "\n");
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

}  // namespace platform
