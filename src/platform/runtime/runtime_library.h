// Shared libraries opened at run time, the first time the program needs them, with the
// functions and variables the program uses resolved all at once: every library the program
// opens itself goes through here, and only runtime_library_posix.cpp calls dlopen. A library
// whose functions the program calls as if linked has a list of them (an X-macro file:
// RUNTIME_FUNCTION(result, name, parameters, arguments) and RUNTIME_VARIABLE(type, name)
// entries) and a small file that defines each listed function with the library's own signature,
// forwarding it to the address resolved here: see sdl/sdl_library_linux.cpp and
// terminal/curses_library_linux.cpp.
#pragma once

#include <array>
#include <cstddef>
#include <mutex>
#include <span>
#include <string>

namespace platform {

// How a library is opened.
enum class RuntimeOpen {
  load,      // loaded now if it is not already
  ifLoaded,  // only found when something else has loaded it already (Xlib, which SDL loads)
};

// The names of what the program uses in a library, and where their addresses go, one for one.
struct RuntimeSymbols {
  std::span<const char* const> names;
  std::span<void*> addresses;
};

struct RuntimeLibraryLoad {
  bool loaded = false;
  const char* missing = nullptr;  // the library's or the symbol's name, when not loaded
};

// Opens `soname` (bound lazily, as a linked library would be, its symbols kept to itself) and
// stores the address of each required name, and of each optional name the library has (null
// for one it lacks). All or nothing for the required ones: on any failure the library is
// closed again, every address is null and `missing` names what was not found.
RuntimeLibraryLoad openRuntimeLibrary(const char* soname, RuntimeSymbols required, RuntimeSymbols optional = {},
                                      RuntimeOpen open = RuntimeOpen::load);

// "libX est introuvable" or "libX est trop ancienne (il lui manque F)".
std::string describeFailure(const char* soname, const RuntimeLibraryLoad& load);

// Ends the program: a function of a library that could not be loaded was called, which the
// program never does without checking load() first.
[[noreturn]] void stopOnUnloadedCall(const char* soname, const char* name);

template <std::size_t count>
class RuntimeLibrary {
 public:
  constexpr RuntimeLibrary(const char* soname, const std::array<const char*, count>& names,
                           RuntimeOpen open = RuntimeOpen::load)
      : soname_(soname), names_(names), open_(open) {}

  // Opens the library and resolves every name, the first time only; false when impossible.
  bool load() {
    std::call_once(once_, [this] { result_ = openRuntimeLibrary(soname_, {names_, addresses_}, {}, open_); });
    return result_.loaded;
  }
  // Why load() failed, in French.
  std::string failure() { return load() ? std::string() : describeFailure(soname_, result_); }
  // The address of names[index], the library loaded first.
  void* address(std::size_t index) {
    if (addresses_[index] == nullptr && !load()) stopOnUnloadedCall(soname_, names_[index]);
    return addresses_[index];
  }

 private:
  const char* soname_;
  std::array<const char*, count> names_;
  RuntimeOpen open_;
  std::array<void*, count> addresses_{};
  std::once_flag once_;
  RuntimeLibraryLoad result_;
};

}  // namespace platform
