/*
 * Walks each screen-bound result line item by item, sends each item kind to its console call, and
 * closes every line with one printText call that is given true.
 */
#include "shell/result_line_screen.h"

#include "console/console.h"

namespace shell {

void printResultLine(console::Console& con, const model::ResultLine& line) {
  using Kind = model::ResultLine::Kind;
  for (const model::ResultLine::Item& item : line.items()) {
    switch (item.kind) {
      case Kind::text: con.printItem(item.screenText); break;
      case Kind::picture: con.printText(item.screenText, false); break;
      case Kind::tab: con.printItem(con.tabTo(item.column)); break;
      case Kind::nextZone: con.nextZone(); break;
      case Kind::number: con.printNumber(item.value); break;
    }
  }
  con.printText("", true);
}

void printResultLines(console::Console& con, const model::ResultLines& lines) {
  // Lines whose goesToScreen is false are skipped here.
  for (const model::ResultLine& line : lines)
    if (line.goesToScreen()) printResultLine(con, line);
}

}  // namespace shell
