// The text outputs' messages in the language in use: catalog messages as UTF-8, and result lines
// made by the model in French, translated item by item at the output.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "model/result_line.h"
#include "model/yagi/design_warnings.h"

namespace exports {

// A CP437 catalog message in the language in use, as UTF-8.
std::string utf8Message(std::string_view cp437French);
// The same with its "{}" filled with UTF-8 values.
std::string utf8Message(std::string_view cp437Pattern, std::initializer_list<std::string_view> utf8Values);
// The same as a line of a text report, its line end added.
std::string utf8Line(std::string_view cp437Pattern, std::initializer_list<std::string_view> utf8Values = {});

// A CP437 catalog message in the language in use with its "{}" filled with CP437 values.
std::string translatedMessage(std::string_view cp437Pattern, std::initializer_list<std::string_view> cp437Values);

// A result line's text item in the language in use (CP437): its leading spaces kept, and its
// trailing spaces making up its width, so that the columns after it stay where they are when
// the translation fits. The whole item is looked up, then without its leading spaces, then
// without the spaces around.
std::string translatedItemText(std::string_view cp437Text);

// A design's warning in the language in use (CP437): its pattern translated, then filled.
std::string translatedWarning(const yagi::DesignWarning& warning);

// The lines with every text item translated.
model::ResultLines translatedLines(const model::ResultLines& lines);

}  // namespace exports
