// SDL2 for the window and the tones. On Linux the program does not link SDL: its functions are
// called through libSDL2-2.0.so.0, loaded the first time the window or a tone needs it, so that
// the command line and the terminal start without SDL and its display and sound stacks, and run
// where SDL is not installed. The Windows program links SDL into the one executable.
#pragma once

#include <string>

namespace platform::sdl {

#ifdef _WIN32
inline bool load() { return true; }
inline std::string loadFailure() { return {}; }
#else
// Makes every SDL function the program calls usable; loads the library the first time only.
// False when it cannot be loaded (then no SDL function may be called).
bool load();
// Why load() failed, in French ("libSDL2-2.0.so.0 est introuvable").
std::string loadFailure();
#endif

// The Debian package that holds the library, for the messages.
inline constexpr const char* packageName = "libsdl2-2.0-0";

}  // namespace platform::sdl
