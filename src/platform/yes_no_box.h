// The Yes/No box drawn over the text screen, for back-ends without a native one: its cells, its
// keys (Y/O yes, N no, Enter or Space the selected button, Tab and the arrows switch) and the
// one loop that asks it.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace platform {

class YesNoBox {
 public:
  // Title and lines are CP437 text.
  YesNoBox(std::string title, std::vector<std::string> lines) : title_(std::move(title)), lines_(std::move(lines)) {}

  // Draws the box, its frame and its shadow over the screen's cells.
  void draw(std::span<Cell, screenCellCount> cells) const;
  // The answer a key gives, if any; Tab and the arrows move the selection instead.
  std::optional<bool> press(Key key);
  bool yesSelected() const { return yesSelected_; }

 private:
  std::string title_;
  std::vector<std::string> lines_;
  bool yesSelected_ = true;
};

// The box drawn over `screen` and answered with the platform's keys: the one loop of every
// back-end that draws it (the terminal, the page, the window when the desktop shows no box of
// its own). The box reads the keys typed ahead too; those read with the answering key and after
// it go with the box, as a terminal drops what was typed into a box that has closed, and the
// keys typed later are the program's. A stop request counts as No. The screen is presented again
// at the end.
bool askDrawnYesNo(Platform& platform, const Frame& screen, const std::string& title,
                   const std::vector<std::string>& lines);

}  // namespace platform
