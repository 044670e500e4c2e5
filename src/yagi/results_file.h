// The results file of a Yagi design and the one way every result line reaches it and the
// screen: the file first, then the screen, with the line's pause.
#pragma once

#include <string>

#include "console/console_fwd.h"
#include "model/yagi/result_lines.h"
#include "shell/section_exit.h"

namespace yagi {

// The results file is always file number 1.
inline constexpr int resultsFileNumber = 1;

// A line to the results file (a line whose write failed is left there, its error reported).
void writeToFile(console::Console& con, const ResultLine& line);
// Each line where it goes, the file first; a key pause after the lines that ask for one.
void writeLines(console::Console& con, const ResultLines& lines);

// The save question and the file name; opens name + ".txt" and writes the header.
// Only "Q" declines (toQuitConfirmation); every other answer proceeds.
shell::ResultsOutcome askToSaveResults(console::Console& con);
// The header block: to the file and rows 1 to 3 of a cleared screen.
void writeResultsHeader(console::Console& con, const std::string& fileName);

}  // namespace yagi
