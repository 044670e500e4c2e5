/*
 * Builds the coaxial balun's result lines, each tagged for the screen, the file or both. The
 * report opens with a title carrying the frequency and adds a note on the braid; the screen adds a
 * centred title, the frequency, the cable name and a closing NOTA block. The velocity factor and
 * length rows set no output, and their two-argument text calls give the report wording first and
 * the screen wording second.
 */
#include "model/feed/coax_balun_lines.h"

#include <string>
#include <utility>

#include "model/number_format.h"
#include "text/cp437.h"
#include "text/translation.h"

using namespace cp437::literals;

namespace feed {

namespace {

using model::LineOutput;
using model::ResultLine;

// Shorthand for a row that only the screen shows; with no argument it is a blank row.
ResultLine screenLine(std::string_view text = {}) { return std::move(ResultLine(text).to(LineOutput::screenOnly)); }

}  // namespace

model::ResultLines coaxBalunLines(float centreFrequencyMhz, std::string_view cableName, float velocityFactor,
                                  const BalunResult& r) {
  model::ResultLines lines;
  // The report's title and the blank line after it never reach the screen.
  lines.push_back(std::move(ResultLine(N_("BALUN EN CABLE COAXIAL 4:1"))
                                .text(" - " + model::formatPlainNumber(centreFrequencyMhz) + " MHz")
                                .to(LineOutput::fileOnly)));
  lines.push_back(std::move(ResultLine().to(LineOutput::fileOnly)));
  lines.push_back(screenLine("                     ***** BALUN EN CABLE COAXIAL 4:1 *****"_cp437));
  lines.push_back(screenLine());
  lines.push_back(screenLine());
  lines.push_back(std::move(ResultLine("       La fréquence choisie est de ............. ... :"_cp437)
                                .number(centreFrequencyMhz)
                                .text(" MHz")
                                .to(LineOutput::screenOnly)));
  lines.push_back(screenLine());
  // Only the first 12 characters of the cable name are shown; substr returns a shorter name whole.
  lines.push_back(std::move(ResultLine("       Le câble choisi est le    .............. .... :"_cp437)
                                .text(" ")
                                .text(cableName.substr(0, 12))
                                .to(LineOutput::screenOnly)));
  lines.push_back(screenLine());
  // The factor is printed through the #.## picture after the label chosen for each output.
  lines.push_back(std::move(ResultLine()
                                .text(N_("  Coefficient de vélocité du câble : "),
                                      "       Le coefficient de vélocité de ce câble coaxial est de : "_cp437)
                                .picture(velocityFactorPicture, velocityFactor)));
  lines.push_back(screenLine());
  // Both units on one row: millimetres through the ####.## picture, inches through the ###.###
  // picture.
  lines.push_back(std::move(
      ResultLine()
          .text(N_("  Longueur du balun demi-onde      : "), "       La longueur du balun demi-onde est de : ")
          .picture(balunLengthMmPicture, r.halfWaveLengthMm)
          .text(N_(" mm  ou "))
          .picture(balunLengthInchPicture, r.halfWaveLengthIn)
          .text(N_(" pouces"))));
  // The report gives the braid note in one line; the screen carries it in the NOTA block below.
  lines.push_back(std::move(ResultLine(N_("  (longueur physique de la tresse)")).to(LineOutput::fileOnly)));
  // Two blank rows, the three NOTA rows and a trailing blank, all screen-only.
  for (std::string_view note : {""_cp437, ""_cp437, "       NOTA : la longueur PHYSIQUE correspond à la tresse."_cp437,
                                "              Conserver le conducteur central aussi court que possible."_cp437,
                                "              Attention aux courts-circuits !"_cp437, ""_cp437})
    lines.push_back(screenLine(note));
  return lines;
}

}  // namespace feed
