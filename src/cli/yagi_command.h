// The Yagi design of the command line: inputs, the refusals of the design dialogue and the
// computed design as plain values for the output writers.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace app {

enum class LengthUnits { millimetres, inches };

struct YagiCommandInputs {
  float frequencyMhz = 0;
  float elementCount = 0;
  LengthUnits units = LengthUnits::millimetres;
  float elementDiameter = 0;  // in `units`
  float boomDiameter = 0;     // in `units`
  int mounting = 1;           // the dialogue's choice: 1 through the boom, 2 insulated on it, 3 not insulated
  std::optional<std::string> shoulderText;  // the shoulder length as typed, in `units`
};

struct ElementResult {
  std::string name;         // reflector, driven, director1, ...
  float lengthMm = 0;       // length to cut
  float electricalLengthMm = 0;  // without the boom correction
  float positionMm = 0;     // from the reflector
  std::optional<float> spacingMm;  // from the previous element
};

struct YagiSummary {
  float frequencyMhz = 0;
  int elementCount = 0;
  LengthUnits units = LengthUnits::millimetres;
  float elementDiameterMm = 0;
  float boomDiameterMm = 0;
  int mounting = 0;
  float wavelengthMm = 0;
  float boomCorrectionMm = 0;
  float gainDbd = 0;
  float beamWidthHorizontalDeg = 0;
  float beamWidthVerticalDeg = 0;
  float boomLengthMm = 0;
  float boomLengthWavelengths = 0;
  float stackingHorizontalMm = 0;
  float stackingVerticalMm = 0;
  float bandwidthMhz = 0;
  float toleranceMm = 0;
  std::optional<std::string> band;
  std::vector<ElementResult> elements;
};

// Why the dialogue would refuse the inputs: a French line in UTF-8.
struct InputRefusal {
  std::string message;
};

// The design exactly as the interactive program computes it, or the refusal the dialogue
// would give.
std::variant<YagiSummary, InputRefusal> designYagi(const YagiCommandInputs& inputs);

// The results file of the design (inputs already accepted by designYagi) in UTF-8 with LF line
// ends and without the date and time of its header. Throws std::runtime_error when the
// program's own result stages could not write it.
std::string writeYagiResultsText(const YagiCommandInputs& inputs);

}  // namespace app
