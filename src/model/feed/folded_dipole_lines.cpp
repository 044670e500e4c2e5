/*
 * Builds the folded dipole's result lines: a file-only title with the frequency, then the
 * wavelength, overall length and spacing rows separated by screen-only gaps. lengthRow formats one
 * length in millimetres and inches with the shared pictures; text calls with two arguments give
 * the report wording first and the screen wording second.
 */
#include "model/feed/folded_dipole_lines.h"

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
ResultLine lengthRow(std::string_view label, float millimetres, float inches) {
  ResultLine line(label);
  line.picture(foldedDipoleLengthMmPicture, millimetres)
      .text(N_(" mm  soit"), "  mm  soit")
      .picture(foldedDipoleInchPicture, inches)
      .text(N_(" pouces"));
  return line;
}

// A blank row that the report leaves out.
ResultLine screenGap() { return std::move(ResultLine().to(LineOutput::screenOnly)); }

}  // namespace

model::ResultLines foldedDipoleLines(float centreFrequencyMhz, const FoldedDipoleResult& r) {
  model::ResultLines lines;
  // Only the report opens with this title and an empty line; on screen these rows follow the
  // frequency question instead.
  lines.push_back(std::move(ResultLine(N_("DIPOLE REPLIÉ"))
                                .text(" - " + model::formatPlainNumber(centreFrequencyMhz) + " MHz")
                                .to(LineOutput::fileOnly)));
  lines.push_back(std::move(ResultLine().to(LineOutput::fileOnly)));
  lines.push_back(screenGap());
  lines.push_back(lengthRow(N_("  Longueur d'onde ............ = "), r.wavelengthMm, r.wavelengthIn));
  lines.push_back(screenGap());
  lines.push_back(lengthRow(N_("  Longueur hors-tout ......... = "), r.overallLengthMm, r.overallLengthIn));
  lines.push_back(screenGap());
  // The screen's row is full before the inch unit, which stands alone on the next row.
  lines.push_back(std::move(ResultLine(N_("  Écart entre brins INF et SUP ="))
                                .picture(foldedDipoleSpacingMmPicture, r.smallestSpacingMm)
                                .text(N_(" à"))
                                .picture(foldedDipoleSpacingMmPicture, r.largestSpacingMm)
                                .text(N_(" mm  soit"))
                                .picture(foldedDipoleInchPicture, r.smallestSpacingIn)
                                .text(N_(" à"))
                                .picture(foldedDipoleInchPicture, r.largestSpacingIn)
                                .text(N_(" pouce"), "")));
  // The inch unit of the spacing row, padded so it stands alone on the screen's next row; the
  // report already ends the row with it.
  lines.push_back(std::move(ResultLine("                                  pouce").to(LineOutput::screenOnly)));
  return lines;
}

}  // namespace feed
