// What the designer is asked: frequency, element count, diameters in the chosen unit, the way
// the elements are mounted and, for the protrusion list, the insulator's shoulder.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "model/units.h"
#include "text/cp437.h"
#include "text/translation.h"

namespace yagi {

// The mounting choices, numbered as the dialogue offers them.
enum class Mounting {
  insulatedThroughBoom = 1,  // half the boom correction; the protrusion list applies
  insulatedOnBoom = 2,       // no boom correction
  notInsulatedOnBoom = 3,    // the whole boom correction
};

// Every mounting, in the dialogue's order.
inline constexpr std::array<Mounting, 3> mountings = {Mounting::insulatedThroughBoom, Mounting::insulatedOnBoom,
                                                      Mounting::notInsulatedOnBoom};
// The answers that choose them, in the same order.
inline constexpr std::array<std::string_view, 3> mountingChoices = {"1", "2", "3"};

constexpr int choiceNumberOf(Mounting mounting) { return static_cast<int>(mounting); }
constexpr std::string_view choiceOf(Mounting mounting) {
  return mountingChoices[static_cast<std::size_t>(choiceNumberOf(mounting) - 1)];
}
constexpr std::optional<Mounting> mountingOfChoice(std::string_view answer) {
  for (const Mounting mounting : mountings)
    if (answer == choiceOf(mounting)) return mounting;
  return std::nullopt;
}
// Only the mounting through the boom has a sleeve whose shoulder the protrusions start from.
constexpr bool takesShoulder(Mounting mounting) { return mounting == Mounting::insulatedThroughBoom; }
constexpr bool isBoomCorrected(Mounting mounting) { return mounting != Mounting::insulatedOnBoom; }

// The mounting in words, for titles, help and the drawing (CP437).
constexpr std::string_view mountingDescriptionOf(Mounting mounting) {
  using cp437::literals::operator""_cp437;
  switch (mounting) {
    case Mounting::insulatedThroughBoom: return N_("éléments isolés, fixés à travers le boom");
    case Mounting::insulatedOnBoom: return N_("éléments isolés, fixés sur le boom");
    case Mounting::notInsulatedOnBoom: break;
  }
  return N_("éléments non isolés, fixés sur le boom");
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
  float elementDiameter = 0;                                 // in `units`
  float boomDiameter = 0;                                    // in `units`
  Mounting mounting = Mounting::insulatedThroughBoom;
  std::optional<Shoulder> shoulder;  // for the protrusion list (mounting through the boom)
};

}  // namespace yagi
