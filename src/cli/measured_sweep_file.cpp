/*
 * Reads an analyser's Touchstone file whole, up to a size cap, and parses it with the port count
 * its name implies. Every failure, whether at opening, reading, size or parsing, becomes a refusal
 * quoting the path, tied to the given option when there is one.
 */
#include "cli/measured_sweep_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <variant>
#include <vector>

#include "platform/locale/user_locale.h"
#include "text/cp437.h"
#include "text/translation.h"

using namespace cp437::literals;

namespace cli {

namespace {

// Larger than any analyser's sweep; a larger file is not read whole.
constexpr std::size_t largestFileBytes = 64u << 20;

// refusedValue does not return, so the call without an option runs only when none is given.
[[noreturn]] void refuse(std::optional<OptionId> option, const std::string& message) {
  if (option) refusedValue(*option, message);
  refusedValue(message);
}

}  // namespace

touchstone::MeasuredSweep readMeasuredSweepFile(const std::string& path, std::optional<OptionId> option) {
  const std::string quoted = quoteTyped(path);
  // errno is cleared so that the ENOENT test reflects this fopen alone.
  errno = 0;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    if (errno == ENOENT) refuse(option, utf8Text(_("fichier {} introuvable."), {quoted}));
    refuse(option, utf8Text(_("impossible de lire le fichier {} ({})."),
                            {quoted, platform::utf8FromLocale(std::strerror(errno))}));
  }
  std::string bytes;
  char buffer[65536];
  std::size_t got = 0;
  // Reading stops once the text passes the cap, at most one buffer beyond it, and the size check
  // below then refuses the file.
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0 && bytes.size() <= largestFileBytes)
    bytes.append(buffer, got);
  const bool failed = std::ferror(file) != 0;
  // errno is kept before fclose, which may change it.
  const int error = errno;
  std::fclose(file);
  if (failed)
    refuse(option, utf8Text(_("impossible de lire le fichier {} ({})."),
                            {quoted, platform::utf8FromLocale(std::strerror(error))}));
  if (bytes.size() > largestFileBytes)
    refuse(option, utf8Text(_("fichier {} : trop grand pour un balayage."), {quoted}));
  const auto read = touchstone::readTouchstone(bytes, touchstone::portCountOfFileName(path));
  if (const auto* refusal = std::get_if<touchstone::ReadRefusal>(&read)) {
    // The reader's reason, said again from its pattern in the language in use.
    const std::vector<std::string_view> values(refusal->values.begin(), refusal->values.end());
    const std::string reason = utf8Text(text::filledMessage(text::translated(refusal->pattern), values));
    // A line of 0 means a reason about the whole file, so no line is named.
    refuse(option, refusal->line > 0
                       ? utf8Text(_("fichier {}, ligne {} : {}"), {quoted, std::to_string(refusal->line), reason})
                       : utf8Text(_("fichier {} : {}"), {quoted, reason}));
  }
  return std::get<touchstone::MeasuredSweep>(read);
}

}  // namespace cli
