// Where the system has no locale charsets to convert through (Windows, the browser): messages
// and arguments are UTF-8 as they are.
#include "platform/locale/user_locale.h"

namespace platform {

void useUserLocale() {}

std::string utf8FromLocale(std::string_view typed) { return std::string(typed); }

std::string localeTextOf(std::string_view utf8) { return std::string(utf8); }

}  // namespace platform
