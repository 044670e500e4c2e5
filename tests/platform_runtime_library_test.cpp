// The run-time library loader: all the required names or nothing, optional names as found, and
// a library opened only once something has loaded it.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

#include "platform/runtime/runtime_library.h"

namespace {

using platform::openRuntimeLibrary;
using platform::RuntimeOpen;

// Each test here loads the C library by this name, which provides strlen, memcmp and strchr, so
// only the nonsense name used below can be missing from it.
constexpr const char* libc = "libc.so.6";

TEST(RuntimeLibrary, ResolvesEveryRequiredNameAndTheOptionalOnesFound) {
  const std::array<const char*, 2> names = {"strlen", "memcmp"};
  const std::array<const char*, 2> optionalNames = {"strchr", "yagoplan_no_such_function"};
  std::array<void*, 2> addresses{};
  std::array<void*, 2> optionalAddresses{};
  // The required and optional names are each passed as a pair of a name array and an address array
  // of the same length, and each resolved address lands at its name's index.
  const auto load = openRuntimeLibrary(libc, {names, addresses}, {optionalNames, optionalAddresses});
  ASSERT_TRUE(load.loaded);
  using Length = std::size_t (*)(const char*);
  // Calling the resolved strlen proves that the slot holds the real function: "yagi" gives 4.
  EXPECT_EQ(reinterpret_cast<Length>(addresses[0])("yagi"), 4u);
  EXPECT_NE(addresses[1], nullptr);
  EXPECT_NE(optionalAddresses[0], nullptr);
  // An optional name that the library lacks leaves its slot null and does not stop the load from
  // succeeding.
  EXPECT_EQ(optionalAddresses[1], nullptr);
}

TEST(RuntimeLibrary, NamesWhatIsMissingAndKeepsNoAddress) {
  struct Case {
    const char* soname;
    RuntimeOpen open;
    const char* missing;
    std::string failure;
  };
  const Case cases[] = {
      {libc, RuntimeOpen::load, "yagoplan_no_such_function",
       "libc.so.6 est trop ancienne (il lui manque yagoplan_no_such_function)"},
      {"libyagoplan-absent.so.1", RuntimeOpen::load, "libyagoplan-absent.so.1",
       "libyagoplan-absent.so.1 est introuvable"},
      {"libyagoplan-absent.so.1", RuntimeOpen::ifLoaded, "libyagoplan-absent.so.1",
       "libyagoplan-absent.so.1 est introuvable"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.soname);
    const std::array<const char*, 3> names = {"strlen", "yagoplan_no_such_function", "memcmp"};
    // Every slot starts out non-null, pointing at the array itself, so the later check shows the
    // loader cleared them rather than left them alone; "strlen" resolves before the missing name,
    // so its address has to be undone too.
    std::array<void*, 3> addresses = {&addresses, &addresses, &addresses};
    const auto load = openRuntimeLibrary(c.soname, {names, addresses}, {}, c.open);
    EXPECT_FALSE(load.loaded);
    // The missing name is the first absent symbol when the library opens, or the soname itself
    // when it cannot be opened in either mode.
    EXPECT_STREQ(load.missing, c.missing);
    EXPECT_EQ(addresses, (std::array<void*, 3>{}));
    EXPECT_EQ(platform::describeFailure(c.soname, load), c.failure);
  }
}

TEST(RuntimeLibrary, OpensALibraryIfLoadedOnlyOnceSomethingHasLoadedIt) {
  // ncursesw, which the build needs, is loaded by nothing else in the tests.
  constexpr const char* curses = "libncursesw.so.6";
  const std::array<const char*, 1> names = {"curs_set"};
  std::array<void*, 1> addresses{};
  // Asked with ifLoaded before anything has loaded ncursesw, the loader reports no load.
  EXPECT_FALSE(openRuntimeLibrary(curses, {names, addresses}, {}, RuntimeOpen::ifLoaded).loaded);
  ASSERT_TRUE(openRuntimeLibrary(curses, {names, addresses}).loaded);
  std::array<void*, 1> again{};
  EXPECT_TRUE(openRuntimeLibrary(curses, {names, again}, {}, RuntimeOpen::ifLoaded).loaded);
  // The second lookup through the already loaded library gives the same addresses as the full
  // load.
  EXPECT_EQ(again, addresses);
}

}  // namespace
