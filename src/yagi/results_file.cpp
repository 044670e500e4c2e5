#include "yagi/results_file.h"

#include "console/number_format.h"
#include "shell/colour_roles.h"
#include "shell/prompts.h"
#include "text/cp437.h"
#include "yagi/result_screens.h"

using namespace cp437::literals;

namespace yagi {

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
  const std::string field = console::formatPicture(picture, value);
  items_.push_back({Kind::picture, field, field});
  return *this;
}

ResultLine& ResultLine::timeOfDay() {
  items_.push_back({Kind::timeOfDay, {}, {}});
  return *this;
}

void ResultLine::write(console::Console& con, console::Location location) const {
  writeToFile(con, location);
  writeToScreen(con);
}

void ResultLine::writeToFile(console::Console& con, console::Location location) const {
  // A line is one step: once a write of it has failed (and the error box was answered Yes), the
  // rest of the line is left out, so a file that cannot be written reports each line once.
  for (const Item& item : items_)
    if (!writeItemToFile(con, item, location)) return;
  con.fileEndLine(resultsFileNumber, location);
}

bool ResultLine::writeItemToFile(console::Console& con, const Item& item, console::Location location) {
  switch (item.kind) {
    case Kind::text:
    case Kind::picture:
      return con.fileWriteText(resultsFileNumber, item.fileText, location);
    case Kind::tab:
      return con.fileTabTo(resultsFileNumber, item.column, location);
    case Kind::nextZone:
      return con.fileNextZone(resultsFileNumber, location);
    case Kind::number:
      return con.fileWriteFreeNumber(resultsFileNumber, item.value, location);
    case Kind::timeOfDay:
      return con.fileWriteText(resultsFileNumber, con.currentTimeText(location), location);
  }
  return true;
}

void ResultLine::writeToScreen(console::Console& con) const {
  for (const Item& item : items_) {
    switch (item.kind) {
      case Kind::text:
        con.printItem(item.screenText);
        break;
      case Kind::picture:
        con.printText(item.screenText, false);
        break;
      case Kind::tab:
        con.printItem(con.tabTo(item.column));
        break;
      case Kind::nextZone:
        con.nextZone();
        break;
      case Kind::number:
        con.printNumber(item.value);
        break;
      case Kind::timeOfDay:
        con.printItem(con.currentTimeText());
        break;
    }
  }
  con.printText("", true);
}

void writeEmptyLine(console::Console& con, console::Location location) { ResultLine().write(con, location); }

std::string dashLine(int indent) {
  return std::string(static_cast<std::size_t>(indent), ' ') + std::string(72, '-');
}

shell::ResultsOutcome askToSaveResults(console::Console& con, YagiDesign&) {
  con.closeAllFiles();
  con.setColours(shell::colours::prompt);
  con.moveCursor(22, 8, 1);
  const std::string answer = con.askText("Voulez-vous ENREGISTRER les résultats (<─┘=Oui ou Q=Quit) :  "_cp437);
  if (shell::isLetter(answer, 'Q')) return shell::ResultsOutcome::toQuitConfirmation;

  con.moveCursor(23, 8);
  const std::string fileName = con.askText("Nom du FICHIER (sans extension) : "_cp437);
  con.closeFile(resultsFileNumber);
  con.openOutputFile(fileName + ".txt", resultsFileNumber);
  writeResultsHeader(con, fileName);
  return shell::ResultsOutcome::proceed;
}

void writeResultsHeader(console::Console& con, const std::string& fileName) {
  con.setColours(shell::colours::screenText);
  con.clearScreen();
  writeEmptyLine(con);
  const std::string date = con.dayFirstDateText();
  ResultLine()
      .text("       Programme - YAGOPLAN     Date : ")
      .text(date)
      .text("   Heure : ")
      .timeOfDay()
      .write(con);
  ResultLine().writeToFile(con);
  ResultLine("       " + fileName + ".txt").writeToFile(con);
  ResultLine().writeToFile(con);
  ResultLine().writeToScreen(con);
}

}  // namespace yagi
