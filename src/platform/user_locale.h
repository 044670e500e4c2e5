// The user's locale for the program's messages: set up once at start, arguments read in its
// charset, messages written in it.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The locale of the environment (C.UTF-8 standing in for a missing UTF-8 locale); numbers are
// always written and read with a decimal point.
void setUpUserLocale();

// Bytes typed in the locale's charset (a command-line argument) as UTF-8.
std::string utf8FromLocale(std::string_view typed);

// A UTF-8 message in the locale's charset: a character it cannot spell becomes an ASCII stand-in.
std::string localeTextOf(std::string_view utf8);

// "yagoplan : ", the message and a line end on standard error, in the locale's charset.
void printErrorMessage(std::string_view utf8);

}  // namespace platform
