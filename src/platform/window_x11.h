// What the window back-end needs to know of X11, kept apart from Xlib's global names.
#pragma once

#include <SDL_video.h>

namespace platform::window {

// The file descriptor of the window's X11 connection; -1 under another video driver.
int x11ConnectionOf(SDL_Window* window);

}  // namespace platform::window
