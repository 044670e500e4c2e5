// The window on X11 or Wayland: the stop signals, the program's icon, the X11 connection
// watched beside the signals' wake pipe, file names in the locale's charset.
#include <poll.h>

#include <cstdlib>
#include <string>

#include "platform/locale/locale_text.h"
#include "platform/stop_signals.h"
#include "platform/window/window.h"
#include "platform/window/window_desktop.h"
#include "platform/window/window_icon.h"
#include "platform/window/window_x11.h"
#include "platform/window/x11_display_probe.h"

namespace platform::window {

namespace {

// How long an X11 display has to answer before it counts as unreachable.
constexpr int displayAnswerMilliseconds = 1500;

const char* environmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != 0 ? value : nullptr;
}

}  // namespace

bool displayAvailable() {
  return environmentValue("DISPLAY") != nullptr || environmentValue("WAYLAND_DISPLAY") != nullptr;
}

void chooseVideoDrivers() {
  if (environmentValue("SDL_VIDEODRIVER") != nullptr) return;
  std::string drivers;
  const char* display = environmentValue("DISPLAY");
  std::string silentDisplay;
  if (display != nullptr) {
    switch (x11::probeDisplay(display, displayAnswerMilliseconds)) {
      case x11::DisplayAnswer::answers:
      case x11::DisplayAnswer::unknown: drivers = "x11"; break;
      case x11::DisplayAnswer::absent:
      case x11::DisplayAnswer::silent: silentDisplay = display; break;
    }
  }
  if (environmentValue("WAYLAND_DISPLAY") != nullptr) drivers += drivers.empty() ? "wayland" : ",wayland";
  if (drivers.empty()) throw WindowUnavailable("l'affichage graphique « " + silentDisplay + " » ne répond pas");
  SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}

struct Desktop::State {
  int x11Connection = -1;
  // Results-file names are spelt in the locale's charset, by the terminal's own rule. The
  // program itself stays in the C locale: SDL 2.26 reads X11 key releases past the end of a
  // buffer under a UTF-8 one.
  std::unique_ptr<LocaleText> text = userLocaleText();
};

Desktop::Desktop(SDL_Window* window) : state_(std::make_unique<State>()) {
  // The program's own icon, so that title and task bars show it without any installed file.
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(iconPixels.data()), iconSize,
                                                         iconSize, 32, iconSize * 4, SDL_PIXELFORMAT_ARGB8888);
  if (icon != nullptr) {
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
  }
  letWindowManagerPlace(window);
  state_->x11Connection = x11ConnectionOf(window);
  // SIGINT, SIGTERM and SIGHUP end the program however the window was chosen.
  signals::openWakePipe();
  signals::takeStopSignals(true);
}

Desktop::~Desktop() = default;

void Desktop::waitForEvents(int milliseconds) {
  signals::drainWakePipe();
  if (signals::stopSignal) return;
  // On X11 the wait is a poll on the connection, not SDL_WaitEventTimeout: that one wakes
  // itself through a second connection whose message can reach the server after the window
  // is gone, and the X error then ends the program with status 1. The stop signals' pipe
  // is watched beside it.
  if (state_->x11Connection >= 0) {
    // Drawing may have left events in Xlib's queue, where the poll cannot see them.
    SDL_PumpEvents();
    if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) return;
    struct pollfd waits[2] = {};
    waits[0].fd = state_->x11Connection;
    waits[0].events = POLLIN;
    waits[1].fd = signals::wakeDescriptor();
    waits[1].events = POLLIN;
    poll(waits, waits[1].fd >= 0 ? 2 : 1, milliseconds);
    SDL_PumpEvents();
    return;
  }
  // Another driver (Wayland) waits inside SDL, which a signal interrupts; the wait is still
  // bounded, for a signal that lands just before it.
  constexpr int longestBlindWaitMilliseconds = 1000;
  if (milliseconds < 0 || milliseconds > longestBlindWaitMilliseconds) milliseconds = longestBlindWaitMilliseconds;
  SDL_WaitEventTimeout(nullptr, milliseconds);
}

bool Desktop::stopRequested() const { return signals::stopSignal != 0; }

bool Desktop::middleButtonPastes() const { return true; }

std::optional<std::string> Desktop::fileSystemName(std::string_view cp437Name) const {
  return state_->text->encode(cp437Name);
}

}  // namespace platform::window
