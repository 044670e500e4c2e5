// Shared libraries opened at run time, the first time the program needs them, with the
// functions and variables the program uses resolved all at once. Each library has a list of
// what the program uses (an X-macro file: RUNTIME_FUNCTION(result, name, parameters, arguments)
// and RUNTIME_VARIABLE(type, name) entries) and a small file that defines each listed function
// with the library's own signature, forwarding it to the address resolved here: see
// sdl_library_linux.cpp and curses_library_linux.cpp.
#pragma once

#include <array>
#include <cstddef>
#include <mutex>
#include <span>
#include <string>

namespace platform {

struct RuntimeLibraryLoad {
  bool loaded = false;
  const char* missing = nullptr;  // the library's or the symbol's name, when not loaded
};

// Opens `soname` (dlopen, its symbols kept to itself) and stores the address of
// names[i] in addresses[i]. All or nothing: on any failure the library is closed again, every
// address is null and `missing` names what was not found.
RuntimeLibraryLoad openRuntimeLibrary(const char* soname, std::span<const char* const> names,
                                      std::span<void*> addresses);

// "libX est introuvable" or "libX est trop ancienne (il lui manque F)".
std::string describeFailure(const char* soname, const RuntimeLibraryLoad& load);

// Ends the program: a function of a library that could not be loaded was called, which the
// program never does without checking load() first.
[[noreturn]] void stopOnUnloadedCall(const char* soname, const char* name);

template <std::size_t count>
class RuntimeLibrary {
 public:
  constexpr RuntimeLibrary(const char* soname, const std::array<const char*, count>& names)
      : soname_(soname), names_(names) {}

  // Opens the library and resolves every name, the first time only; false when impossible.
  bool load() {
    std::call_once(once_, [this] { result_ = openRuntimeLibrary(soname_, names_, addresses_); });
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
  std::array<void*, count> addresses_{};
  std::once_flag once_;
  RuntimeLibraryLoad result_;
};

}  // namespace platform
