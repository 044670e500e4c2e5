// The checks every Yagi design passes, in the dialogue's order: each says which answer it refuses,
// why, and the values concerned. The dialogue asks again; the command line prints the message.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "model/yagi/design.h"
#include "model/yagi/yagi_inputs.h"

namespace yagi {

// The answer a refusal is about.
enum class DesignField { frequency, elementCount, elementDiameter, boomDiameter, mounting, shoulder };

enum class RefusalReason {
  frequencyOutOfRange,        // below the lowest or above the highest frequency the program takes
  tooManyElements,            // above maxElementCount
  elementCountNotWhole,       // below 2 or with a fractional part
  notPositive,                // a diameter of 0 or less
  elementTooThick,            // the diameter correction needs less than thickestElementWl
  directorNotPositive,        // so thick an element that a director would have no length
  boomDiameterTooLarge,       // no single-precision value in mm
  boomWiderThanElements,      // a boom at least as wide as the shortest element is long
  boomTooThickForCorrection,  // at boomLimitWl or more, for a corrected mounting
  boomTooLong,                // beyond longestBoomWl
  negativeShoulder,           // a shoulder below 0
  protrusionNotPositive,      // a shoulder so long that an element would not stand out of it
};

struct DesignRefusal {
  RefusalReason reason;
  DesignField field;
  float value = 0;  // the value refused, in the unit it was typed in
  model::LengthUnit unit = model::LengthUnit::millimetres;
  float limitMm = 0;        // the limit it breaks in mm, where one applies
  float frequencyMhz = 0;   // the design frequency the limit belongs to
  int element = 0;          // the element concerned (0 the reflector), where one is
  float consequenceMm = 0;  // what that element's length or protrusion would be
};

// From this diameter in wavelengths on, the diameter correction of the directors is undefined.
inline constexpr double thickestElementWl = 0.36;
// Fewer elements have no boom and no gain.
inline constexpr int fewestElements = 2;

// The checks one at a time, each given the answers before it.
std::optional<DesignRefusal> checkFrequency(float frequencyMhz);
// The count as typed: above maxElementCount first, then a whole number of at least two.
std::variant<int, DesignRefusal> acceptElementCount(float typedCount);
std::optional<DesignRefusal> checkElementDiameter(const YagiInputs& inputs);
std::optional<DesignRefusal> checkBoomDiameter(const YagiInputs& inputs);
// The boom correction's table ends at boomLimitWl (mountings with a correction only).
std::optional<DesignRefusal> checkBoomCorrection(const DesignBasis& basis);
// A shoulder of 0 or more from which every element still stands out.
std::optional<DesignRefusal> checkShoulder(const YagiDesign& design, const Shoulder& shoulder);

// Every check, in the dialogue's order, then the computation: the design or the first refusal.
std::variant<YagiDesign, DesignRefusal> designYagi(const YagiInputs& inputs,
                                                   const SpacingTable& referenceSpacings = referenceSpacingMm);

// A message's French pattern (CP437) in the language the caller writes in.
using PatternTranslation = std::string (*)(std::string_view cp437French);
std::string untranslatedPattern(std::string_view cp437French);

// The refusal in one French sentence (CP437), naming the value and the limit, the limit in the
// unit the value was typed in. The value as typed when it is given (ASCII), else as stored. With a
// translation, the sentence in its language.
std::string refusalMessage(const DesignRefusal& refusal, std::string_view typedValue = {},
                           PatternTranslation translation = untranslatedPattern);

// The reason as data files name it beside the message ("frequencyOutOfRange").
std::string_view codeNameOf(RefusalReason reason);

}  // namespace yagi
