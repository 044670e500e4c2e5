// A complete 48-element Yagi design on the headless platform, from the dialogue to the boom
// length, with its results file written to a temporary directory.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "console/console.h"
#include "platform/headless/headless.h"
#include "yagi/yagi_designer.h"

namespace {

void yagiFlowFor48Elements(benchmark::State& benchState) {
  const auto directory = std::filesystem::temp_directory_path() / ("yagoplan-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(directory);
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(directory);
  // Dialogue, accept, save, then every question and pause of the result screens (the
  // protrusion in mm with a 5 mm shoulder).
  const std::string keys = "432\r48\rM\r4\r15\r1\r\r\rgrand\r\r  \rM\r5\r  \r  \r    ";
  for (auto _ : benchState) {
    platform::Headless headless;
    headless.typeKeys(keys);
    console::Console con(headless);
    const shell::SectionExit exit = yagi::runYagiDesigner(con);
    if (exit != shell::SectionExit::toMainMenu || headless.keysLeft() != 0 || !headless.boxes().empty()) {
      benchState.SkipWithError("the design did not run to its end");
      break;
    }
  }
  std::filesystem::current_path(previous);
  std::filesystem::remove_all(directory);
}
BENCHMARK(yagiFlowFor48Elements)->Unit(benchmark::kMillisecond);

}  // namespace
