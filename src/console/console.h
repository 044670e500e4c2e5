// The console services every screen is built from: the text screen and its printing rules,
// tones, line input and key waits, the results file, the clock texts, run-time errors and the
// end of the program. Sections draw, read and write through this class only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "text/cp437.h"
#include "console/line_input.h"
#include "console/number_format.h"
#include "console/report_file.h"
#include "console/text_screen.h"
#include "platform/platform.h"

namespace console {

// How the program ended; thrown to unwind to main(), which exits with status 0.
enum class EndReason { confirmedQuit, stopRequest, errorBoxNo };
struct ProgramEnded {
  EndReason reason;
};

namespace runtimeError {
inline constexpr int illegalFunctionCall = 5;
inline constexpr int subscriptOutOfRange = 9;
}  // namespace runtimeError

// Where a console operation was called from (its default argument takes the caller's place).
struct Location {
  const char* file;
  int line;
  static constexpr Location current(const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
    return Location{file, line};
  }
};

// The message of a run-time error number.
std::string_view runtimeErrorMessage(int number);
// The location number shown after "Line:": unique to each calling step of the program.
int locationNumber(const Location& location);

class Console {
 public:
  explicit Console(platform::Platform& platform) : platform_(platform) {}
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  TextScreen& screen() { return screen_; }
  const TextScreen& screen() const { return screen_; }
  platform::Platform& platform() { return platform_; }

  // ---- Screen ----
  void setColours(std::optional<int> foreground, std::optional<int> background,
                  Location location = Location::current());
  void clearScreen();
  void moveCursor(std::optional<int> row, std::optional<int> column,
                  std::optional<int> showCursor = std::nullopt, Location location = Location::current());
  void printText(std::string_view text, bool endLine = false);
  void printItem(std::string_view text);
  std::string tabTo(int column) const { return screen_.tabTo(column); }
  void nextZone();
  void playTone(int frequencyHz, int durationTicks, Location location = Location::current());

  // Shorthands built on the operations above.
  void printLine(std::string_view text = {});                 // one item, then a line end
  void printNumber(float value);                              // free-format item: text and a space
  void printPicture(std::string_view picture, float value);   // picture field, no fit rule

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
  bool fileWriteFreeNumber(int fileNumber, float value, Location location = Location::current());
  bool fileNextZone(int fileNumber, Location location = Location::current());
  bool fileTabTo(int fileNumber, long column, Location location = Location::current());
  bool fileEndLine(int fileNumber, Location location = Location::current());
  const ReportFiles& files() const { return files_; }

  // ---- Clock ----
  std::string currentDateText(Location location = Location::current());    // MM-DD-YYYY
  std::string dayFirstDateText(Location location = Location::current());   // DD-MM-YYYY
  std::string currentTimeText(Location location = Location::current());    // HH:MM:SS

  // ---- Run-time errors and the end ----
  // Shows the Yes/No box; returns after Yes, ends the program after No.
  void raiseRuntimeError(int number, Location location = Location::current());
  [[noreturn]] void endProgram();
  // Ends the program when a stop has been requested.
  void checkStop();

 private:
  platform::Key nextKey(int pollMilliseconds);
  template <typename Check>
  std::string readAnswer(Check check);
  bool reportFileResult(int errorNumber, const Location& location);

  platform::Platform& platform_;
  TextScreen screen_;
  KeyBuffer keys_;
  ReportFiles files_;
};

}  // namespace console
