// What the design form shows beside its fields, from the program's own limits and words: the
// accepted range of each option, the mountings with their descriptions and the units.
#pragma once

#include <string>

namespace cli {

// A JSON object (UTF-8): {"ranges": {option: text}, "mountings": [{"value", "description",
// "shoulder"}], "units": [...]}; the ranges of the feed calculators' options too.
std::string yagiFormFieldsJson();

}  // namespace cli
