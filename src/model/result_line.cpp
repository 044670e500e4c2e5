/*
 * Builds lines item by item through chained calls and renders their file text. Texts and pictures
 * are formatted as they are added, while tabs, zones and free numbers are resolved at rendering
 * time against a FileColumns that follows every byte written so far. fileTextOf and reportTextOf
 * keep only lines that go to the file; the first ends them with CR LF, the second with a bare LF.
 */
#include "model/result_line.h"

#include "model/file_columns.h"
#include "model/number_format.h"

namespace model {

ResultLine& ResultLine::text(std::string_view text) { return this->text(text, text); }

ResultLine& ResultLine::text(std::string_view fileText, std::string_view screenText) {
  items_.push_back({Kind::text, std::string(fileText), std::string(screenText)});
  return *this;
}

ResultLine& ResultLine::tab(int column) {
  items_.push_back({Kind::tab, {}, {}, column});
  return *this;
}

ResultLine& ResultLine::nextZone() {
  items_.push_back({Kind::nextZone, {}, {}});
  return *this;
}

ResultLine& ResultLine::number(float value) {
  items_.push_back({Kind::number, {}, {}, 0, value});
  return *this;
}

ResultLine& ResultLine::picture(std::string_view picture, float value) {
  const std::string field = formatPicture(picture, value);
  // Formatted once here, the same text on both sides. Its kind stays picture, so withTextsChanged
  // never passes a number through a translation.
  items_.push_back({Kind::picture, field, field});
  return *this;
}

std::string ResultLine::fileTextWithoutEnd() const {
  FileColumns columns;
  std::string text;
  // Every piece both appends and advances the column, so a later tab or zone measures from where
  // the line really is.
  const auto write = [&](const std::string& written) {
    text += written;
    columns.advance(written);
  };
  for (const Item& item : items_) {
    switch (item.kind) {
      case Kind::text:
      case Kind::picture: write(item.fileText); break;
      // A tab to a column the line has already passed writes a CR LF and restarts the line, which
      // advance follows by resetting to column 1.
      case Kind::tab: write(columns.tabText(item.column)); break;
      case Kind::nextZone: write(columns.zoneText()); break;
      // The free format's leading sign position and this trailing space frame each number.
      case Kind::number: write(formatFreeNumber(item.value) + " "); break;
    }
  }
  return text;
}

std::string fileTextOf(const ResultLines& lines) {
  std::string text;
  for (const ResultLine& line : lines)
    if (line.goesToFile()) text += line.fileText();
  return text;
}

std::string reportTextOf(const ResultLines& lines) {
  std::string text;
  for (const ResultLine& line : lines)
    if (line.goesToFile()) text += line.fileTextWithoutEnd() + "\n";
  return text;
}

std::string dashLine(int indent) { return std::string(static_cast<std::size_t>(indent), ' ') + std::string(72, '-'); }

}  // namespace model
