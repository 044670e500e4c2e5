// The notice a terminal smaller than the screen shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/terminal/terminal_notice.h"

namespace {

TEST(TerminalNotice, WrapsAtSpacesWithinTheWidth) {
  using Lines = std::vector<std::wstring>;
  EXPECT_EQ(platform::noticeLines(80, 80, 24),
            Lines{L"Agrandissez le terminal \u00E0 80 colonnes sur 25 lignes (actuellement 80x24)."});
  EXPECT_EQ(platform::noticeLines(30, 30, 10),
            (Lines{L"Agrandissez le terminal \u00E0 80", L"colonnes sur 25 lignes", L"(actuellement 30x10)."}));
  // A word longer than the width is cut; no line is ever wider than the terminal.
  EXPECT_EQ(platform::noticeLines(8, 8, 3), (Lines{L"Agrandis", L"sez le", L"terminal", L"\u00E0 80", L"colonnes",
                                                   L"sur 25", L"lignes", L"(actuell", L"ement", L"8x3)."}));
}

}  // namespace
