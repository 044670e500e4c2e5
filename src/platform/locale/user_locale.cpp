#include "platform/locale/user_locale.h"

#include <clocale>
#include <cstdio>
#include <string>

namespace platform {

void useProgramLocale() { std::setlocale(LC_ALL, "C"); }

void printErrorMessage(std::string_view utf8) {
  const std::string line = localeTextOf("yagoplan : " + std::string(utf8) + "\n");
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

}  // namespace platform
