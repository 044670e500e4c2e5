// Result lines on the screen: each item as the screens print it, then the line's end.
#pragma once

#include "console/console_fwd.h"
#include "model/result_line.h"

namespace shell {

void printResultLine(console::Console& con, const model::ResultLine& line);
// Every line that goes to the screen, in order.
void printResultLines(console::Console& con, const model::ResultLines& lines);

}  // namespace shell
