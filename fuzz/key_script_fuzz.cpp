// Whole key scripts fed to the headless program from the banner: it never crashes and always
// ends cleanly, and the only files it leaves are results files in the current directory.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/main_menu.h"
#include "console/console.h"
#include "console/program_end.h"
#include "platform/headless/headless.h"

namespace {

std::filesystem::path workDirectory() {
  static const std::filesystem::path directory = [] {
    auto path = std::filesystem::temp_directory_path() / ("yagoplan-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    std::filesystem::current_path(path);
    return path;
  }();
  return directory;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto directory = workDirectory();
  platform::Headless headless;
  // Byte 0 introduces a non-character key (its scan code follows); '/' is kept out so that
  // typed file names stay in the work directory.
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      if (i + 1 < size) headless.pressKey({0, data[++i]});
    } else if (data[i] != '/') {
      headless.pressKey({data[i], 0});
    }
  }
  console::Console con(headless);
  try {
    app::runProgram(con);
  } catch (const console::ProgramEnded&) {
  }
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    if (!entry.path().filename().string().ends_with(".txt")) std::abort();
    std::filesystem::remove_all(entry.path());
  }
  return 0;
}
