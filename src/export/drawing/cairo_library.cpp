/*
 * Resolves the cairo functions the PDF writer needs in libcairo.so.2 at run time, through the
 * program's runtime-library loader. The X-macro list expands once into an array of names and once
 * into assignments in the same order, so addresses[next++] pairs each address with its member. The
 * loading runs at the first loadCairoLibrary call and its result, success or the missing name, is
 * kept in a function-local static for every later call.
 */
#include "export/drawing/cairo_library.h"

#include <array>

#include "platform/runtime/runtime_library.h"

namespace exports {

namespace {

constexpr const char* cairoSoname = "libcairo.so.2";

#define YAGOPLAN_CAIRO_NAME(name) #name,
constexpr std::array cairoNames = {YAGOPLAN_CAIRO_FUNCTIONS(YAGOPLAN_CAIRO_NAME)};
#undef YAGOPLAN_CAIRO_NAME
// Since cairo 1.16 only.
constexpr std::array<const char*, 1> optionalNames = {"cairo_pdf_surface_set_metadata"};

struct LoadedCairo {
  CairoLibrary library;
  bool loaded = false;
  std::string missing;
};

// Through the program's one loader of libraries opened at run time.
LoadedCairo load() {
  LoadedCairo result;
  std::array<void*, cairoNames.size()> addresses{};
  std::array<void*, optionalNames.size()> optional{};
  const platform::RuntimeLibraryLoad opened =
      platform::openRuntimeLibrary(cairoSoname, {cairoNames, addresses}, {optionalNames, optional});
  if (!opened.loaded) {
    // The loader may report no missing name; the soname is then named instead.
    result.missing = opened.missing ? opened.missing : cairoSoname;
    return result;
  }
  CairoLibrary& c = result.library;
  std::size_t next = 0;
#define YAGOPLAN_CAIRO_ASSIGN(name) c.name = reinterpret_cast<decltype(c.name)>(addresses[next++]);
  YAGOPLAN_CAIRO_FUNCTIONS(YAGOPLAN_CAIRO_ASSIGN)
#undef YAGOPLAN_CAIRO_ASSIGN
  c.cairo_pdf_surface_set_metadata = reinterpret_cast<decltype(c.cairo_pdf_surface_set_metadata)>(optional[0]);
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
