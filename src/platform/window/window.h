// The window: SDL2 video shows the cells in the Unifont glyphs, scaled by whole multiples;
// keys come from SDL's text input and key events; the tone player shares SDL.
#pragma once

#include <SDL.h>

#include <array>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"
#include "platform/sdl/tone_player.h"
#include "platform/window/window_renderer.h"

namespace platform {

namespace window {
class Desktop;

// Whether there is a display to open the window on (DISPLAY or WAYLAND_DISPLAY; always on
// Windows).
bool displayAvailable();
}  // namespace window

// No display, or SDL cannot open a window on it.
class WindowUnavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Window : public Platform {
 public:
  // Opens the window; throws WindowUnavailable when that is impossible.
  Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window() override;

  void present(const Frame& frame) override;
  std::vector<Key> takeKeys(bool forWait) override;
  void waitForInput(int milliseconds) override;
  void queueTone(int frequencyHz, int durationTicks) override;
  void waitForToneQueue(double seconds) override;
  bool askYesNo(const std::string& title, const std::vector<std::string>& lines) override;
  bool stopRequested() override;
  std::optional<std::string> fileSystemName(std::string_view cp437Name) override;

 private:
  // Handles the events that arrive within `milliseconds` (0: those already there; negative:
  // no time limit) and turns the blink phase on time; returns once the deadline passes, a stop
  // arrives or, `untilKey`, a key. Between events it sleeps, waking only when the blink phase
  // turns.
  void processEvents(int milliseconds, bool untilKey = true);
  void handleEvent(const SDL_Event& event);
  void paste(char* utf8);
  window::BlinkPhase phaseNow() const;
  int millisecondsToNextPhase() const;
  void draw();
  void showPicture(const SDL_Rect& cellArea);
  void toggleFullScreen();
  std::optional<bool> askNative(const std::string& title, const std::vector<std::string>& lines);

  SDL_Window* window_ = nullptr;
  window::PixelScreen screen_{window::argbPixels};
  SDL_Surface* picture_ = nullptr;  // wraps the screen's pixels
  Uint64 startTicks_ = 0;
  Uint64 lastEventCheck_ = 0;
  bool fullScreen_ = false;
  bool stop_ = false;
  std::vector<Key> keys_;
  std::unique_ptr<window::Desktop> desktop_;
  TonePlayer tones_{TonePlayer::SdlOwner::window};
};

}  // namespace platform
