#include "export/solver/solver_process.h"

#include <system_error>
#include <thread>

namespace exports {

std::vector<std::filesystem::path> temporaryBases() {
  std::error_code error;
  const std::filesystem::path base = std::filesystem::temp_directory_path(error);
  if (error || base == "/tmp") return {"/tmp"};
  return {base, "/tmp"};
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

int processorCount() {
  const unsigned count = std::thread::hardware_concurrency();
  return count == 0 ? 1 : static_cast<int>(count);
}

}  // namespace exports
