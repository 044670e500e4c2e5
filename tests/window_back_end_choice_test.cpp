/*
 * Checks chooseBackEnd, which picks the terminal or the window from the request and from whether a
 * terminal and a display are present. An automatic request takes the terminal when there is one,
 * else the window when a display exists, else none. An explicit --window or --terminal request
 * never falls back to the other back end and gives none when its own is missing.
 */
#include <gtest/gtest.h>

#include <optional>

#include "app/back_end_choice.h"

namespace {

struct ChoiceCase {
  const char* name;
  app::BackEndRequest request;
  bool terminal;
  bool display;
  app::BackEnd expected;
};

TEST(BackEndChoice, TakesTheTerminalFirstThenTheWindow) {
  using app::BackEnd;
  using app::BackEndRequest;
  const ChoiceCase cases[] = {
      {"terminal and display", BackEndRequest::automatic, true, true, BackEnd::terminal},
      {"display only", BackEndRequest::automatic, false, true, BackEnd::window},
      {"neither", BackEndRequest::automatic, false, false, BackEnd::none},
      {"--window in a terminal", BackEndRequest::window, true, true, BackEnd::window},
      {"--window without display", BackEndRequest::window, true, false, BackEnd::none},
      {"--terminal from the desktop", BackEndRequest::terminal, false, true, BackEnd::none},
      {"--terminal in a terminal", BackEndRequest::terminal, true, false, BackEnd::terminal},
  };
  for (const ChoiceCase& c : cases)
    EXPECT_EQ(app::chooseBackEnd(c.request, c.terminal, c.display), c.expected) << c.name;
}

}  // namespace
