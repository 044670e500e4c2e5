#include "export/drawing/cairo_library.h"

#include <dlfcn.h>

namespace exports {

namespace {

constexpr const char* cairoSoname = "libcairo.so.2";

struct LoadedCairo {
  CairoLibrary library;
  bool loaded = false;
  std::string missing;
};

template <typename Function>
bool resolve(void* handle, const char* name, Function& function) {
  function = reinterpret_cast<Function>(::dlsym(handle, name));
  return function != nullptr;
}

LoadedCairo load() {
  LoadedCairo result;
  void* handle = ::dlopen(cairoSoname, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    result.missing = cairoSoname;
    return result;
  }
  CairoLibrary& c = result.library;
#define YAGOPLAN_CAIRO_RESOLVE(name)                        \
  if (result.missing.empty() && !resolve(handle, #name, c.name)) \
    result.missing = #name;
  YAGOPLAN_CAIRO_FUNCTIONS(YAGOPLAN_CAIRO_RESOLVE)
#undef YAGOPLAN_CAIRO_RESOLVE
  if (!result.missing.empty()) {
    ::dlclose(handle);
    result.library = CairoLibrary{};
    return result;
  }
  resolve(handle, "cairo_pdf_surface_set_metadata", c.cairo_pdf_surface_set_metadata);
  result.loaded = true;
  return result;
}

}  // namespace

const CairoLibrary* loadCairoLibrary(std::string& missing) {
  static const LoadedCairo loaded = load();
  missing = loaded.missing;
  return loaded.loaded ? &loaded.library : nullptr;
}

}  // namespace exports
