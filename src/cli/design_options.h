// The design options the yagi, compare and stack commands share: read from the command line and
// checked in the dialogue's order, refusals thrown with the values as typed.
#pragma once

#include <string>
#include <vector>

#include "cli/arguments.h"
#include "model/yagi/design.h"
#include "model/yagi/design_checks.h"
#include "model/yagi/yagi_inputs.h"

namespace cli {

// The counts --elements gives: one count, or a range "A:B" (compare).
struct ElementCounts {
  int first = 0;
  int last = 0;
};

struct DesignOptions {
  yagi::YagiInputs inputs;  // its count the first of `counts`
  ElementCounts counts;
};

// Frequency, element count or range, units, diameters, mounting and shoulder, read and checked
// in the dialogue's order (the frequency, then the count, the rest with the design). Throws
// CommandError.
DesignOptions readDesignOptions(const Arguments& arguments, bool countRange = false);

// The design of the inputs, or its refusal thrown (CommandError).
yagi::YagiDesign designOrRefuse(const Arguments& arguments, const yagi::YagiInputs& inputs);

// A refusal's message (UTF-8), with the value of its option as typed.
std::string refusalText(const Arguments& arguments, const yagi::DesignRefusal& refusal,
                        yagi::PatternTranslation translation = text::translated);

// The design's warnings as standard error gets them (UTF-8).
std::vector<std::string> warningTextsOf(const yagi::YagiDesign& design);

}  // namespace cli
