// The save dialogue and the result screens of the Yagi designer, in the order they run.
#pragma once

#include <algorithm>
#include <string>

#include "console/console.h"
#include "shell/section_exit.h"
#include "yagi/design.h"

namespace yagi {

// The results file is always file number 1.
inline constexpr int resultsFileNumber = 1;

// The long lists wait for a key after these rows (element numbers, the reflector being 1), so
// that each page of the list fits the screen.
struct ListPauses {
  int firstAfter;
  int secondAfter;
  constexpr bool pausesAfter(int element) const { return element == firstAfter || element == secondAfter; }
};
inline constexpr ListPauses elementLengthPauses{18, 38};
inline constexpr ListPauses protrusionPauses{15, 36};
inline constexpr ListPauses spacingPauses{18, 39};

// Elements the result lists print: the design's count, within the 48 the tables hold.
inline int listedElementCount(const YagiDesign& design) {
  return static_cast<int>(std::clamp(design.elementCount, 0.0f, float(maxElementCount)));
}

// The save question and the file name; opens name + ".txt" and writes the header.
// Only "Q" declines (toQuitConfirmation); every other answer proceeds.
shell::ResultsOutcome askToSaveResults(console::Console& con, YagiDesign& design);
// The header block: to the file and rows 1 to 3 of a cleared screen.
void writeResultsHeader(console::Console& con, const std::string& fileName);
// The details of the design on rows 4 to 24 and the question that ends them.
shell::ResultsOutcome showAntennaDetails(console::Console& con, YagiDesign& design);
// The element lengths, then for elements through the boom the protrusion question and table.
shell::ResultsOutcome showElementLengths(console::Console& con, YagiDesign& design);
// The shoulder-length dialogue and the protrusion of every element from the shoulder.
void showShoulderProtrusion(console::Console& con, YagiDesign& design);
// The spacing question and, unless declined, the centre-to-centre spacings.
shell::ResultsOutcome showElementSpacing(console::Console& con, YagiDesign& design);
// The progressive question and the position of every element along the boom.
shell::ResultsOutcome showProgressiveSpacing(console::Console& con, YagiDesign& design);
// The boom length to build, the last key wait; closes the results file.
shell::SectionExit showRequiredBoomLength(console::Console& con, YagiDesign& design);

}  // namespace yagi
