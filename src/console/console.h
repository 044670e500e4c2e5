// The console every screen is built from: the text screen and its printing rules, tones, line
// input and key waits, the results file, the clock texts, run-time errors and the end of the
// program. Sections draw, read and write through this class only. Each group of members is
// defined in the file of its service (console.cpp for the screen and tones, line_input.cpp,
// report_file.cpp, clock.cpp, runtime_error.cpp, program_end.cpp).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "console/colours.h"
#include "console/line_input.h"
#include "console/report_file.h"
#include "console/runtime_error.h"
#include "console/text_screen.h"
#include "platform/platform.h"

namespace console {

class Console {
 public:
  explicit Console(platform::Platform& platform) : platform_(platform) {}
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  TextScreen& screen() { return screen_; }
  const TextScreen& screen() const { return screen_; }
  platform::Platform& platform() { return platform_; }

  // ---- Screen ----
  // Colour numbers as the colour statement takes them (0-31 and 0-15; out of range is error 5).
  void setColours(std::optional<int> foreground, std::optional<int> background,
                  Location location = Location::current());
  void setColours(const ColourPair& colours, Location location = Location::current());
  void clearScreen();
  void moveCursor(std::optional<int> row, std::optional<int> column, std::optional<int> showCursor = std::nullopt,
                  Location location = Location::current());
  void printText(std::string_view text, bool endLine = false);
  void printItem(std::string_view text);
  std::string tabTo(int column) const { return screen_.tabTo(column); }
  void nextZone();
  void playTone(int frequencyHz, int durationTicks, Location location = Location::current());

  // Shorthands built on the operations above.
  void printLine(std::string_view text = {});                // one item, then a line end
  void printNumber(float value);                             // free-format item: text and a space
  void printPicture(std::string_view picture, float value);  // picture field, no fit rule

  // ---- Keyboard ----
  std::optional<platform::Key> readKey();
  void waitForKey();
  std::string inputText();
  float inputNumber();
  // The question, "? ", then the answer on the same row.
  std::string askText(std::string_view question);
  float askNumber(std::string_view question);
  void discardTypeAhead();

  // ---- Results file ----
  // Each write returns false when it failed (its error has then been reported).
  void openOutputFile(std::string_view name, int fileNumber, Location location = Location::current());
  void closeFile(int fileNumber) { files_.closeFile(fileNumber); }
  void closeAllFiles() { files_.closeAllFiles(); }
  bool fileWriteText(int fileNumber, std::string_view text, Location location = Location::current());
  bool fileEndLine(int fileNumber, Location location = Location::current());
  const ReportFiles& files() const { return files_; }

  // ---- Clock ----
  std::string dayFirstDateText(Location location = Location::current());  // DD-MM-YYYY
  std::string currentTimeText(Location location = Location::current());   // HH:MM:SS

  // ---- Run-time errors and the end ----
  // Shows the Yes/No box; returns after Yes, ends the program after No.
  void raiseRuntimeError(RuntimeError error, Location location = Location::current());
  [[noreturn]] void endProgram();
  // Ends the program when a stop has been requested.
  void checkStop();

 private:
  platform::Key nextKey();
  template <typename Check>
  std::string readAnswer(Check check);
  bool reportFileResult(ErrorResult result, const Location& location);

  platform::Platform& platform_;
  TextScreen screen_;
  KeyBuffer keys_;
  ReportFiles files_;
};

}  // namespace console
