/*
 * Opens shared libraries with dlopen and resolves their symbols with dlsym, all or nothing for the
 * required names. It also turns a failed load into a French message, or into an abort when a
 * function is called anyway. RuntimeLibrary calls openRuntimeLibrary once and stopOnUnloadedCall
 * when an address is still null.
 */
#include "platform/runtime/runtime_library.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform {

RuntimeLibraryLoad openRuntimeLibrary(const char* soname, RuntimeSymbols required, RuntimeSymbols optional,
                                      RuntimeOpen open) {
  // Cleared first, so every failure path, a missing library included, leaves each address null.
  std::fill(required.addresses.begin(), required.addresses.end(), nullptr);
  std::fill(optional.addresses.begin(), optional.addresses.end(), nullptr);
  // Bound lazily, as a linked library would be: SDL alone brings some fifty libraries.
  const int mode = RTLD_LAZY | RTLD_LOCAL | (open == RuntimeOpen::ifLoaded ? RTLD_NOLOAD : 0);
  void* library = dlopen(soname, mode);
  // The soname itself goes in missing, which describeFailure reads as "not found".
  if (library == nullptr) return {false, soname};
  // The loop stops at the shorter span, so a name without a slot is never looked up.
  for (std::size_t i = 0; i < required.names.size() && i < required.addresses.size(); ++i) {
    required.addresses[i] = dlsym(library, required.names[i]);
    if (required.addresses[i] == nullptr) {
      // Addresses resolved before the failing name are cleared again, so a caller never sees a
      // partial set.
      std::fill(required.addresses.begin(), required.addresses.end(), nullptr);
      dlclose(library);
      return {false, required.names[i]};
    }
  }
  // An optional name the library lacks stays null and never makes the load fail.
  for (std::size_t i = 0; i < optional.names.size() && i < optional.addresses.size(); ++i)
    optional.addresses[i] = dlsym(library, optional.names[i]);
  return {true, nullptr};
}

std::string describeFailure(const char* soname, const RuntimeLibraryLoad& load) {
  if (load.loaded) return {};
  // A missing name equal to the soname, or none at all, means dlopen failed; any other name is a
  // symbol the library lacks.
  if (load.missing == nullptr || std::strcmp(load.missing, soname) == 0)
    return std::string(soname) + " est introuvable";
  return std::string(soname) + " est trop ancienne (il lui manque " + load.missing + ")";
}

void stopOnUnloadedCall(const char* soname, const char* name) {
  std::fprintf(stderr, "yagoplan : %s appelée alors que %s n'a pas pu être chargée.\n", name, soname);
  // std::abort raises SIGABRT, which the terminal's fatal-signal handler catches to give the
  // terminal back before the program ends.
  std::abort();
}

}  // namespace platform
