// A platform with no screen for the command line: it answers each key wait of the interactive
// stages from the question on the cursor's row, so the program's own result code can run
// unattended.
#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace app {

class ScriptedPlatform : public platform::Platform {
 public:
  // The keys (CP437, "\r" for Enter) typed at a question whose row holds `marker`.
  struct Answer {
    std::string marker;
    std::string keys;
  };
  // Any other wait gets Enter. After `maxWaits` waits the platform requests a stop, so a
  // question nobody expected can never loop for ever.
  explicit ScriptedPlatform(std::vector<Answer> answers, int maxWaits = 1000);

  // True when the program showed an error box (answered No, which ends it).
  bool showedErrorBox() const { return showedErrorBox_; }
  const std::vector<std::string>& errorBoxLines() const { return errorBoxLines_; }

  void present(const platform::Frame& frame) override;
  std::vector<platform::Key> takeKeys(bool forWait) override;
  void waitForInput(int) override {}
  void sleepMilliseconds(int) override {}
  void queueTone(int, int) override {}
  void waitForToneQueue(double) override {}
  bool askYesNo(const std::string& title, const std::vector<std::string>& lines) override;
  std::optional<platform::LocalTime> readClock() override;
  bool stopRequested() override { return stop_; }

 private:
  std::string rowText(int row) const;
  std::string keysForQuestion() const;

  std::vector<Answer> answers_;
  int waitsLeft_;
  std::array<std::uint8_t, platform::screenCellCount> characters_{};
  int cursorRow_ = 1;
  std::deque<std::uint8_t> pending_;
  bool stop_ = false;
  bool showedErrorBox_ = false;
  std::vector<std::string> errorBoxLines_;
};

}  // namespace app
