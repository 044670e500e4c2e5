#include <benchmark/benchmark.h>

#include "model/yagi/design_checks.h"

namespace {

// The whole DL6WU design of 48 elements at 144 MHz, checks included.
void designFor48Elements(benchmark::State& benchState) {
  yagi::YagiInputs inputs;
  inputs.centreFrequencyMhz = 144;
  inputs.elementCount = 48;
  inputs.elementDiameter = 6;
  inputs.boomDiameter = 20;
  inputs.mounting = yagi::Mounting::notInsulatedOnBoom;
  for (auto _ : benchState) benchmark::DoNotOptimize(yagi::designYagi(inputs));
}
BENCHMARK(designFor48Elements);

}  // namespace
