// The page's file system: names refused as Windows refuses them, the rest written in memory and
// handed over whole at the close.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "console/web_files.h"
#include "text/cp437.h"

namespace {

using console::RuntimeError;

// Same shape as the path cases, but the expectation is the name the close hands back for the
// download.
struct NameCase {
  const char* name;  // UTF-8, typed name plus ".txt"
  std::optional<RuntimeError> error;
  const char* downloadName;  // when taken
};

// Here directories matter. A leading dot, dot-dot or backslash that ends at the top is accepted
// and stripped, and so is a named directory undone by dot-dot, leaving the bare file name. A path
// that stays in a named directory gives pathNotFound. ".\\" with no file after it gives
// fileNotFound.
TEST(WebFiles, RefusesTheNamesWindowsRefusesAndNamesTheDownloadOfTheOthers) {
  const NameCase cases[] = {
      {"essai.txt", std::nullopt, "essai.txt"},
      {"réglé.txt", std::nullopt, "réglé.txt"},
      {"ÉTÉ 2m.txt", std::nullopt, "ÉTÉ 2m.txt"},
      {".txt", std::nullopt, ".txt"},
      {"essai.txt.txt", std::nullopt, "essai.txt.txt"},
      {".\\essai.txt", std::nullopt, "essai.txt"},
      {"./essai.txt", std::nullopt, "essai.txt"},
      {"..\\essai.txt", std::nullopt, "essai.txt"},
      {"\\essai.txt", std::nullopt, "essai.txt"},
      {"nulle\\..\\essai.txt", std::nullopt, "essai.txt"},
      {"nulle\\part.txt", RuntimeError::pathNotFound, nullptr},
      {"nulle/part.txt", RuntimeError::pathNotFound, nullptr},
      {"..\\nulle\\part.txt", RuntimeError::pathNotFound, nullptr},
      {"\\tmp\\essai.txt", RuntimeError::pathNotFound, nullptr},
      {"Q:essai.txt", RuntimeError::deviceUnavailable, nullptr},
      {"c:\\essai.txt", RuntimeError::deviceUnavailable, nullptr},
      {"ab:c.txt", RuntimeError::fileNotFound, nullptr},
      {"1:x.txt", RuntimeError::fileNotFound, nullptr},
      {"quoi?.txt", RuntimeError::fileNotFound, nullptr},
      {"a*.txt", RuntimeError::fileNotFound, nullptr},
      {"<a>.txt", RuntimeError::fileNotFound, nullptr},
      {"a|b.txt", RuntimeError::fileNotFound, nullptr},
      {"\"a\".txt", RuntimeError::fileNotFound, nullptr},
      {"tab\there.txt", RuntimeError::fileNotFound, nullptr},
      {"\x1b.txt", RuntimeError::fileNotFound, nullptr},
      {".\\", RuntimeError::fileNotFound, nullptr},
  };
  for (const NameCase& c : cases) {
    // A fresh WebFiles per case keeps one name's handle and buffer from reaching the next.
    console::WebFiles files;
    const auto opened = files.open(cp437::textFromUtf8(c.name));
    EXPECT_EQ(opened.error, c.error) << c.name;
    // A refused name has no file to close, so only accepted names go on to the close.
    if (c.downloadName == nullptr) continue;
    const auto closed = files.close(opened.handle);
    ASSERT_TRUE(closed.has_value()) << c.name;
    EXPECT_EQ(closed->name, c.downloadName) << c.name;
  }
}

// Two files are open at once. This shows that writes follow their handle, that a close returns
// name and bytes once, and that a closed handle is dead.
TEST(WebFiles, HandsTheBytesOverWholeAtTheCloseAndStartsEachOpenEmpty) {
  console::WebFiles files;
  const auto first = files.open("r\x82gl\x82.txt");
  const auto second = files.open("autre.txt");
  ASSERT_FALSE(first.error);
  ASSERT_FALSE(second.error);
  // The returned count is in bytes: 10 for the ten-byte literal.
  EXPECT_EQ(files.write(first.handle, "\x90L\x90MENTS\r\n", 10).written, 10u);
  EXPECT_EQ(files.write(second.handle, "x", 1).written, 1u);
  EXPECT_EQ(files.write(first.handle, "fin", 3).written, 3u);
  // The second write to the first handle is appended after the first, so the close returns both in
  // order.
  const auto closed = files.close(first.handle);
  ASSERT_TRUE(closed.has_value());
  // The name was typed as CP437 bytes and comes back converted to UTF-8.
  EXPECT_EQ(closed->name, "réglé.txt");
  EXPECT_EQ(closed->bytes, "\x90L\x90MENTS\r\nfin");
  // A second close of the same handle gives nothing, and a write to it gives pathFileAccessError
  // instead of a count.
  EXPECT_EQ(files.close(first.handle), std::nullopt);
  EXPECT_EQ(files.write(first.handle, "x", 1).error, RuntimeError::pathFileAccessError);

  // Reopening the same name starts an empty buffer; nothing handed over at the earlier close comes
  // back.
  const auto again = files.open("r\x82gl\x82.txt");
  EXPECT_EQ(files.close(again.handle)->bytes, "");
  // The file left open all along still holds only its single byte, untouched by the other handle's
  // writes.
  EXPECT_EQ(files.close(second.handle)->bytes, "x");
}

}  // namespace
