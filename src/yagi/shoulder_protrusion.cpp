// The protrusion of each element measured from the shoulder of its insulating sleeve.
#include <string>

#include "console/console.h"
#include "model/yagi/design_checks.h"
#include "model/yagi/result_lines.h"
#include "shell/colour_roles.h"
#include "shell/prompts.h"
#include "text/cp437.h"
#include "yagi/result_screens.h"
#include "yagi/results_file.h"

using namespace cp437::literals;

namespace yagi {

void showShoulderProtrusion(console::Console& con, const YagiDesign& design) {
  writeLines(con, shoulderExplanationLines());
  con.setColours(shell::colours::prompt);
  const std::string unitAnswer = con.askText("     Lesquelles souhaitez-vous utiliser - <A/M>  ");
  // Every answer but an A is millimetres.
  Shoulder shoulder;
  shoulder.unit = unitAnswer == "A" || unitAnswer == "a" ? model::LengthUnit::inches : model::LengthUnit::millimetres;

  writeLines(con, shoulderQuestionLines(shoulder.unit));
  con.setColours(shell::colours::prompt);
  const std::string_view question = shoulder.unit == model::LengthUnit::inches
                                        ? "     Quelle est la longueur de l'épaulement du manchon <en pouces>  "_cp437
                                        : "     Quelle est la longueur de l'épaulement de l'isolant <en mm>  "_cp437;
  // A negative shoulder, or one no element would stand out of, is asked again.
  for (shoulder.length = con.askNumber(question); checkShoulder(design, shoulder);
       shoulder.length = con.askNumber(question))
    shell::errorBeep(con);
  if (shoulder.unit == model::LengthUnit::inches) {
    // The file's empty line comes before the screen is cleared again.
    const ResultLines lines = protrusionLines(design, computeProtrusions(design, shoulder));
    con.clearScreen();
    writeToFile(con, lines.front());
    con.setColours(shell::colours::screenText);
    con.clearScreen();
    con.setColours(shell::colours::screenText);
    writeLines(con, ResultLines(lines.begin() + 1, lines.end()));
  } else {
    con.clearScreen();
    con.setColours(shell::colours::screenText);
    writeLines(con, protrusionLines(design, computeProtrusions(design, shoulder)));
  }
}

}  // namespace yagi
