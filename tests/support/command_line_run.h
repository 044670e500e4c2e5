// A command line run in memory, its result; a failure when the arguments would have started the
// interactive program instead.
#pragma once

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "cli/command_line.h"

namespace testsupport {

inline cli::CommandResult runCommandLine(const std::vector<std::string_view>& args) {
  const auto result = cli::runCommand(args);
  if (!result) {
    ADD_FAILURE() << "the arguments started the interactive program";
    return {};
  }
  return *result;
}

}  // namespace testsupport
