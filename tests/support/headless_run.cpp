/*
 * Implements the test harness. TempDir makes a fresh working directory current and removes it
 * afterwards. HeadlessRun wraps program runs so that a ProgramEnded becomes a recorded endReason
 * instead of an exception. runProgram and runSection both go through run, so they catch in the
 * same way. Screen rows and written files are converted from CP437 to UTF-8 so tests can compare
 * them with readable literals.
 */
#include "support/headless_run.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

#include "app/main_menu.h"
#include "shell/colour_roles.h"
#include "text/cp437.h"

namespace testsupport {

// previous_ is set before the directory changes so the destructor can go back to it. The process
// id and a random number keep concurrent test processes apart.
TempDir::TempDir() : previous_(std::filesystem::current_path()) {
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    auto candidate = std::filesystem::temp_directory_path() /
                     ("yagoplan-test-" + std::to_string(::getpid()) + "-" + std::to_string(random()));
    // create_directory returns false when the name already exists, so a collision just tries
    // another random name. After 100 failures the constructor throws.
    if (std::filesystem::create_directory(candidate)) {
      path_ = candidate;
      // Becoming the current directory makes any relative file name the program writes land inside
      // the temporary directory.
      std::filesystem::current_path(path_);
      return;
    }
  }
  throw std::runtime_error("no temporary directory");
}

TempDir::~TempDir() {
  std::error_code ignored;
  // The error_code overloads keep the destructor from throwing. It leaves the directory before
  // removing it together with its contents.
  std::filesystem::current_path(previous_, ignored);
  std::filesystem::remove_all(path_, ignored);
}

HeadlessRun::HeadlessRun() = default;

// Only ProgramEnded is caught, and its reason stored; any other exception reaches the test.
void HeadlessRun::run(const std::function<void()>& body) {
  try {
    body();
  } catch (const console::ProgramEnded& ended) {
    endReason = ended.reason;
  }
}

void HeadlessRun::runProgram() {
  run([this] { app::runProgram(con); });
}

// The prompt colours and the typed keys are set up before entry is called, so the section starts
// as it would after the menu prompt. A ProgramEnded turns the result into nullopt.
std::optional<shell::SectionExit> HeadlessRun::runSection(SectionEntry entry, std::string_view keys) {
  con.setColours(shell::colours::prompt);
  platform.typeKeys(keys);
  return run<shell::SectionExit>([&] { return entry(con); });
}

void expectRows(const HeadlessRun& run, const Rows& rows) {
  for (const auto& [r, text] : rows) EXPECT_EQ(run.rowTrimmed(r), text) << "row " << r << "\n" << run.screenDump();
}

// Keeps all columns, trailing spaces included; glyphsToUtf8 turns CP437 box and accented glyphs
// into their UTF-8 forms.
std::string HeadlessRun::row(int r) const { return cp437::glyphsToUtf8(con.screen().rowText(r)); }

std::string HeadlessRun::rowTrimmed(int r) const {
  // Spaces are trimmed from the CP437 text before conversion, so only real space cells are
  // dropped.
  std::string text = con.screen().rowText(r);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return cp437::glyphsToUtf8(text);
}

std::string HeadlessRun::screenDump() const {
  std::string dump;
  for (int r = 1; r <= console::TextScreen::rowCount; ++r) {
    // Single-digit row numbers get a leading space, so " 9|" and "10|" line up in failure
    // messages.
    dump += (r < 10 ? " " : "") + std::to_string(r) + "|" + rowTrimmed(r) + "\n";
  }
  return dump;
}

std::string readFileBytes(const std::filesystem::path& path) {
  // Binary mode keeps CR LF pairs unchanged. If the file is missing, the stream fails and the
  // result is an empty string.
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Files go through textToUtf8 rather than the glyph conversion used for screen rows.
std::string readFileUtf8(const std::filesystem::path& path) { return cp437::textToUtf8(readFileBytes(path)); }

}  // namespace testsupport
