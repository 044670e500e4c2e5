// Results-file names in the page: the names Windows refuses get its run-time errors, and the
// others their path in the page's file system.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "console/web_file_names.h"
#include "text/cp437.h"

namespace {

using console::RuntimeError;

// Each row pairs a name with its expected outcome: an empty error means the name is accepted, and
// only then is its path checked.
struct NameCase {
  const char* name;  // UTF-8, converted to CP437
  std::optional<RuntimeError> error;
  const char* path;  // when taken
};

// The cases show where the lines fall. One letter before a colon is a drive and gives
// deviceUnavailable. A longer or digit prefix, any of ? * < > | ", a tab or an escape gives
// fileNotFound. Backslashes come out as slashes in the path.
TEST(WebFileNames, RefusesWhatWindowsRefusesAndPlacesTheRest) {
  const NameCase cases[] = {
      {"essai.txt", std::nullopt, "essai.txt"},
      {"réglé.txt", std::nullopt, "réglé.txt"},
      {"ÉTÉ 2m.txt", std::nullopt, "ÉTÉ 2m.txt"},
      {".txt", std::nullopt, ".txt"},
      {"nulle\\part.txt", std::nullopt, "nulle/part.txt"},
      {"nulle/part.txt", std::nullopt, "nulle/part.txt"},
      {"Q:essai.txt", RuntimeError::deviceUnavailable, nullptr},
      {"c:\\essai.txt", RuntimeError::deviceUnavailable, nullptr},
      {"a:b.txt", RuntimeError::deviceUnavailable, nullptr},
      {"ab:c.txt", RuntimeError::fileNotFound, nullptr},
      {"1:x.txt", RuntimeError::fileNotFound, nullptr},
      {"quoi?.txt", RuntimeError::fileNotFound, nullptr},
      {"a*.txt", RuntimeError::fileNotFound, nullptr},
      {"<a>.txt", RuntimeError::fileNotFound, nullptr},
      {"a|b.txt", RuntimeError::fileNotFound, nullptr},
      {"\"a\".txt", RuntimeError::fileNotFound, nullptr},
      {"tab\there.txt", RuntimeError::fileNotFound, nullptr},
      {"\x1b.txt", RuntimeError::fileNotFound, nullptr},
  };
  for (const NameCase& c : cases) {
    // The functions under test take CP437 text, so each UTF-8 literal is converted first.
    const std::string name = cp437::fromUtf8(c.name);
    // Streaming the UTF-8 name into the failure message tells which row failed.
    EXPECT_EQ(console::runtimeErrorForWebFileName(name), c.error) << c.name;
    if (c.path != nullptr) {
      EXPECT_EQ(console::webFilePath(name), c.path) << c.name;
    }
  }
}

}  // namespace
