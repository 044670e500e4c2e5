// SDL2 for the window and the tones. On Linux the program does not link SDL: its functions are
// called through libSDL2-2.0.so.0, loaded the first time the window or a tone needs it, so that
// the command line and the terminal start without SDL and its display and sound stacks, and run
// where SDL is not installed (sdl_library_linux.cpp). The Windows program links SDL into the one
// executable (sdl_library_windows.cpp).
#pragma once

#include <cstdint>
#include <string>

namespace platform::sdl {

// Makes every SDL function the program calls usable; loads the library the first time only.
// False when it cannot be loaded (then no SDL function may be called).
bool load();
// Why load() failed, in French ("libSDL2-2.0.so.0 est introuvable").
std::string loadFailure();

// The Debian package that holds the library, for the messages.
inline constexpr const char* packageName = "libsdl2-2.0-0";

// SDL_InitSubSystem. SDL may start threads; where there are signals they start with every one
// blocked, so that the program's (Ctrl+C, resize, hang-up) keep reaching the main thread and
// wake its waits.
bool startSubSystem(std::uint32_t subsystems);

// Quiets what the sound stack reports on standard error while SDL looks for an audio device
// (ALSA names every sound card it does not find): without one the program is silent instead.
void silenceSoundStack();

}  // namespace platform::sdl
