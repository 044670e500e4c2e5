// The lines of the Yagi result screens and of the results file, block by block, made from the
// computed design by pure functions. The screens write them with their questions and pauses; the
// command line joins them into the results file's text.
#pragma once

#include <string>

#include "model/result_line.h"
#include "model/units.h"
#include "model/yagi/design.h"

namespace yagi {

using model::dashLine;
using model::fileTextOf;
using model::LineOutput;
using model::ResultLine;
using model::ResultLines;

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

// The antenna details: title to mounting line, and the closing empty line of the file.
ResultLines antennaDetailsLines(const YagiDesign& design);
// The element lengths: title, units, one row per element, the closing rule.
ResultLines elementLengthLines(const YagiDesign& design);
// The heading the protrusion section starts with.
ResultLines protrusionHeadingLines();
// The explanation before the shoulder's unit question (screen only).
ResultLines shoulderExplanationLines();
// The lines between the unit question and the shoulder question.
ResultLines shoulderQuestionLines(model::LengthUnit unit);
// The protrusion table after the shoulder question, from its title to the last element.
ResultLines protrusionLines(const YagiDesign& design, const Protrusions& protrusions);
// The centre-to-centre spacings, the closing rule and the two notes below it (screen only).
ResultLines elementSpacingLines(const YagiDesign& design);
// The positions along the boom, from the reflector's end.
ResultLines progressiveSpacingLines(const YagiDesign& design);
// The boom length to build.
ResultLines requiredBoomLengthLines(const YagiDesign& design);

// The lines of the results file after its header, as a design whose every question is answered
// to go on writes it: the protrusion section for a design with protrusions.
ResultLines resultsFileLines(const YagiDesign& design);
// Those lines as the file holds them (CP437, CR LF).
std::string resultsFileBody(const YagiDesign& design);

}  // namespace yagi
