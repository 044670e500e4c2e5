#include <benchmark/benchmark.h>

#include <string_view>
#include <vector>

#include "cli/command_line.h"

namespace {

// What the design form computes after each key, run natively: the command line in memory for
// the JSON (summary and table), then for the SVG (the drawing). The designs of
// bench/form_figures.py, by element count.
void formDesign(benchmark::State& benchState) {
  const std::vector<std::vector<std::string_view>> designs = {
      {"--frequency", "144", "--elements", "10", "--element-diameter", "6", "--boom-diameter", "20", "--mounting", "3"},
      {"--frequency", "432", "--elements", "17", "--element-diameter", "4", "--boom-diameter", "20", "--mounting", "2"},
      {"--frequency", "1296", "--elements", "48", "--element-diameter", "0.125", "--boom-diameter", "0.5", "--mounting",
       "1", "--units", "inch", "--shoulder", "0.2"},
  };
  const auto& design = designs[static_cast<std::size_t>(benchState.range(0))];
  std::vector<std::string_view> json = {"yagi"};
  json.insert(json.end(), design.begin(), design.end());
  std::vector<std::string_view> svg = json;
  json.insert(json.end(), {"--format", "json"});
  svg.insert(svg.end(), {"--format", "svg"});
  for (auto _ : benchState) {
    benchmark::DoNotOptimize(cli::runCommand(json));
    benchmark::DoNotOptimize(cli::runCommand(svg));
  }
}
BENCHMARK(formDesign)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
