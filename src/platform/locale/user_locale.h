// The program's messages in the user's locale (see locale_text.h for the locale itself):
// arguments read in its charset, messages written in it.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The user's locale for the command line (the system's reasons in its language, numbers kept with
// their point), and back to the C locale the interactive program starts from.
void useUserLocale();
void useProgramLocale();

// Bytes typed in the locale's charset (a command-line argument) as UTF-8.
std::string utf8FromLocale(std::string_view typed);

// A UTF-8 message in the locale's charset: a character it cannot spell becomes an ASCII stand-in.
std::string localeTextOf(std::string_view utf8);

// "yagoplan : ", the message and a line end on standard error, in the locale's charset.
void printErrorMessage(std::string_view utf8);

}  // namespace platform
