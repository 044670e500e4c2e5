#include "cli/scripted_platform.h"

#include <utility>

namespace app {

ScriptedPlatform::ScriptedPlatform(std::vector<Answer> answers, int maxWaits)
    : answers_(std::move(answers)), waitsLeft_(maxWaits) {
  characters_.fill(' ');
}

void ScriptedPlatform::present(const platform::Frame& frame) {
  for (std::size_t i = 0; i < characters_.size(); ++i) characters_[i] = frame.cells[i].character;
  cursorRow_ = frame.cursorRow;
}

std::string ScriptedPlatform::rowText(int row) const {
  if (row < 1 || row > platform::screenRows) return {};
  const auto start = static_cast<std::size_t>((row - 1) * platform::screenColumns);
  return std::string(characters_.begin() + static_cast<std::ptrdiff_t>(start),
                     characters_.begin() + static_cast<std::ptrdiff_t>(start + platform::screenColumns));
}

std::string ScriptedPlatform::keysForQuestion() const {
  // A long question may have wrapped onto the cursor's row.
  const std::string rows = rowText(cursorRow_ - 1) + rowText(cursorRow_);
  for (const Answer& answer : answers_)
    if (rows.find(answer.marker) != std::string::npos) return answer.keys;
  return "\r";
}

std::vector<platform::Key> ScriptedPlatform::takeKeys(bool forWait) {
  if (pending_.empty()) {
    if (!forWait || stop_) return {};
    if (--waitsLeft_ < 0) {
      stop_ = true;
      return {};
    }
    for (char c : keysForQuestion()) pending_.push_back(static_cast<std::uint8_t>(c));
  }
  // One key at a time: the program's type-ahead buffer holds only a few.
  const platform::Key key{pending_.front(), 0};
  pending_.pop_front();
  return {key};
}

bool ScriptedPlatform::askYesNo(const std::string&, const std::vector<std::string>& lines) {
  showedErrorBox_ = true;
  errorBoxLines_ = lines;
  return false;
}

std::optional<platform::LocalTime> ScriptedPlatform::readClock() {
  // The date and time are cut from the output; any valid moment will do.
  return platform::LocalTime{2000, 1, 1, 0, 0, 0};
}

}  // namespace app
