// Runs a piece of the program on the headless platform with a key script, then exposes what
// it did: rows as UTF-8, cell colours, the cursor, tones, boxes and the files written.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/program_end.h"
#include "platform/headless/headless.h"
#include "shell/section_exit.h"

namespace testsupport {

// A fresh temporary directory made the current one for the life of the object.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

class HeadlessRun {
 public:
  HeadlessRun();

  platform::Headless platform;
  console::Console con{platform};

  // Runs `body`; a ProgramEnded ends it and is recorded. Returns what the body returned.
  template <typename Result>
  std::optional<Result> run(const std::function<Result()>& body) {
    try {
      return body();
    } catch (const console::ProgramEnded& ended) {
      endReason = ended.reason;
      return std::nullopt;
    }
  }
  void run(const std::function<void()>& body);

  // The whole program from the banner (the shell's runProgram).
  void runProgram();

  // A menu section on a key script, entered as a menu visit leaves things: white on blue after
  // the menu prompt. Nothing when the run stopped (script run out).
  using SectionEntry = shell::SectionExit (*)(console::Console&);
  std::optional<shell::SectionExit> runSection(SectionEntry entry, std::string_view keys);

  std::optional<console::EndReason> endReason;

  // Row r (1-25) as UTF-8: full 80 columns, or with trailing spaces removed.
  std::string row(int r) const;
  std::string rowTrimmed(int r) const;
  // All 25 trimmed rows joined by '\n' (for failure messages).
  std::string screenDump() const;
  const console::Cell& cell(int r, int c) const { return con.screen().cell(r, c); }
  int cursorRow() const { return con.screen().cursorRow(); }
  int cursorColumn() const { return con.screen().cursorColumn(); }
};

// Expected trimmed rows, by row number; a mismatch reports the whole screen.
using Rows = std::vector<std::pair<int, std::string>>;
void expectRows(const HeadlessRun& run, const Rows& rows);

// The bytes of a file (empty when it does not exist).
std::string readFileBytes(const std::filesystem::path& path);
// A file's CP437 bytes as UTF-8 text, CR LF kept.
std::string readFileUtf8(const std::filesystem::path& path);

}  // namespace testsupport
