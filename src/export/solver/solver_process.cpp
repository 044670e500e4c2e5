/*
 * Holds the pieces of running the solver that the POSIX and Windows runners share: picking where
 * temporary folders go, removing them, counting processors and raising errors. It also writes the
 * decks and reads their outputs by index. Decks are written as deck-<i>.nec before the runs, and
 * the outputs are read back as deck-<i>.out after them.
 */
#include "export/solver/solver_process.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <numeric>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "text/cp437.h"
#include "text/translation.h"

using namespace cp437::literals;

namespace exports {

std::vector<std::filesystem::path> temporaryBases() {
  std::error_code error;
  const std::filesystem::path base = std::filesystem::temp_directory_path(error);
  // On an error, or when the temporary directory already is /tmp, only /tmp is returned, so no
  // base is tried twice.
  if (error || base == "/tmp") return {"/tmp"};
  return {base, "/tmp"};
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(path_, ignored);
}

int processorCount() {
  const unsigned count = std::thread::hardware_concurrency();
  // hardware_concurrency returns 0 when the count is unknown; one processor is then assumed.
  return count == 0 ? 1 : static_cast<int>(count);
}

void failSolver(std::string_view cp437Text) { throw std::runtime_error(cp437::textToUtf8(cp437Text)); }

std::vector<std::size_t> writeDecks(const std::filesystem::path& folder, const std::vector<std::string>& decks) {
  for (std::size_t i = 0; i < decks.size(); ++i) {
    std::ofstream file(folder / ("deck-" + std::to_string(i) + ".nec"), std::ios::binary);
    file << decks[i];
    // A file that could not be opened leaves the stream failed, so this catches it as well as a
    // failed write.
    if (!file.flush()) failSolver(_("impossible d'écrire le modèle NEC-2 dans le dossier temporaire"));
  }
  std::vector<std::size_t> order(decks.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // Ranks by length in bytes, and stable_sort keeps equal lengths in index order, e.g. sizes 10,
  // 30, 30 give the order 1, 2, 0.
  std::stable_sort(order.begin(), order.end(),
                   [&decks](std::size_t a, std::size_t b) { return decks[a].size() > decks[b].size(); });
  return order;
}

std::vector<std::string> readOutputs(const std::filesystem::path& folder, std::size_t count) {
  std::vector<std::string> outputs;
  for (std::size_t i = 0; i < count; ++i) {
    std::ifstream file(folder / ("deck-" + std::to_string(i) + ".out"), std::ios::binary);
    // A missing output opens a failed stream and yields an empty string, not an error.
    outputs.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  }
  return outputs;
}

}  // namespace exports
