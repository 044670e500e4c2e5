// The command line: --help, --version and the non-interactive commands yagi, folded-dipole,
// t-match and balun (GNU conventions, option names in English, messages in French).
#pragma once

#include <optional>

namespace app {

// Runs the command the arguments name and returns the exit status: 0 done, 1 an output or
// internal failure, 2 a usage error or a refused value. Nothing when the arguments are the
// interactive program's own (--terminal, --window), which then starts as usual.
std::optional<int> runCommandLine(int argc, char** argv);

}  // namespace app
