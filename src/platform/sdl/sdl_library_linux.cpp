// SDL's functions, defined here with SDL's own signatures, forward to libSDL2 loaded at run
// time: the window and the tone player call them as if SDL were linked.
#include "platform/sdl/sdl_library.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include "platform/runtime/runtime_library.h"

namespace platform::sdl {

namespace {

enum Symbol : std::size_t {
#define RUNTIME_FUNCTION(result, name, parameters, arguments) symbol_##name,
#include "platform/sdl/sdl_functions.h"
#undef RUNTIME_FUNCTION
  symbolCount
};

RuntimeLibrary<symbolCount> library("libSDL2-2.0.so.0", {
#define RUNTIME_FUNCTION(result, name, parameters, arguments) #name,
#include "platform/sdl/sdl_functions.h"
#undef RUNTIME_FUNCTION
});

}  // namespace

bool load() { return library.load(); }

std::string loadFailure() { return library.failure(); }

}  // namespace platform::sdl

extern "C" {
#define RUNTIME_FUNCTION(result, name, parameters, arguments) \
  result name parameters { return reinterpret_cast<decltype(&name)>(platform::sdl::library.address(platform::sdl::symbol_##name)) arguments; }
#include "platform/sdl/sdl_functions.h"
#undef RUNTIME_FUNCTION
}
