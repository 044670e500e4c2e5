// The program's version, set once in CMakeLists.txt.
#pragma once

namespace app {

#ifndef YAGOPLAN_VERSION
#define YAGOPLAN_VERSION "0.0.0"
#endif
inline constexpr const char* version = YAGOPLAN_VERSION;

}  // namespace app
