// What differs between the desktops the window opens on: X11 or Wayland on POSIX systems
// (window_posix.cpp), Windows' own (window_windows.cpp).
#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform::window {

// Has SDL use only the video drivers that show a window (X11 and Wayland; Windows' own), never
// an off-screen or console one; a driver the user names in SDL_VIDEODRIVER is taken as it is.
// Throws WindowUnavailable when none can work.
void chooseVideoDrivers();

class Desktop {
 public:
  // Sets up the window, made but not shown yet, as the desktop has it: its icon, its place, the
  // stop requests that come from outside SDL.
  explicit Desktop(SDL_Window* window);
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;
  ~Desktop();

  // Sleeps until SDL may have an event, a stop request arrives or `milliseconds` pass
  // (negative: no time limit).
  void waitForEvents(int milliseconds);
  // A stop request that does not come as an SDL event: a stop signal, Ctrl+Break as Windows
  // sends it.
  bool stopRequested() const;
  // Whether the middle button pastes the primary selection, as in X terminals.
  bool middleButtonPastes() const;
  // The name a CP437 file name has on disk; nothing when it cannot be spelt there.
  std::optional<std::string> fileSystemName(std::string_view cp437Name) const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace platform::window
