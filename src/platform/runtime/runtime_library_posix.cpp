#include "platform/runtime/runtime_library.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform {

RuntimeLibraryLoad openRuntimeLibrary(const char* soname, std::span<const char* const> names,
                                      std::span<void*> addresses) {
  std::fill(addresses.begin(), addresses.end(), nullptr);
  // Bound lazily, as a linked library would be: SDL alone brings some fifty libraries.
  void* library = dlopen(soname, RTLD_LAZY | RTLD_LOCAL);
  if (library == nullptr) return {false, soname};
  for (std::size_t i = 0; i < names.size() && i < addresses.size(); ++i) {
    addresses[i] = dlsym(library, names[i]);
    if (addresses[i] == nullptr) {
      std::fill(addresses.begin(), addresses.end(), nullptr);
      dlclose(library);
      return {false, names[i]};
    }
  }
  return {true, nullptr};
}

std::string describeFailure(const char* soname, const RuntimeLibraryLoad& load) {
  if (load.loaded) return {};
  if (load.missing == nullptr || std::strcmp(load.missing, soname) == 0) return std::string(soname) + " est introuvable";
  return std::string(soname) + " est trop ancienne (il lui manque " + load.missing + ")";
}

void stopOnUnloadedCall(const char* soname, const char* name) {
  std::fprintf(stderr, "yagoplan : %s appelée alors que %s n'a pas pu être chargée.\n", name, soname);
  std::abort();
}

}  // namespace platform
