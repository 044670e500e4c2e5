/*
 * Builds the Yagi results as lists of ResultLine, each one a label followed by tabs, pictures,
 * numbers and text. Some lines are marked for the screen only or the file only, and some ask for a
 * pause after them. Each block reads figures already computed in a YagiDesign and shows only the
 * first listedElementCount elements. resultsFileLines joins the blocks in file order: details,
 * element lengths, protrusions where they apply, spacings, progressive positions and the boom to
 * cut. resultsFileBody renders that list as the file's text.
 */
#include "model/yagi/result_lines.h"

#include <array>
#include <string_view>

#include "model/bands.h"
#include "model/yagi/criteria.h"
#include "text/cp437.h"
#include "text/translation.h"

using namespace cp437::literals;

namespace yagi {

namespace {

// Pictures for mm lengths, inch lengths, frequencies (also used for the boom in wavelengths) and
// small figures such as gain, bandwidth and tolerance.
constexpr std::string_view lengthMm = "#####.##";
constexpr std::string_view lengthInch = "####.###";
constexpr std::string_view frequency = "####.##";
constexpr std::string_view small = "##.##";

constexpr std::string_view millimetresEquals = "   mm      = ";
constexpr std::string_view inches = N_(" pouces");

// The mounting line of the details.
constexpr std::string_view mountingLineOf(Mounting mounting) {
  // The insulated through-boom mounting takes the return after the switch.
  switch (mounting) {
    case Mounting::insulatedOnBoom:
      return N_("  *** Éléments ISOLÉS, FIXÉS SUR le boom, séparés par un diamètre de boom ***");
    case Mounting::notInsulatedOnBoom: return N_("                 *** Éléments NON ISOLÉS, FIXÉS sur le boom ***");
    case Mounting::insulatedThroughBoom: break;
  }
  return N_("                   *** Éléments ISOLÉS, A TRAVERS le boom ***");
}

// The band as the details show it: metre bands with three spaces before "Bande" and the name in
// six columns, centimetre bands with two spaces and the name in seven.
ResultLine& withBand(ResultLine& line, const model::Band& band) {
  // Any name not ending in "cm" counts as a metre band. The name is right-aligned in its width, so
  // a two-character metre name gets four spaces and a four-character cm name gets three.
  const bool metres = !band.name.ends_with("cm");
  const std::size_t width = metres ? 6 : 7;
  line.text(metres ? N_("   Bande ") : N_("  Bande "));
  return line.text(std::string(width - band.name.size(), ' ').append(band.name));
}

// Label, a millimetre value at column 41, then its inch value.
ResultLine lengthRow(std::string_view label, float millimetres, float inchValue,
                     model::Location location = model::Location::current()) {
  ResultLine line(label, location);
  line.picture(lengthMm, millimetres).text(millimetresEquals).picture(lengthInch, inchValue).text(inches);
  return line;
}

// Element rows: the name, then a value at column `mmColumn` and its inches at `inchColumn`.
ResultLine& withValues(ResultLine& line, int mmColumn, float millimetres, int inchColumn, float inchValue) {
  return line.tab(mmColumn).picture(lengthMm, millimetres).tab(inchColumn).picture(lengthInch, inchValue);
}

// The name of element i (from 0) in a list: the reflector, the driven element, "DIRECTEUR # n".
ResultLine elementRow(int i, std::string_view indent, model::Location location = model::Location::current()) {
  // i counts from 0, so row i from 2 on is director i - 1; i = 2 shows DIRECTEUR # 1.
  if (i == 0) return ResultLine(std::string(indent) + std::string(N_("RÉFLECTEUR")), location);
  if (i == 1) return ResultLine(std::string(indent) + std::string(N_("DIPOLE REPLIÉ")), location);
  ResultLine line(std::string(indent) + std::string(N_("DIRECTEUR # ")), location);
  line.number(static_cast<float>(i - 1));
  return line;
}

}  // namespace

ResultLines antennaDetailsLines(const YagiDesign& d) {
  ResultLines lines;
  lines.push_back(ResultLine(N_("                     ***** DÉTAILS DE L'ANTENNE YAGI *****")));
  lines.push_back(ResultLine());
  lines.push_back(std::move(ResultLine(N_("      FRÉQUENCE DE TRAVAIL               "))
                                .picture(frequency, d.inputs.centreFrequencyMhz)
                                .text("   MHz")));
  // The band line appears only when the design has a band index, which points into model::bands.
  if (d.band) {
    ResultLine band(N_("      BANDE"));
    lines.push_back(std::move(withBand(band.tab(42), model::bands[*d.band])));
  }
  lines.push_back(lengthRow(N_("      LAMBDA (Longueur d'onde)          "), d.wavelengthMm, d.wavelengthInch));
  lines.push_back(std::move(
      ResultLine(N_("      GAIN (avec -15 dB de lobes latéraux) ")).picture(small, d.gainDbd).text("   dBd")));
  lines.push_back(std::move(
      ResultLine(N_("      NOMBRE D'ÉLÉMENTS")).nextZone().tab(43).number(static_cast<float>(d.inputs.elementCount))));
  // Both diameter rows take their inch figure from lengthToFeetAndInches' remainingInches, not
  // from a stored inch field or inchesOf.
  lines.push_back(
      lengthRow(N_("      DIAMèTRE DES ÉLÉMENTS             "), d.elementDiameterMm,
                lengthToFeetAndInches(d.elementDiameterMm, model::LengthUnit::millimetres).remainingInches));
  lines.push_back(lengthRow(N_("      DIAMèTRE DU BOOM  (O.D.)          "), d.boomDiameterMm,
                            lengthToFeetAndInches(d.boomDiameterMm, model::LengthUnit::millimetres).remainingInches));
  lines.push_back(lengthRow(N_("      LONGUEUR DU BOOM                  "), d.boomLengthShownMm, d.boomLengthInch));
  lines.push_back(
      std::move(ResultLine(N_("      LONGUEUR D'ONDE DU BOOM  ")).tab(42).picture(frequency, d.boomLengthWl)));
  lines.push_back(lengthRow(N_("      FACTEUR DE CORRECTION DU BOOM     "), d.boomCorrection.correctionMm,
                            d.boomCorrection.correctionInch));
  lines.push_back(std::move(
      ResultLine(N_("      LARGEUR DE BANDE TYPIQUE ")).tab(44).picture(small, d.bandwidthMhz).text("   MHz")));
  lines.push_back(std::move(ResultLine(N_("      FAISCEAU HORIZONTAL à - 3dB  "))
                                .nextZone()
                                .tab(43)
                                .number(d.beamWidthHorizontalDeg)
                                .text(N_("     degrés"))));
  lines.push_back(std::move(ResultLine(N_("      FAISCEAU VERTICAL   à - 3dB "))
                                .nextZone()
                                .tab(43)
                                .number(d.beamWidthVerticalDeg)
                                .text(N_("     degrés"))));
  lines.push_back(
      lengthRow(N_("      DISTANCE DE COUPLAGE HORIZONTAL   "), d.stackingHorizontalMm, d.stackingHorizontalInch));
  lines.push_back(
      lengthRow(N_("      DISTANCE DE COUPLAGE VERTICAL     "), d.stackingVerticalMm, d.stackingVerticalInch));
  lines.push_back(std::move(ResultLine(N_("      TOLÉRANCE DIMENSIONNELLE (+/-)       "))
                                .picture(small, d.toleranceMm)
                                .text(millimetresEquals)
                                .picture(lengthInch, d.toleranceInch)
                                .text(inches)));
  lines.push_back(ResultLine());
  lines.push_back(ResultLine(mountingLineOf(d.inputs.mounting)));
  // The closing empty line goes to the file only: on the screen the question takes its row.
  lines.push_back(std::move(ResultLine().to(LineOutput::fileOnly)));
  return lines;
}

ResultLines elementLengthLines(const YagiDesign& d) {
  ResultLines lines;
  lines.push_back(ResultLine());
  lines.push_back(ResultLine(N_("                       ***** LONGUEUR DES ÉLÉMENTS *****")));
  lines.push_back(ResultLine());
  lines.push_back(std::move(ResultLine().tab(35).text("mm").tab(59).text(N_("pouces"))));
  lines.push_back(ResultLine());
  // These are the lengths to cut, boom-corrected where the mounting needs it; the inch figures are
  // derived here from the mm values with inchesOf.
  for (int i = 0; i < listedElementCount(d); ++i) {
    const auto at = static_cast<std::size_t>(i);
    ResultLine row = elementRow(i, "  ");
    withValues(row, 30, d.elementLengthMm[at], 56, model::inchesOf(d.elementLengthMm[at]));
    // pausesAfter receives the 1-based element number; the reflector and driven element rows never
    // pause.
    if (i >= 2 && elementLengthPauses.pausesAfter(i + 1)) row.pauseAfter();
    lines.push_back(std::move(row));
  }
  lines.push_back(ResultLine(dashLine(2)));
  return lines;
}

// Used by both the screen and the file: a blank line, then the heading.
ResultLines protrusionHeadingLines() {
  return {ResultLine(),
          ResultLine(N_("  **** PROTUBÉRANCE DES ÉLÉMENTS (DU MANCHON A L'EXTRÉMITÉ DE L'ÉLÉMENT) ****"))};
}

ResultLines shoulderExplanationLines() {
  constexpr std::string_view texts[] = {
      "",
      "     Chaque élément isolé a un manchon isolant qui dépasse de chaque côté"_cp437,
      "     du boom. Pour mesurer la protubérance d'un élément, il est nécessaire"_cp437,
      "     de calculer la distance depuis l'épaulement externe du manchon"_cp437,
      "     jusqu'à l'extrémité de l'élément."_cp437,
      "",
      "     Le programme propose les unités (A)nglaises ou (M)étriques."_cp437,
      ""};
  ResultLines lines;
  // All eight lines go to the screen only, so the results file carries none of this explanation.
  for (std::string_view text : texts) lines.push_back(std::move(ResultLine(text).to(LineOutput::screenOnly)));
  return lines;
}

ResultLines shoulderQuestionLines(model::LengthUnit unit) {
  // An inch shoulder leaves one blank line in both outputs; a metric shoulder leaves two blank
  // lines on the screen only and none in the file.
  if (unit == model::LengthUnit::inches) return {ResultLine()};
  return {std::move(ResultLine().to(LineOutput::screenOnly)), std::move(ResultLine().to(LineOutput::screenOnly))};
}

ResultLines protrusionLines(const YagiDesign& d, const Protrusions& p) {
  // The two layouts differ. Inches put the title after a file-only and a screen-only blank line
  // and show the shoulder in pouces; millimetres surround the title with blank lines in both
  // outputs.
  const bool inchShoulder = p.shoulder.unit == model::LengthUnit::inches;
  constexpr std::string_view title = N_("     ***** PROTUBÉRANCE DES ÉLÉMENTS *****");
  constexpr std::string_view shoulderLabel = N_("     Longueur de l'épaulement du manchon =");
  ResultLines lines;
  if (inchShoulder) {
    // The file takes its empty line before the screen is cleared, the screen after.
    lines.push_back(std::move(ResultLine().to(LineOutput::fileOnly)));
    lines.push_back(std::move(ResultLine().to(LineOutput::screenOnly)));
    lines.push_back(ResultLine(title));
    lines.push_back(std::move(ResultLine(shoulderLabel).number(p.shoulder.length).text(N_("pouces"))));
  } else {
    lines.push_back(ResultLine());
    lines.push_back(ResultLine(title));
    lines.push_back(ResultLine());
    lines.push_back(std::move(ResultLine(shoulderLabel).number(p.shoulder.length).text("mm")));
  }
  lines.push_back(ResultLine());
  lines.push_back(std::move(ResultLine().tab(38).text("mm").tab(61).text(N_("pouces"))));
  lines.push_back(ResultLine());
  for (int i = 0; i < listedElementCount(d); ++i) {
    const auto at = static_cast<std::size_t>(i);
    ResultLine row = elementRow(i, "   ");
    // Both columns are read from p as stored, unlike the other lists, which derive their inches
    // with inchesOf.
    withValues(row, 33, p.protrusionMm[at], 58, p.protrusionInch[at]);
    if (i >= 2 && protrusionPauses.pausesAfter(i + 1)) row.pauseAfter();
    lines.push_back(std::move(row));
  }
  return lines;
}

ResultLines elementSpacingLines(const YagiDesign& d) {
  const auto spacingRow = [](ResultLine& line, float spacingMm) {
    line.tab(42).picture(lengthMm, spacingMm).tab(58).picture(lengthInch, model::inchesOf(spacingMm));
  };
  ResultLines lines;
  lines.push_back(ResultLine());
  lines.push_back(ResultLine(N_("             ***** ESPACEMENT DES ÉLÉMENTS (centre à centre) *****")));
  lines.push_back(ResultLine());
  lines.push_back(std::move(ResultLine().tab(47).text("mm").tab(61).text(N_("pouces"))));
  lines.push_back(ResultLine());
  ResultLine first(N_("   RÉFLECTEUR"));
  first.tab(19).text(N_(" à")).tab(25).text(N_("DIPOLE REPLIÉ"));
  spacingRow(first, d.spacingMm[0]);
  lines.push_back(std::move(first));
  ResultLine second(N_("   DIPOLE REPLIÉ"));
  second.tab(19).text(N_(" à")).tab(25).text("DIR 1");
  spacingRow(second, d.spacingMm[1]);
  lines.push_back(std::move(second));
  // Spacing k (from 1) joins directors k-2 and k-1.
  for (int k = 3; k <= listedElementCount(d) - 1; ++k) {
    // For 5 elements k runs from 3 to 4: DIR1 to DIR2 from spacingMm[2], then DIR2 to DIR3 from
    // spacingMm[3]. With the two fixed rows that makes 4 spacings for 5 elements. Below 4 elements
    // the loop is empty.
    ResultLine row("   DIR");
    row.number(static_cast<float>(k - 2)).tab(19).text(N_(" à")).tab(25).text("DIR").number(static_cast<float>(k - 1));
    spacingRow(row, d.spacingMm[static_cast<std::size_t>(k - 1)]);
    // k is also the row's number, counting the reflector row as 1.
    if (spacingPauses.pausesAfter(k)) row.pauseAfter();
    lines.push_back(std::move(row));
  }
  lines.push_back(ResultLine(dashLine(3)));
  lines.push_back(std::move(ResultLine("           L'ESPACEMENT PROGRESSIF doit être inclus dans vos calculs"_cp437)
                                .to(LineOutput::screenOnly)));
  lines.push_back(
      std::move(ResultLine("           afin d'avoir la longueur correcte de boom.").to(LineOutput::screenOnly)));
  return lines;
}

ResultLines progressiveSpacingLines(const YagiDesign& d) {
  const auto positionRow = [](ResultLine& line, float positionMm) {
    line.tab(41).picture(lengthMm, positionMm).tab(62).picture(lengthInch, model::inchesOf(positionMm));
  };
  ResultLines lines;
  lines.push_back(ResultLine());
  lines.push_back(ResultLine(N_("ESPACEMENT PROGRESSIF (d'un bout à l'autre du boom, à partir du côté réflecteur)")));
  lines.push_back(ResultLine());
  lines.push_back(std::move(ResultLine().tab(46).text("mm").tab(63).text(" pouces")));
  lines.push_back(ResultLine(N_("   DU BOOM")));
  ResultLine reflector(N_("   AU RÉFLECTEUR "));
  positionRow(reflector, d.boomPositionMm[0]);
  lines.push_back(std::move(reflector));
  ResultLine driven(N_("   AU DIPOLE REPLIÉ "));
  positionRow(driven, d.boomPositionMm[1]);
  lines.push_back(std::move(driven));
  // Row k (from 2) is element k + 1, director k - 1.
  for (int k = 2; k <= listedElementCount(d) - 1; ++k) {
    ResultLine row(N_("   A L'ÉLÉMENT"));
    row.number(static_cast<float>(k + 1)).tab(20).text(N_("(directeur")).number(static_cast<float>(k - 1)).text(")");
    positionRow(row, d.boomPositionMm[static_cast<std::size_t>(k)]);
    if (spacingPauses.pausesAfter(k)) row.pauseAfter();
    lines.push_back(std::move(row));
  }
  return lines;
}

ResultLines requiredBoomLengthLines(const YagiDesign& d) {
  // The mm figure is divided by 10 in double before conversion (2513 mm becomes 251.3 cm), and the
  // inch column shows the whole inches of that.
  const float boomToCutCm = static_cast<float>(double(d.boomToCutMm) / 10.0);
  const float boomToCutInch = lengthToFeetAndInches(boomToCutCm, model::LengthUnit::centimetres).wholeInches();
  ResultLines lines;
  lines.push_back(ResultLine(dashLine(3)));
  lines.push_back(ResultLine());
  lines.push_back(ResultLine());
  lines.push_back(ResultLine(N_("             ***** LONGUEUR DE BOOM REQUISE POUR FABRICATION *****")));
  lines.push_back(ResultLine());
  lines.push_back(std::move(ResultLine()
                                .tab(23)
                                .picture(lengthMm, d.boomToCutMm)
                                .text(" mm   =", "mm   = ")
                                .tab(42)
                                .picture(lengthInch, boomToCutInch)
                                .text(inches)));
  return lines;
}

ResultLines resultsFileLines(const YagiDesign& d) {
  ResultLines lines;
  // Moves each block's lines in, keeping the blocks in call order.
  const auto add = [&lines](ResultLines block) {
    for (ResultLine& line : block) lines.push_back(std::move(line));
  };
  add(antennaDetailsLines(d));
  add(elementLengthLines(d));
  // Protrusions appear only for the insulated through-boom mounting, even when protrusions were
  // computed for another mounting; a dash line closes the block.
  if (d.protrusions && d.inputs.mounting == Mounting::insulatedThroughBoom) {
    add(protrusionHeadingLines());
    add(shoulderQuestionLines(d.protrusions->shoulder.unit));
    add(protrusionLines(d, *d.protrusions));
    lines.push_back(ResultLine(dashLine(3)));
  }
  add(elementSpacingLines(d));
  add(progressiveSpacingLines(d));
  add(requiredBoomLengthLines(d));
  return lines;
}

// The lines rendered by fileTextOf as the results file's text.
std::string resultsFileBody(const YagiDesign& d) { return fileTextOf(resultsFileLines(d)); }

}  // namespace yagi
