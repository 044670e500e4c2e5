// Run-time errors: their numbers and messages, and the Yes/No box that reports them.
#pragma once

#include <optional>
#include <string_view>

#include "model/location.h"

namespace console {

enum class RuntimeError {
  illegalFunctionCall = 5,
  subscriptOutOfRange = 9,
  badFileNameOrNumber = 52,
  fileNotFound = 53,
  badFileMode = 54,
  fileAlreadyOpen = 55,
  deviceUnavailable = 68,
  permissionDenied = 70,
  pathFileAccessError = 75,
  pathNotFound = 76,
};

// What an operation that may fail returns: nothing, or the error it met.
using ErrorResult = std::optional<RuntimeError>;

constexpr int errorNumber(RuntimeError error) { return static_cast<int>(error); }

// The message the box shows for an error.
std::string_view runtimeErrorMessage(RuntimeError error);

// Where a console operation was called from (its default argument takes the caller's place).
using model::Location;

// The location number shown after "Line:": unique to each calling step of the program.
int locationNumber(const Location& location);

}  // namespace console
