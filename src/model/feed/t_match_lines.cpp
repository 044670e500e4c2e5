/*
 * Builds the T-match design's result lines from a computed TMatchResult: a file-only title and
 * blank line, the wavelength and dipole rows, then the arm length and the two tube diameters. The
 * arm-length row is pushed twice, once file-only before the diameters and once screen-only between
 * them, so the report and the screen list the same figures in different orders. Diameter texts
 * come from tMatchDiameters by band index, and addDiameterRow decides what an empty text shows.
 */
#include "model/feed/t_match_lines.h"

#include <string>
#include <string_view>
#include <utility>

#include "model/number_format.h"
#include "text/cp437.h"
#include "text/translation.h"

using namespace cp437::literals;

namespace feed {

namespace {

using model::LineOutput;
using model::ResultLine;

// The screen leaves one more space before "mm" than the report.
ResultLine lengthRow(std::string_view label, float millimetres, float inches,
                     std::string_view inchUnit = N_(" pouces")) {
  ResultLine line(label);
  line.picture(tMatchMmPicture, millimetres)
      .text(N_(" mm  soit"), "  mm  soit")
      .picture(tMatchInchPicture, inches)
      .text(inchUnit);
  return line;
}

// An itemless, screen-only line: a blank row that the file and report never see. `to` returns a
// reference, so std::move turns the return into a move rather than a copy.
ResultLine screenGap() { return std::move(ResultLine().to(LineOutput::screenOnly)); }

// The label and the band's tube, then an empty row on the screen; outside every band the screen
// shows the label alone and the report nothing.
void addDiameterRow(model::ResultLines& lines, std::string_view label, std::string_view diameterText) {
  if (diameterText.empty()) {
    lines.push_back(std::move(ResultLine(label).to(LineOutput::screenOnly)));
    return;
  }
  lines.push_back(std::move(ResultLine(label).text(diameterText)));
  lines.push_back(screenGap());
}

}  // namespace

model::ResultLines tMatchLines(float centreFrequencyMhz, const TMatchResult& r) {
  // With no band, a default TMatchDiameters has empty texts, which addDiameterRow takes as
  // "outside every band".
  const TMatchDiameters diameters = r.bandIndex ? tMatchDiameters[*r.bandIndex] : TMatchDiameters{};
  model::ResultLines lines;
  // formatPlainNumber drops the sign position, so 144.3 gives "T-MATCH - 144.3 MHz".
  lines.push_back(std::move(
      ResultLine("T-MATCH - " + model::formatPlainNumber(centreFrequencyMhz) + " MHz").to(LineOutput::fileOnly)));
  lines.push_back(std::move(ResultLine().to(LineOutput::fileOnly)));
  lines.push_back(screenGap());
  lines.push_back(lengthRow(N_("      Longueur d'onde               "), r.wavelengthMm, r.wavelengthIn));
  lines.push_back(lengthRow(N_("      Longueur du dipôle            "), r.dipoleLengthMm, r.dipoleLengthIn));
  lines.push_back(screenGap());
  // One label for both arm rows keeps the file-only and screen-only copies identical.
  constexpr std::string_view armLabel = N_("      Longueur du bras              ");
  lines.push_back(std::move(lengthRow(armLabel, r.armLengthMm, r.armLengthIn).to(LineOutput::fileOnly)));
  addDiameterRow(lines, N_("      Diamètre du dipôle            "), diameters.dipoleText);
  // The screen copy writes " pouce", while the file copy keeps lengthRow's default " pouces".
  lines.push_back(std::move(lengthRow(armLabel, r.armLengthMm, r.armLengthIn, " pouce").to(LineOutput::screenOnly)));
  addDiameterRow(lines, N_("      Diamètre du bras              "), diameters.armText);
  return lines;
}

}  // namespace feed
