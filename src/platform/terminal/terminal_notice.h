// The notice a terminal smaller than the screen shows until it is large enough.
#pragma once

#include <string>
#include <vector>

namespace platform {

// The French notice naming the terminal's present size, split at spaces into lines of at most
// `width` characters (a word longer than the width is cut).
std::vector<std::wstring> noticeLines(int width, int columnCount, int lineCount);

}  // namespace platform
