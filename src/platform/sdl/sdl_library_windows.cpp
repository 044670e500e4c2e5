// SDL linked into the Windows program: nothing to load, no signals to keep from its threads.
#include "platform/sdl/sdl_library.h"

#include <SDL.h>

namespace platform::sdl {

bool load() { return true; }

std::string loadFailure() { return {}; }

bool startSubSystem(std::uint32_t subsystems) { return SDL_InitSubSystem(subsystems) == 0; }

void silenceSoundStack() {}

}  // namespace platform::sdl
