// The answer checks of the line input: which typed answers are acceptable, and their values.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace model {

// The value of a number answer (complete or on its way to completion), or nothing when the
// answer is not acceptable. Empty, "-", "." and "-." are 0.
std::optional<float> checkNumberAnswer(std::string_view answer);

// The value of a text answer: the answer itself, or the inside of a quoted value;
// nothing when a comma stands outside quotes or anything follows a closing quote.
std::optional<std::string> checkTextAnswer(std::string_view answer);

}  // namespace model
