#include <benchmark/benchmark.h>

#include "yagi/design.h"

namespace {

// The whole DL6WU computation of a 48-element design at 144 MHz.
void computeDesignValuesFor48Elements(benchmark::State& benchState) {
  yagi::YagiDesign inputs;
  yagi::setCentreFrequency(inputs, 144);
  inputs.elementCount = 48;
  yagi::setElementDiameter(inputs, 6);
  inputs.boomDiameterMm = 20;
  inputs.mountingCode = 1;
  inputs.boomCorrectionMm = 6.245676f;
  for (auto _ : benchState) {
    yagi::YagiDesign design = inputs;
    benchmark::DoNotOptimize(yagi::computeDesignValues(design, yagi::referenceSpacingMm));
    benchmark::DoNotOptimize(design.elementLengthMm);
  }
}
BENCHMARK(computeDesignValuesFor48Elements);

}  // namespace
