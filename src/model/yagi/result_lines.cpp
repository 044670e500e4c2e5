#include "model/yagi/result_lines.h"

#include <array>
#include <string_view>

#include "model/bands.h"
#include "model/yagi/criteria.h"
#include "text/cp437.h"

using namespace cp437::literals;

namespace yagi {

namespace {

constexpr std::string_view lengthMm = "#####.##";
constexpr std::string_view lengthInch = "####.###";
constexpr std::string_view frequency = "####.##";
constexpr std::string_view small = "##.##";

constexpr std::string_view millimetresEquals = "   mm      = ";
constexpr std::string_view inches = " pouces";

// The mounting line of the details.
constexpr std::string_view mountingLineOf(Mounting mounting) {
  switch (mounting) {
    case Mounting::insulatedOnBoom:
      return "  *** Éléments ISOLÉS, FIXÉS SUR le boom, séparés par un diamètre de boom ***"_cp437;
    case Mounting::notInsulatedOnBoom: return "                 *** Éléments NON ISOLÉS, FIXÉS sur le boom ***"_cp437;
    case Mounting::insulatedThroughBoom: break;
  }
  return "                   *** Éléments ISOLÉS, A TRAVERS le boom ***"_cp437;
}

// The band as the details show it: metre bands with three spaces before "Bande" and the name in
// six columns, centimetre bands with two spaces and the name in seven.
std::string bandTextOf(const model::Band& band) {
  const bool metres = !band.name.ends_with("cm");
  const std::size_t width = metres ? 6 : 7;
  std::string text = metres ? "   Bande " : "  Bande ";
  text.append(width - band.name.size(), ' ');
  return text.append(band.name);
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
  if (i == 0) return ResultLine(std::string(indent) + std::string("RÉFLECTEUR"_cp437), location);
  if (i == 1) return ResultLine(std::string(indent) + std::string("DIPOLE REPLIÉ"_cp437), location);
  ResultLine line(std::string(indent) + "DIRECTEUR # ", location);
  line.number(static_cast<float>(i - 1));
  return line;
}

}  // namespace

ResultLines antennaDetailsLines(const YagiDesign& d) {
  ResultLines lines;
  lines.push_back(ResultLine("                     ***** DÉTAILS DE L'ANTENNE YAGI *****"_cp437));
  lines.push_back(ResultLine());
  lines.push_back(std::move(ResultLine("      FRÉQUENCE DE TRAVAIL               "_cp437)
                                .picture(frequency, d.inputs.centreFrequencyMhz)
                                .text("   MHz")));
  if (d.band) lines.push_back(std::move(ResultLine("      BANDE").tab(42).text(bandTextOf(model::bands[*d.band]))));
  lines.push_back(lengthRow("      LAMBDA (Longueur d'onde)          ", d.wavelengthMm, d.wavelengthInch));
  lines.push_back(std::move(
      ResultLine("      GAIN (avec -15 dB de lobes latéraux) "_cp437).picture(small, d.gainDbd).text("   dBd")));
  lines.push_back(std::move(ResultLine("      NOMBRE D'ÉLÉMENTS"_cp437)
                                .nextZone()
                                .tab(43)
                                .number(static_cast<float>(d.inputs.elementCount))));
  lines.push_back(
      lengthRow("      DIAMèTRE DES ÉLÉMENTS             "_cp437, d.elementDiameterMm,
                lengthToFeetAndInches(d.elementDiameterMm, model::LengthUnit::millimetres).remainingInches));
  lines.push_back(lengthRow("      DIAMèTRE DU BOOM  (O.D.)          "_cp437, d.boomDiameterMm,
                            lengthToFeetAndInches(d.boomDiameterMm, model::LengthUnit::millimetres).remainingInches));
  lines.push_back(lengthRow("      LONGUEUR DU BOOM                  ", d.boomLengthShownMm, d.boomLengthInch));
  lines.push_back(std::move(ResultLine("      LONGUEUR D'ONDE DU BOOM  ").tab(42).picture(frequency, d.boomLengthWl)));
  lines.push_back(lengthRow("      FACTEUR DE CORRECTION DU BOOM     ", d.boomCorrection.correctionMm,
                            d.boomCorrection.correctionInch));
  lines.push_back(
      std::move(ResultLine("      LARGEUR DE BANDE TYPIQUE ").tab(44).picture(small, d.bandwidthMhz).text("   MHz")));
  lines.push_back(std::move(ResultLine("      FAISCEAU HORIZONTAL à - 3dB  "_cp437)
                                .nextZone()
                                .tab(43)
                                .number(d.beamWidthHorizontalDeg)
                                .text("     degrés"_cp437)));
  lines.push_back(std::move(ResultLine("      FAISCEAU VERTICAL   à - 3dB "_cp437)
                                .nextZone()
                                .tab(43)
                                .number(d.beamWidthVerticalDeg)
                                .text("     degrés"_cp437)));
  lines.push_back(
      lengthRow("      DISTANCE DE COUPLAGE HORIZONTAL   ", d.stackingHorizontalMm, d.stackingHorizontalInch));
  lines.push_back(lengthRow("      DISTANCE DE COUPLAGE VERTICAL     ", d.stackingVerticalMm, d.stackingVerticalInch));
  lines.push_back(std::move(ResultLine("      TOLÉRANCE DIMENSIONNELLE (+/-)       "_cp437)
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
  lines.push_back(ResultLine("                       ***** LONGUEUR DES ÉLÉMENTS *****"_cp437));
  lines.push_back(ResultLine());
  lines.push_back(std::move(ResultLine().tab(35).text("mm").tab(59).text("pouces")));
  lines.push_back(ResultLine());
  for (int i = 0; i < listedElementCount(d); ++i) {
    const auto at = static_cast<std::size_t>(i);
    ResultLine row = elementRow(i, "  ");
    withValues(row, 30, d.elementLengthMm[at], 56, model::inchesOf(d.elementLengthMm[at]));
    if (i >= 2 && elementLengthPauses.pausesAfter(i + 1)) row.pauseAfter();
    lines.push_back(std::move(row));
  }
  lines.push_back(ResultLine(dashLine(2)));
  return lines;
}

ResultLines protrusionHeadingLines() {
  return {ResultLine(),
          ResultLine("  **** PROTUBÉRANCE DES ÉLÉMENTS (DU MANCHON A L'EXTRÉMITÉ DE L'ÉLÉMENT) ****"_cp437)};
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
  for (std::string_view text : texts) lines.push_back(std::move(ResultLine(text).to(LineOutput::screenOnly)));
  return lines;
}

ResultLines shoulderQuestionLines(model::LengthUnit unit) {
  if (unit == model::LengthUnit::inches) return {ResultLine()};
  return {std::move(ResultLine().to(LineOutput::screenOnly)), std::move(ResultLine().to(LineOutput::screenOnly))};
}

ResultLines protrusionLines(const YagiDesign& d, const Protrusions& p) {
  const bool inchShoulder = p.shoulder.unit == model::LengthUnit::inches;
  constexpr std::string_view title = "     ***** PROTUBÉRANCE DES ÉLÉMENTS *****"_cp437;
  constexpr std::string_view shoulderLabel = "     Longueur de l'épaulement du manchon ="_cp437;
  ResultLines lines;
  if (inchShoulder) {
    // The file takes its empty line before the screen is cleared, the screen after.
    lines.push_back(std::move(ResultLine().to(LineOutput::fileOnly)));
    lines.push_back(std::move(ResultLine().to(LineOutput::screenOnly)));
    lines.push_back(ResultLine(title));
    lines.push_back(std::move(ResultLine(shoulderLabel).number(p.shoulder.length).text("pouces")));
  } else {
    lines.push_back(ResultLine());
    lines.push_back(ResultLine(title));
    lines.push_back(ResultLine());
    lines.push_back(std::move(ResultLine(shoulderLabel).number(p.shoulder.length).text("mm")));
  }
  lines.push_back(ResultLine());
  lines.push_back(std::move(ResultLine().tab(38).text("mm").tab(61).text("pouces")));
  lines.push_back(ResultLine());
  for (int i = 0; i < listedElementCount(d); ++i) {
    const auto at = static_cast<std::size_t>(i);
    ResultLine row = elementRow(i, "   ");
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
  lines.push_back(ResultLine("             ***** ESPACEMENT DES ÉLÉMENTS (centre à centre) *****"_cp437));
  lines.push_back(ResultLine());
  lines.push_back(std::move(ResultLine().tab(47).text("mm").tab(61).text("pouces")));
  lines.push_back(ResultLine());
  ResultLine first("   RÉFLECTEUR"_cp437);
  first.tab(19).text(" à"_cp437).tab(25).text("DIPOLE REPLIÉ"_cp437);
  spacingRow(first, d.spacingMm[0]);
  lines.push_back(std::move(first));
  ResultLine second("   DIPOLE REPLIÉ"_cp437);
  second.tab(19).text(" à"_cp437).tab(25).text("DIR 1");
  spacingRow(second, d.spacingMm[1]);
  lines.push_back(std::move(second));
  // Spacing k (from 1) joins directors k-2 and k-1.
  for (int k = 3; k <= listedElementCount(d) - 1; ++k) {
    ResultLine row("   DIR");
    row.number(static_cast<float>(k - 2))
        .tab(19)
        .text(" à"_cp437)
        .tab(25)
        .text("DIR")
        .number(static_cast<float>(k - 1));
    spacingRow(row, d.spacingMm[static_cast<std::size_t>(k - 1)]);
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
  lines.push_back(ResultLine("ESPACEMENT PROGRESSIF (d'un bout à l'autre du boom, à partir du côté réflecteur)"_cp437));
  lines.push_back(ResultLine());
  lines.push_back(std::move(ResultLine().tab(46).text("mm").tab(63).text(" pouces")));
  lines.push_back(ResultLine("   DU BOOM"));
  ResultLine reflector("   AU RÉFLECTEUR "_cp437);
  positionRow(reflector, d.boomPositionMm[0]);
  lines.push_back(std::move(reflector));
  ResultLine driven("   AU DIPOLE REPLIÉ "_cp437);
  positionRow(driven, d.boomPositionMm[1]);
  lines.push_back(std::move(driven));
  // Row k (from 2) is element k + 1, director k - 1.
  for (int k = 2; k <= listedElementCount(d) - 1; ++k) {
    ResultLine row("   A L'ÉLÉMENT"_cp437);
    row.number(static_cast<float>(k + 1)).tab(20).text("(directeur").number(static_cast<float>(k - 1)).text(")");
    positionRow(row, d.boomPositionMm[static_cast<std::size_t>(k)]);
    if (spacingPauses.pausesAfter(k)) row.pauseAfter();
    lines.push_back(std::move(row));
  }
  return lines;
}

ResultLines requiredBoomLengthLines(const YagiDesign& d) {
  const float boomToCutCm = static_cast<float>(double(d.boomToCutMm) / 10.0);
  const float boomToCutInch = lengthToFeetAndInches(boomToCutCm, model::LengthUnit::centimetres).wholeInches();
  ResultLines lines;
  lines.push_back(ResultLine(dashLine(3)));
  lines.push_back(ResultLine());
  lines.push_back(ResultLine());
  lines.push_back(ResultLine("             ***** LONGUEUR DE BOOM REQUISE POUR FABRICATION *****"));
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

std::string resultsFileBody(const YagiDesign& d) {
  std::string text = fileTextOf(antennaDetailsLines(d)) + fileTextOf(elementLengthLines(d));
  if (d.protrusions && d.inputs.mounting == Mounting::insulatedThroughBoom) {
    text += fileTextOf(protrusionHeadingLines()) + fileTextOf(shoulderQuestionLines(d.protrusions->shoulder.unit)) +
            fileTextOf(protrusionLines(d, *d.protrusions)) + ResultLine(dashLine(3)).fileText();
  }
  return text + fileTextOf(elementSpacingLines(d)) + fileTextOf(progressiveSpacingLines(d)) +
         fileTextOf(requiredBoomLengthLines(d));
}

}  // namespace yagi
