// The language of the command line's messages, chosen from the environment as gettext chooses
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), and on Windows from the user's interface language when
// none of them is set.
#pragma once

#include <string>

namespace platform {

std::string messageLanguage();

}  // namespace platform
