// What the designer is asked: frequency, element count, diameters in the chosen unit, the way
// the elements are mounted and, for the protrusion list, the insulator's shoulder.
#pragma once

#include <optional>
#include <string_view>

#include "model/units.h"
#include "text/cp437.h"

namespace yagi {

// The mounting choices, numbered as the dialogue offers them.
enum class Mounting {
  insulatedThroughBoom = 1,  // half the boom correction; the protrusion list applies
  insulatedOnBoom = 2,       // no boom correction
  notInsulatedOnBoom = 3,    // the whole boom correction
};

constexpr int choiceNumberOf(Mounting mounting) { return static_cast<int>(mounting); }
constexpr std::optional<Mounting> mountingOfChoice(std::string_view answer) {
  if (answer == "1") return Mounting::insulatedThroughBoom;
  if (answer == "2") return Mounting::insulatedOnBoom;
  if (answer == "3") return Mounting::notInsulatedOnBoom;
  return std::nullopt;
}
constexpr bool isBoomCorrected(Mounting mounting) { return mounting != Mounting::insulatedOnBoom; }

// The mounting in words, for titles, help and the drawing (CP437).
constexpr std::string_view mountingDescriptionOf(Mounting mounting) {
  using cp437::literals::operator""_cp437;
  switch (mounting) {
    case Mounting::insulatedThroughBoom: return "éléments isolés, fixés à travers le boom"_cp437;
    case Mounting::insulatedOnBoom: return "éléments isolés, fixés sur le boom"_cp437;
    case Mounting::notInsulatedOnBoom: break;
  }
  return "éléments non isolés, fixés sur le boom"_cp437;
}

// The length of one shoulder of an element's insulating sleeve, as typed.
struct Shoulder {
  float length = 0;
  model::LengthUnit unit = model::LengthUnit::millimetres;  // millimetres or inches
};

struct YagiInputs {
  float centreFrequencyMhz = 0;
  int elementCount = 0;
  model::LengthUnit units = model::LengthUnit::millimetres;  // millimetres or inches
  float elementDiameter = 0;  // in `units`
  float boomDiameter = 0;     // in `units`
  Mounting mounting = Mounting::insulatedThroughBoom;
  std::optional<Shoulder> shoulder;  // for the protrusion list (mounting through the boom)
};

}  // namespace yagi
