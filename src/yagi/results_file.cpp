/*
 * Sends result lines to the results file, the screen or both, and opens that file at the save
 * question. writeLines routes each line by its own flags, in the order file, screen, pause.
 * writeToFile writes the text and then ends the line. askToSaveResults closes every file, opens
 * the name plus .txt as file 1 and writes the header block.
 */
#include "yagi/results_file.h"

#include "console/console.h"

#include "model/program_header.h"
#include "shell/colour_roles.h"
#include "shell/prompts.h"
#include "shell/result_line_screen.h"
#include "text/cp437.h"

using namespace cp437::literals;

namespace yagi {

void writeToFile(console::Console& con, const ResultLine& line) {
  // A line is one step: its text as --format text gives it, written at once, then its end; a
  // file that cannot be written reports each line once.
  const console::Location location = line.location();
  const std::string text = line.fileTextWithoutEnd();
  // An empty text skips the write and only ends the line; when the write fails, the end is skipped
  // too, so a failed line adds nothing more to the file.
  if (!text.empty() && !con.fileWriteText(resultsFileNumber, text, location)) return;
  con.fileEndLine(resultsFileNumber, location);
}

void writeLines(console::Console& con, const ResultLines& lines) {
  for (const ResultLine& line : lines) {
    if (line.goesToFile()) writeToFile(con, line);
    if (line.goesToScreen()) shell::printResultLine(con, line);
    if (line.pausesAfter()) shell::keyPause(con);
  }
}

shell::ResultsOutcome askToSaveResults(console::Console& con) {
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
  writeLines(con, {ResultLine()});
  const std::string date = con.dayFirstDateText();
  // The time of day is read for each output.
  const auto programLine = [&](const std::string& time) {
    return std::move(ResultLine().text(model::headerLabel).text(date).text("   Heure : ").text(time));
  };
  // The clock is read once for the file and again for the screen, so the two times can differ if
  // it moves on in between.
  writeToFile(con, programLine(con.currentTimeText()));
  shell::printResultLine(con, programLine(con.currentTimeText()));
  // The blank lines and the file name go to the file only; the screen gets a single blank line
  // after the program line.
  writeToFile(con, ResultLine());
  writeToFile(con, ResultLine("       " + fileName + ".txt"));
  writeToFile(con, ResultLine());
  shell::printResultLine(con, ResultLine());
}

}  // namespace yagi
