#include "export/calculator_reports.h"

#include <string_view>

#include "export/format/json_writer.h"
#include "model/feed/coax_balun_design.h"
#include "model/feed/folded_dipole_design.h"
#include "model/feed/t_match_design.h"
#include "model/number_format.h"
#include "text/cp437.h"

using namespace cp437::literals;

namespace exports {

namespace {

using cp437::textToUtf8;

// "label = value mm  soit value pouces", as the calculator screens print them.
std::string lengthLine(std::string_view label, std::string_view mmPicture, float millimetres,
                       std::string_view inchPicture, float inches) {
  return std::string(label) + model::formatPicture(mmPicture, millimetres) + " mm  soit" +
         model::formatPicture(inchPicture, inches) + " pouces\n";
}

}  // namespace

std::string writeFoldedDipole(float frequencyMhz, CalculatorFormat format) {
  const feed::FoldedDipoleResult r = feed::computeFoldedDipole(frequencyMhz);
  if (format == CalculatorFormat::json) {
    return JsonObject()
               .number("frequencyMhz", frequencyMhz)
               .number("wavelengthMm", r.wavelengthMm)
               .number("overallLengthMm", r.overallLengthMm)
               .number("smallestSpacingMm", r.smallestSpacingMm)
               .number("largestSpacingMm", r.largestSpacingMm)
               .close() +
           "\n";
  }
  std::string text = std::string("DIPOLE REPLIÉ - "_cp437) + model::formatPlainNumber(frequencyMhz) + " MHz\n\n";
  text += lengthLine("  Longueur d'onde ............ = ", feed::foldedDipoleLengthMmPicture, r.wavelengthMm,
                     feed::foldedDipoleInchPicture, r.wavelengthIn);
  text += lengthLine("  Longueur hors-tout ......... = ", feed::foldedDipoleLengthMmPicture, r.overallLengthMm,
                     feed::foldedDipoleInchPicture, r.overallLengthIn);
  text += std::string("  Écart entre brins INF et SUP ="_cp437) +
          model::formatPicture(feed::foldedDipoleSpacingMmPicture, r.smallestSpacingMm) + std::string(" à"_cp437) +
          model::formatPicture(feed::foldedDipoleSpacingMmPicture, r.largestSpacingMm) + " mm  soit" +
          model::formatPicture(feed::foldedDipoleInchPicture, r.smallestSpacingIn) + std::string(" à"_cp437) +
          model::formatPicture(feed::foldedDipoleInchPicture, r.largestSpacingIn) + " pouce\n";
  return textToUtf8(text);
}

std::string writeTMatch(float frequencyMhz, CalculatorFormat format) {
  const feed::TMatchResult r = feed::computeTMatch(frequencyMhz);
  const feed::TMatchDiameters diameters = r.bandIndex ? feed::tMatchDiameters[*r.bandIndex] : feed::TMatchDiameters{};
  if (format == CalculatorFormat::json) {
    JsonObject json;
    json.number("frequencyMhz", frequencyMhz)
        .number("wavelengthMm", r.wavelengthMm)
        .number("dipoleLengthMm", r.dipoleLengthMm)
        .number("armLengthMm", r.armLengthMm);
    // Outside the bands no tube is proposed.
    const auto diameterOrNull = [&](std::string_view name, float value) {
      if (r.bandIndex) json.number(name, value);
      else json.null(name);
    };
    diameterOrNull("dipoleDiameterMm", diameters.dipoleMm);
    diameterOrNull("dipoleDiameterInch", diameters.dipoleInch);
    diameterOrNull("armDiameterMm", diameters.armMm);
    diameterOrNull("armDiameterInch", diameters.armInch);
    return json.close() + "\n";
  }
  std::string text = "T-MATCH - " + model::formatPlainNumber(frequencyMhz) + " MHz\n\n";
  text += lengthLine("      Longueur d'onde               ", feed::tMatchMmPicture, r.wavelengthMm,
                     feed::tMatchInchPicture, r.wavelengthIn);
  text += lengthLine(std::string("      Longueur du dipôle            "_cp437), feed::tMatchMmPicture, r.dipoleLengthMm,
                     feed::tMatchInchPicture, r.dipoleLengthIn);
  text += lengthLine("      Longueur du bras              ", feed::tMatchMmPicture, r.armLengthMm,
                     feed::tMatchInchPicture, r.armLengthIn);
  if (!diameters.dipoleText.empty()) {
    text += std::string("      Diamètre du dipôle            "_cp437) + std::string(diameters.dipoleText) + "\n";
    text += std::string("      Diamètre du bras              "_cp437) + std::string(diameters.armText) + "\n";
  }
  return textToUtf8(text);
}

std::string writeBalun(float frequencyMhz, float velocityFactor, CalculatorFormat format) {
  const feed::BalunResult r = feed::computeBalunLength(frequencyMhz, velocityFactor);
  if (format == CalculatorFormat::json) {
    return JsonObject()
               .number("frequencyMhz", frequencyMhz)
               .number("velocityFactor", velocityFactor)
               .number("halfWaveLengthMm", r.halfWaveLengthMm)
               .close() +
           "\n";
  }
  std::string text =
      std::string("BALUN EN CABLE COAXIAL 4:1 - "_cp437) + model::formatPlainNumber(frequencyMhz) + " MHz\n\n";
  text += std::string("  Coefficient de vélocité du câble : "_cp437) +
          model::formatPicture(feed::velocityFactorPicture, velocityFactor) + "\n";
  text +=
      "  Longueur du balun demi-onde      : " + model::formatPicture(feed::balunLengthMmPicture, r.halfWaveLengthMm) +
      " mm  ou " + model::formatPicture(feed::balunLengthInchPicture, r.halfWaveLengthIn) + " pouces\n";
  text += "  (longueur physique de la tresse)\n";
  return textToUtf8(text);
}

}  // namespace exports
