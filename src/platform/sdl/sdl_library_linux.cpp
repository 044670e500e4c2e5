// SDL's functions, defined here with SDL's own signatures, forward to libSDL2 loaded at run
// time: the window and the tone player call them as if SDL were linked.
#include "platform/sdl/sdl_library.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <pthread.h>
#include <signal.h>

#include <array>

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

// ALSA's error handler. The library opened for it is the one SDL uses, which keeps the handler.
void silentAlsaError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

bool load() { return library.load(); }

std::string loadFailure() { return library.failure(); }

bool startSubSystem(std::uint32_t subsystems) {
  sigset_t all;
  sigset_t previous;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &previous);
  const bool started = SDL_InitSubSystem(subsystems) == 0;
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  return started;
}

void silenceSoundStack() {
  static const bool silenced = [] {
    constexpr std::array<const char*, 1> names = {"snd_lib_error_set_handler"};
    std::array<void*, 1> addresses{};
    if (!openRuntimeLibrary("libasound.so.2", {names, addresses}).loaded) return false;
    using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetErrorHandler = int (*)(ErrorHandler);
    return reinterpret_cast<SetErrorHandler>(addresses[0])(silentAlsaError) == 0;
  }();
  (void)silenced;
}

}  // namespace platform::sdl

extern "C" {
#define RUNTIME_FUNCTION(result, name, parameters, arguments)                                                         \
  result name parameters {                                                                                            \
    return reinterpret_cast<decltype(&name)>(platform::sdl::library.address(platform::sdl::symbol_##name)) arguments; \
  }
#include "platform/sdl/sdl_functions.h"
#undef RUNTIME_FUNCTION
}
