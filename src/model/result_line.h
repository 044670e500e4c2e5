// One line of results: a list of items that give the same text in the file and on the screen (a
// move to a column, a zone, a number in free or picture format), and whether it goes to both, to
// the file only or to the screen only. The file's text is also the command line's report. Made by
// pure functions; written by the screens, rendered to text by the command line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/location.h"

namespace model {

// Where a line goes.
enum class LineOutput { fileAndScreen, fileOnly, screenOnly };

class ResultLine {
 public:
  // The location of the line's construction is the step its file errors report.
  explicit ResultLine(Location location = Location::current()) : location_(location) {}
  explicit ResultLine(std::string_view text, Location location = Location::current()) : location_(location) {
    this->text(text);
  }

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

  ResultLine& to(LineOutput output) {
    output_ = output;
    return *this;
  }
  // The screen waits for a key after the line (the long lists' pauses).
  ResultLine& pauseAfter() {
    pauseAfter_ = true;
    return *this;
  }

  LineOutput output() const { return output_; }
  bool pausesAfter() const { return pauseAfter_; }
  Location location() const { return location_; }
  bool goesToFile() const { return output_ != LineOutput::screenOnly; }
  bool goesToScreen() const { return output_ != LineOutput::fileOnly; }

  // The line as the results file holds it, CP437 with its CR LF.
  std::string fileText() const { return fileTextWithoutEnd() + "\r\n"; }
  // The same without the line end.
  std::string fileTextWithoutEnd() const;

  enum class Kind { text, tab, nextZone, number, picture };
  struct Item {
    Kind kind;
    std::string fileText;
    std::string screenText;
    int column = 0;
    float value = 0;
  };
  const std::vector<Item>& items() const { return items_; }

  // The same line with each literal text passed through `change` (a translation at the output).
  template <typename Change>
  ResultLine withTextsChanged(Change change) const {
    ResultLine line = *this;
    for (Item& item : line.items_)
      if (item.kind == Kind::text) {
        item.fileText = change(std::string_view(item.fileText));
        item.screenText = change(std::string_view(item.screenText));
      }
    return line;
  }

 private:
  std::vector<Item> items_;
  LineOutput output_ = LineOutput::fileAndScreen;
  bool pauseAfter_ = false;
  Location location_;
};

using ResultLines = std::vector<ResultLine>;

// The lines that go to the results file, joined.
std::string fileTextOf(const ResultLines& lines);
// The same lines as a report, each ended by a line feed alone (CP437).
std::string reportTextOf(const ResultLines& lines);

// "  " or "   " followed by 72 hyphens: the rules that close the result tables.
std::string dashLine(int indent);

}  // namespace model
