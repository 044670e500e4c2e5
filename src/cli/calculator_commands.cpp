#include "cli/calculator_commands.h"

#include <string_view>
#include <utility>
#include <vector>

#include "export/number_text.h"
#include "console/number_format.h"
#include "feed/coax_balun_design.h"
#include "feed/folded_dipole_design.h"
#include "feed/t_match_design.h"
#include "text/cp437.h"

using namespace cp437::literals;

namespace app {

namespace {

std::string trimmed(std::string text) {
  while (!text.empty() && text.front() == ' ') text.erase(text.begin());
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// "label = value mm  soit value pouces", as the calculator screens print them.
std::string lengthLine(std::string_view label, std::string_view mmPicture, float millimetres,
                       std::string_view inchPicture, float inches) {
  return std::string(label) + console::formatPicture(mmPicture, millimetres) + " mm  soit" +
         console::formatPicture(inchPicture, inches) + " pouces\n";
}

using JsonFields = std::vector<std::pair<std::string, std::string>>;

std::string jsonObject(const JsonFields& fields) {
  std::string text = "{";
  for (std::size_t i = 0; i < fields.size(); ++i)
    text += (i == 0 ? "\n  \"" : ",\n  \"") + fields[i].first + "\": " + fields[i].second;
  return text + "\n}\n";
}

std::string jsonString(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

std::string writeFoldedDipole(float frequencyMhz, CalculatorFormat format) {
  const feed::FoldedDipoleResult r = feed::computeFoldedDipole(frequencyMhz);
  if (format == CalculatorFormat::json) {
    return jsonObject({{"frequencyMhz", shortestText(frequencyMhz)},
                       {"wavelengthMm", shortestText(r.wavelengthMm)},
                       {"overallLengthMm", shortestText(r.overallLengthMm)},
                       {"smallestSpacingMm", shortestText(r.smallestSpacingMm)},
                       {"largestSpacingMm", shortestText(r.largestSpacingMm)}});
  }
  std::string text = std::string("DIPOLE REPLIÉ - "_cp437) + trimmed(console::formatFreeNumber(frequencyMhz)) + " MHz\n\n";
  text += lengthLine("  Longueur d'onde ............ = ", feed::foldedDipoleLengthMmPicture, r.wavelengthMm,
                     feed::foldedDipoleInchPicture, r.wavelengthIn);
  text += lengthLine("  Longueur hors-tout ......... = ", feed::foldedDipoleLengthMmPicture, r.overallLengthMm,
                     feed::foldedDipoleInchPicture, r.overallLengthIn);
  text += std::string("  Écart entre brins INF et SUP ="_cp437) +
          console::formatPicture(feed::foldedDipoleSpacingMmPicture, r.smallestSpacingMm) + std::string(" à"_cp437) +
          console::formatPicture(feed::foldedDipoleSpacingMmPicture, r.largestSpacingMm) + " mm  soit" +
          console::formatPicture(feed::foldedDipoleInchPicture, r.smallestSpacingIn) + std::string(" à"_cp437) +
          console::formatPicture(feed::foldedDipoleInchPicture, r.largestSpacingIn) + " pouce\n";
  return utf8Of(text);
}

std::string writeTMatch(float frequencyMhz, CalculatorFormat format) {
  const feed::TMatchResult r = feed::computeTMatch(frequencyMhz);
  const feed::TMatchDiameters diameters = r.bandIndex ? feed::tMatchDiameters[*r.bandIndex] : feed::TMatchDiameters{};
  if (format == CalculatorFormat::json) {
    const auto textOrNull = [](std::string_view t) {
      return t.empty() ? std::string("null") : jsonString(trimmed(utf8Of(t)));
    };
    return jsonObject({{"frequencyMhz", shortestText(frequencyMhz)},
                       {"wavelengthMm", shortestText(r.wavelengthMm)},
                       {"dipoleLengthMm", shortestText(r.dipoleLengthMm)},
                       {"armLengthMm", shortestText(r.armLengthMm)},
                       {"dipoleDiameter", textOrNull(diameters.dipoleText)},
                       {"armDiameter", textOrNull(diameters.armText)}});
  }
  std::string text = "T-MATCH - " + trimmed(console::formatFreeNumber(frequencyMhz)) + " MHz\n\n";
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
  return utf8Of(text);
}

std::string writeBalun(float frequencyMhz, float velocityFactor, CalculatorFormat format) {
  const feed::BalunResult r = feed::computeBalunLength(frequencyMhz, velocityFactor);
  if (format == CalculatorFormat::json) {
    return jsonObject({{"frequencyMhz", shortestText(frequencyMhz)},
                       {"velocityFactor", shortestText(velocityFactor)},
                       {"halfWaveLengthMm", shortestText(r.halfWaveLengthMm)}});
  }
  std::string text = std::string("BALUN EN CABLE COAXIAL 4:1 - "_cp437) + trimmed(console::formatFreeNumber(frequencyMhz)) +
                     " MHz\n\n";
  text += std::string("  Coefficient de vélocité du câble : "_cp437) +
          console::formatPicture(feed::velocityFactorPicture, velocityFactor) + "\n";
  text += "  Longueur du balun demi-onde      : " +
          console::formatPicture(feed::balunLengthMmPicture, r.halfWaveLengthMm) + " mm  ou " +
          console::formatPicture(feed::balunLengthInchPicture, r.halfWaveLengthIn) + " pouces\n";
  text += "  (longueur physique de la tresse)\n";
  return utf8Of(text);
}

}  // namespace app
