// A command's output file, written whole or not at all: the bytes go to a new file beside the
// target, are flushed to the disk, and only then replace the target under its name. On any
// failure, or a stop signal meanwhile, the target is left as it was and the new file removed.
// A target that is not a regular file (a device, a pipe) is written directly.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cli {

struct OutputFileFailure {
  int error = 0;         // errno's value, 0 when the system gave none
  std::string reason{};  // the system's own words (UTF-8) where it has them (Windows), else empty
};

// Whether the file could be written, asked before the work that makes its bytes: nothing when
// its folder takes a new file (or the target is a device), else why not. Nothing is left behind.
std::optional<OutputFileFailure> checkOutputFile(const std::string& path);

// Nothing when the file holds the bytes. A stop signal that came while writing is raised again
// once the new file is removed.
std::optional<OutputFileFailure> writeOutputFile(const std::string& path, std::string_view bytes);

}  // namespace cli
