// The checks every Yagi design passes, in the dialogue's order: each says which answer it refuses,
// why, and the values concerned. The dialogue asks again; the command line prints the message.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "yagi/design.h"
#include "yagi/yagi_inputs.h"

namespace yagi {

// The answer a refusal is about.
enum class DesignField { frequency, elementCount, elementDiameter, boomDiameter, mounting, shoulder };

enum class RefusalReason {
  frequencyOutOfRange,       // not above 0, above the highest band, or no wavelength in single precision
  tooManyElements,           // above maxElementCount
  elementCountNotWhole,      // below 2 or with a fractional part
  notPositive,               // a diameter of 0 or less
  elementTooThick,           // the diameter correction needs less than thickestElementWl
  boomDiameterTooLarge,      // no single-precision value in mm
  boomTooThickForCorrection, // at boomLimitWl or more, for a corrected mounting
  boomTooLong,               // beyond longestBoomWl
};

struct DesignRefusal {
  RefusalReason reason;
  DesignField field;
  float value = 0;      // the value refused, in the unit it was typed in
  shell::LengthUnit unit = shell::LengthUnit::millimetres;
  float limitMm = 0;    // the largest accepted length in mm, where one applies
  float frequencyMhz = 0;  // the design frequency the limit belongs to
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

// Every check, in the dialogue's order, then the computation: the design or the first refusal.
std::variant<YagiDesign, DesignRefusal> designYagi(const YagiInputs& inputs,
                                                   const SpacingTable& referenceSpacings = referenceSpacingMm);

// The refusal in one French sentence (CP437), naming the value and the limit.
std::string refusalMessage(const DesignRefusal& refusal);

}  // namespace yagi
