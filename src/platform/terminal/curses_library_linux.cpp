// ncursesw's functions, defined here with curses.h's own signatures, forward to the library
// loaded at run time; its variables are read where the library keeps them.
#ifndef NCURSES_NOMACROS
#define NCURSES_NOMACROS
#endif
#include <curses.h>

#include "platform/runtime/runtime_library.h"
#include "platform/terminal/curses_library.h"

namespace platform::curses {

namespace {

enum Symbol : std::size_t {
#define RUNTIME_FUNCTION(result, name, parameters, arguments) symbol_##name,
#define RUNTIME_VARIABLE(type, name) symbol_##name,
#include "platform/terminal/curses_functions.h"
#undef RUNTIME_VARIABLE
#undef RUNTIME_FUNCTION
  symbolCount
};

// libncursesw.so.6 brings libtinfo.so.6, where some of the symbols live.
RuntimeLibrary<symbolCount> library("libncursesw.so.6", {
#define RUNTIME_FUNCTION(result, name, parameters, arguments) #name,
#define RUNTIME_VARIABLE(type, name) #name,
#include "platform/terminal/curses_functions.h"
#undef RUNTIME_VARIABLE
#undef RUNTIME_FUNCTION
                                                        });

}  // namespace

bool load() { return library.load(); }

std::string loadFailure() { return library.failure(); }

#define RUNTIME_FUNCTION(result, name, parameters, arguments)
#define RUNTIME_VARIABLE(type, name) \
  type& name##Variable() { return *static_cast<type*>(library.address(symbol_##name)); }
#include "platform/terminal/curses_functions.h"
#undef RUNTIME_VARIABLE
#undef RUNTIME_FUNCTION

}  // namespace platform::curses

extern "C" {
#define RUNTIME_FUNCTION(result, name, parameters, arguments)                                                    \
  result name parameters {                                                                                       \
    return reinterpret_cast<decltype(&name)>(platform::curses::library.address(platform::curses::symbol_##name)) \
        arguments;                                                                                               \
  }
#define RUNTIME_VARIABLE(type, name)
#include "platform/terminal/curses_functions.h"
#undef RUNTIME_VARIABLE
#undef RUNTIME_FUNCTION
}
