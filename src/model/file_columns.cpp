/*
 * Tracks the 1-based column a file line has reached and gives the padding text for zone and column
 * moves. ResultLine passes each written piece to advance before asking for the next padding.
 */
#include "model/file_columns.h"

#include "model/print_zones.h"

namespace model {

void FileColumns::advance(std::string_view written) {
  for (char c : written) {
    if (c == '\r') column_ = 1;
    else if (c != '\n') ++column_;
  }
}

std::string FileColumns::zoneText() const {
  // Starting one past the current column forces at least one space: from column 15 it writes 14
  // spaces and lands on column 29.
  long column = column_ + 1;
  std::string spaces(" ");
  for (; !startsPrintZone(column); ++column) spaces.push_back(' ');
  return spaces;
}

std::string FileColumns::tabText(long column) const {
  if (column < 1) column = 1;
  if (column >= column_) return std::string(static_cast<std::size_t>(column - column_), ' ');
  return "\r\n" + std::string(static_cast<std::size_t>(column - 1), ' ');
}

}  // namespace model
