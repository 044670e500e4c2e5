// Number formats and the number-answer check.
#include <benchmark/benchmark.h>

#include "console/line_input.h"
#include "model/number_format.h"

namespace {

// Times one picture format per iteration, here a four-digit value against a picture of five
// integer places and two decimals.
void formatPictureLength(benchmark::State& state) {
  float value = 2081.892f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(model::formatPicture("#####.##", value));
    // Stepping the value by 0.001 makes each call format a different number instead of repeating
    // one input.
    value += 0.001f;
  }
}
BENCHMARK(formatPictureLength);

void formatPictureInches(benchmark::State& state) {
  float value = 81.964f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(model::formatPicture("####.###", value));
    value += 0.001f;
  }
}
BENCHMARK(formatPictureInches);

void formatFreeNumber(benchmark::State& state) {
  float value = 2.0818920135f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(model::formatFreeNumber(value));
    value += 0.001f;
  }
}
BENCHMARK(formatFreeNumber);

// Each iteration checks two answers, a plain decimal and one in exponent form, so the reported
// time covers the pair.
void checkNumberAnswer(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(model::checkNumberAnswer("144.12345"));
    benchmark::DoNotOptimize(model::checkNumberAnswer("1.5e-7"));
  }
}
BENCHMARK(checkNumberAnswer);

}  // namespace
