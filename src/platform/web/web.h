// The page: the window's renderer draws the cells on a 640x400 canvas; keys come from the
// page's keydown events through the window's key table; tones play through Web Audio; every
// wait hands the browser its event loop back through Asyncify. The page's script (web/page.js)
// does the browser's side: canvas, keys, sound, the screen's text for screen readers, the end.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/window/window_renderer.h"

namespace platform {

class Web : public Platform {
 public:
  Web();
  Web(const Web&) = delete;
  Web& operator=(const Web&) = delete;

  void present(const Frame& frame) override;
  std::vector<Key> takeKeys(bool forWait) override;
  void waitForInput(int milliseconds) override;
  void queueTone(int frequencyHz, int durationTicks) override;
  void waitForToneQueue(double seconds) override;
  bool askYesNo(const std::string& title, const std::vector<std::string>& lines) override;
  bool stopRequested() override { return stop_; }

  // The program is over: the page shows `line` (UTF-8) and its button to start again.
  void showEnd(const std::string& line);

 private:
  // Takes the page's keydowns and turns the blink phase on time until `milliseconds` have
  // passed (negative: no limit), a stop arrives or, `untilKey`, a key; 0 only looks.
  void processEvents(int milliseconds, bool untilKey = true);
  void takeKeyEvents();
  window::BlinkPhase phaseNow() const;
  double millisecondsToNextPhase() const;
  void draw();
  void showScreenText();

  window::PixelScreen screen_{window::canvasPixels};  // in the canvas's byte order
  double startMilliseconds_ = 0;
  std::array<std::string, screenRows> screenText_;  // the rows as the page's text has them
  bool stop_ = false;
  std::vector<Key> keys_;
};

}  // namespace platform
