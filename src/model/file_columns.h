// The column rules of the results file's lines.
#pragma once

#include <string>
#include <string_view>

namespace model {

// The column rules of a file line: where the text written leaves the column, and what a move to
// the next print zone or to a column writes from there.
class FileColumns {
 public:
  long column() const { return column_; }
  // '\r' returns to column 1, '\n' keeps the column, any other byte advances it.
  void advance(std::string_view written);
  // Spaces up to the next print zone (at least one).
  std::string zoneText() const;
  // Spaces up to `column`, or a line end and spaces when the line is already past it.
  std::string tabText(long column) const;

 private:
  long column_ = 1;
};

}  // namespace model
