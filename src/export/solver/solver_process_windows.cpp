#include <random>
#include <stdexcept>
#include <system_error>

#include "export/solver/solver_process.h"
#include "text/cp437.h"

using namespace cp437::literals;

namespace exports {

namespace {

[[noreturn]] void fail(std::string_view cp437Text) { throw std::runtime_error(cp437::textToUtf8(cp437Text)); }

}  // namespace

// Windows has no mkdtemp: random names under the base until one is new (create_directory fails
// on a name already there).
TemporaryFolder::TemporaryFolder(const std::string& prefix) {
  std::random_device random;
  for (const std::filesystem::path& base : temporaryBases()) {
    for (int attempt = 0; attempt < 100; ++attempt) {
      const std::filesystem::path candidate = base / (prefix + std::to_string(random() & 0xffffffu));
      std::error_code error;
      if (std::filesystem::create_directory(candidate, error)) {
        path_ = candidate;
        return;
      }
      if (error) break;
    }
  }
  fail("impossible de créer un dossier temporaire"_cp437);
}

std::optional<std::string> findNec2c() { return std::nullopt; }

std::vector<std::string> ProcessRunner::run(const std::vector<std::string>&) {
  fail("le calcul du diagramme par nec2c n'est pas disponible sous Windows"_cp437);
}

}  // namespace exports
