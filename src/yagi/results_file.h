// The results file of a Yagi design and the one way every result line reaches it and the
// screen: a ResultLine is a list of items emitted first with the file operations, then with
// the screen operations, so the two outputs cannot drift apart.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"

namespace yagi {

class ResultLine {
 public:
  ResultLine() = default;
  explicit ResultLine(std::string_view text) { this->text(text); }

  // A literal text (an item on the screen).
  ResultLine& text(std::string_view text);
  // A text that differs between the file and the screen.
  ResultLine& text(std::string_view fileText, std::string_view screenText);
  // A move to a column of the current line.
  ResultLine& tab(int column);
  // A move to the next 14-column print zone.
  ResultLine& nextZone();
  // A free-format number followed by one space.
  ResultLine& number(float value);
  // A number through a picture format such as "#####.##" (nothing added around it).
  ResultLine& picture(std::string_view picture, float value);
  // The time of day, read from the clock separately for each output.
  ResultLine& timeOfDay();

  // The line to the results file, then to the screen, each ended.
  void write(console::Console& con, console::Location location = console::Location::current()) const;
  void writeToFile(console::Console& con, console::Location location = console::Location::current()) const;
  void writeToScreen(console::Console& con) const;

 private:
  enum class Kind { text, tab, nextZone, number, picture, timeOfDay };
  struct Item {
    Kind kind;
    std::string fileText;
    std::string screenText;
    int column = 0;
    float value = 0;
  };
  // Writes one item to the results file; false when the write failed.
  static bool writeItemToFile(console::Console& con, const Item& item, console::Location location);

  std::vector<Item> items_;
};

// An empty line to the file and the screen.
void writeEmptyLine(console::Console& con, console::Location location = console::Location::current());

// "  " or "   " followed by 72 hyphens: the rules that close the result tables.
std::string dashLine(int indent);

}  // namespace yagi
