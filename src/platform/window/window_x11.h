// What the window back-end needs to know of X11, kept apart from Xlib's global names.
#pragma once

#include <SDL_video.h>

namespace platform::window {

// The file descriptor of the window's X11 connection; -1 under another video driver.
int x11ConnectionOf(SDL_Window* window);

// Takes back the position SDL sets as the user's own on a window not yet shown, so that the
// window manager places it (a second window then does not cover the first). Nothing under
// another video driver.
void letWindowManagerPlace(SDL_Window* window);

}  // namespace platform::window
