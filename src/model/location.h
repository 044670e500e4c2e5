// A place in the program's source: where a console operation or a results line was made (a
// default argument takes the caller's place). Run-time errors report it as a number.
#pragma once

namespace model {

struct Location {
  const char* file;
  int line;
  static constexpr Location current(const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
    return Location{file, line};
  }
};

}  // namespace model
