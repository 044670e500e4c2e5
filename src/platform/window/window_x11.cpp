/*
 * Reaches the X11 side of an SDL window: the descriptor of its X connection, and its size hints so
 * the window manager can choose the position. Both functions first ask SDL for the window's system
 * info and act only when it names the X11 subsystem. Otherwise x11ConnectionOf gives -1 and
 * letWindowManagerPlace does nothing. The two Xlib functions are looked up at run time through the
 * library object, and are called only once it has loaded.
 */
#include "platform/window/window_x11.h"

#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xutil.h>

#include "platform/runtime/runtime_library.h"
#endif

namespace platform::window {

namespace {

#if defined(SDL_VIDEO_DRIVER_X11)
bool x11InfoOf(SDL_Window* window, SDL_SysWMinfo& info) {
  // SDL_GetWindowWMInfo reads the caller's SDL version from info.version, so it must be filled in
  // first.
  SDL_VERSION(&info.version);
  return SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11;
}

// Xlib is the one SDL has loaded: the program itself does not link it.
enum XlibSymbol : std::size_t { getHintsSymbol, setHintsSymbol, xlibSymbolCount };
// The names are listed in XlibSymbol's order, so address(getHintsSymbol) gives XGetWMNormalHints
// and address(setHintsSymbol) gives XSetWMNormalHints.
RuntimeLibrary<xlibSymbolCount> xlib("libX11.so.6", {"XGetWMNormalHints", "XSetWMNormalHints"}, RuntimeOpen::ifLoaded);
#endif

}  // namespace

int x11ConnectionOf(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  if (x11InfoOf(window, info)) return ConnectionNumber(info.info.x11.display);
#else
  (void)window;
#endif
  return -1;
}

void letWindowManagerPlace(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  if (!x11InfoOf(window, info)) return;
  if (!xlib.load()) return;
  using GetHints = Status (*)(Display*, Window, XSizeHints*, long*);
  using SetHints = void (*)(Display*, Window, XSizeHints*);
  const auto getHints = reinterpret_cast<GetHints>(xlib.address(getHintsSymbol));
  const auto setHints = reinterpret_cast<SetHints>(xlib.address(setHintsSymbol));
  XSizeHints hints{};
  long supplied = 0;
  // XGetWMNormalHints returns nonzero on success. Only then are the hints written back, so the
  // window's other size hints are kept.
  if (getHints(info.info.x11.display, info.info.x11.window, &hints, &supplied) != 0) {
    // Both position flags are cleared: user-given and program-given.
    hints.flags &= ~(USPosition | PPosition);
    setHints(info.info.x11.display, info.info.x11.window, &hints);
  }
#else
  (void)window;
#endif
}

}  // namespace platform::window
