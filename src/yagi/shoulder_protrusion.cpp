// The protrusion of each element measured from the shoulder of its insulating sleeve.
#include "shell/colour_roles.h"
#include "shell/prompts.h"
#include "shell/units.h"
#include "text/cp437.h"
#include "yagi/result_screens.h"
#include "yagi/results_file.h"

using namespace cp437::literals;

namespace yagi {
namespace {

constexpr std::string_view protrusionTitle = "     ***** PROTUBÉRANCE DES ÉLÉMENTS *****"_cp437;
constexpr std::string_view explanationLines[] = {
    "",
    "     Chaque élément isolé a un manchon isolant qui dépasse de chaque côté"_cp437,
    "     du boom. Pour mesurer la protubérance d'un élément, il est nécessaire"_cp437,
    "     de calculer la distance depuis l'épaulement externe du manchon"_cp437,
    "     jusqu'à l'extrémité de l'élément."_cp437,
    "",
    "     Le programme propose les unités (A)nglaises ou (M)étriques."_cp437,
    ""};
constexpr std::string_view shoulderLabel = "     Longueur de l'épaulement du manchon ="_cp437;

// A row's protrusion in mm at column 33 and in inches at column 58.
ResultLine withProtrusion(ResultLine line, const YagiDesign& design, float elementLengthMm, float inchPerMm) {
  const double protrusionMm =
      (double(elementLengthMm) - (double(design.boomDiameterMm) + 2.0 * double(design.shoulderLengthMm))) / 2.0;
  line.tab(33)
      .picture("#####.##", static_cast<float>(protrusionMm))
      .tab(58)
      .picture("####.###", static_cast<float>(protrusionMm * double(inchPerMm)));
  return line;
}

}  // namespace

void showShoulderProtrusion(console::Console& con, YagiDesign& d) {

  // The explanation and the unit question are on the screen only.
  for (const std::string_view text : explanationLines) ResultLine(text).writeToScreen(con);
  con.setColours(shell::colours::prompt);
  const std::string unit = con.askText("     Lesquelles souhaitez-vous utiliser - <A/M>  ");

  if (unit == "A" || unit == "a") {
    writeEmptyLine(con);
    con.setColours(shell::colours::prompt);
    d.shoulderLengthInch = con.askNumber("     Quelle est la longueur de l'épaulement du manchon <en pouces>  "_cp437);
    con.clearScreen();
    ResultLine().writeToFile(con);
    con.setColours(shell::colours::screenText);
    con.clearScreen();
    ResultLine().writeToScreen(con);
    con.setColours(shell::colours::screenText);
    ResultLine(protrusionTitle).write(con);
    d.shoulderLengthMm = static_cast<float>(double(d.shoulderLengthInch) * double(shell::mmPerInch));
    ResultLine(shoulderLabel).number(d.shoulderLengthInch).text("pouces").write(con);
    writeEmptyLine(con);
  } else {
    con.setColours(shell::colours::prompt);
    con.printLine();
    con.printLine();
    d.shoulderLengthMm = con.askNumber("     Quelle est la longueur de l'épaulement de l'isolant <en mm>  "_cp437);
    con.clearScreen();
    con.setColours(shell::colours::screenText);
    writeEmptyLine(con);
    ResultLine(protrusionTitle).write(con);
    writeEmptyLine(con);
    ResultLine(shoulderLabel).number(d.shoulderLengthMm).text("mm").write(con);
    writeEmptyLine(con);
  }

  ResultLine().tab(38).text("mm").tab(61).text("pouces").write(con);
  writeEmptyLine(con);
  withProtrusion(ResultLine("   RÉFLECTEUR"_cp437), d, d.elementLengthMm[1], shell::inchPerMm).write(con);
  withProtrusion(ResultLine("   DIPOLE REPLIÉ"_cp437), d, d.elementLengthMm[2], shell::inchPerMm).write(con);
  const int elementCount = listedElementCount(d);
  for (int i = 3; i <= elementCount; ++i) {
    withProtrusion(ResultLine("   DIRECTEUR # ").number(static_cast<float>(i - 2)), d,
                   d.elementLengthMm[static_cast<std::size_t>(i)], shell::inchPerMm)
        .write(con);
    if (protrusionPauses.pausesAfter(i)) shell::keyPause(con);
  }
}

}  // namespace yagi
