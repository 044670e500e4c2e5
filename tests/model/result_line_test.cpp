#include <gtest/gtest.h>

#include <string>

#include "model/file_columns.h"
#include "model/result_line.h"

namespace {

TEST(ResultLine, ColumnsZonesAndNumbersInTheFile) {
  model::ResultLine line;
  line.text("ABC").tab(10).text("X");
  line.tab(2).tab(2);          // behind the column: new line, then one space; then nothing
  line.nextZone().text("Z");   // from 2 to 15, then column 16
  line.nextZone().nextZone();  // to 29, then a whole zone to 43
  line.number(12);
  EXPECT_EQ(line.fileText(), "ABC      X\r\n " + std::string(13, ' ') + "Z" + std::string(27, ' ') + " 12 \r\n");

  model::ResultLine longLine;
  longLine.text(std::string(120, 'w')).tab(0);  // a column below 1 counts as 1
  EXPECT_EQ(longLine.fileText(), std::string(120, 'w') + "\r\n\r\n");
  EXPECT_EQ(model::ResultLine().fileText(), "\r\n");
}

TEST(ResultLine, TheScreenTextMayDifferButNotTheFile) {
  model::ResultLine line;
  line.text("file", "screen").picture("##.#", 1.25f);
  EXPECT_EQ(line.fileTextWithoutEnd(), "file 1.3");
  EXPECT_EQ(line.items().at(0).screenText, "screen");
}

TEST(FileColumns, CarriageReturnRestartsTheCountLineFeedKeepsIt) {
  model::FileColumns columns;
  columns.advance("abc\rde\nf");
  EXPECT_EQ(columns.column(), 4);
}

}  // namespace
