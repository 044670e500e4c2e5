// Keyboard buffer and the answer checks of the line input.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "model/answer_checks.h"
#include "platform/platform.h"

namespace console {

// The 15-key type-ahead buffer: a key pressed while it is full is lost. The characters of a
// paste are kept whole (up to a bound far above any answer).
class KeyBuffer {
 public:
  static constexpr std::size_t capacity = 15;
  static constexpr std::size_t pasteCapacity = 4096;
  bool push(platform::Key key);  // false when the key was lost
  std::optional<platform::Key> pop();
  void clear() { keys_.clear(); }
  bool empty() const { return keys_.empty(); }
  std::size_t size() const { return keys_.size(); }

 private:
  std::deque<platform::Key> keys_;
};

inline constexpr std::size_t maxAnswerLength = 255;
// Tab fills the answer with spaces up to the next multiple of this many characters.
inline constexpr std::size_t tabWidth = 8;

}  // namespace console
