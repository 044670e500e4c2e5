/*
 * Feeds designs built by acceptedDesign to designWarnings and compares the warnings they raise,
 * each written as "code: message".
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/yagi/design_warnings.h"
#include "support/yagi_design_setup.h"
#include "text/cp437.h"

namespace {

using testsupport::acceptedDesign;

// Each message goes through textToUtf8 so it can be compared with the UTF-8 literals below.
std::vector<std::string> warningsOf(const yagi::YagiDesign& design) {
  std::vector<std::string> texts;
  for (const yagi::DesignWarning& w : yagi::designWarnings(design))
    texts.push_back(std::string(yagi::codeNameOf(w.code)) + ": " + cp437::textToUtf8(w.message));
  return texts;
}

// The program's own guidance: 4.76 mm elements from 144 to 440 MHz, 3.17 mm from 902 MHz.
TEST(DesignWarnings, TheGuidanceNeverWarns) {
  // Every element count is crossed with every frequency, using 4.76 mm elements up to 440 MHz and
  // 3.17 mm from 902 MHz. An empty list means no warning.
  for (int elements : {2, 17, 48}) {
    for (float mhz : {144.0f, 146.0f, 222.0f, 432.0f, 440.0f})
      EXPECT_EQ(warningsOf(acceptedDesign(mhz, elements, 4.76f, 20, 2)), std::vector<std::string>{}) << mhz;
    for (float mhz : {902.0f, 1296.0f, 1420.0f, 2304.0f, 2310.0f})
      EXPECT_EQ(warningsOf(acceptedDesign(mhz, elements, 3.17f, 10, 2)), std::vector<std::string>{}) << mhz;
  }
}

TEST(DesignWarnings, DiametersOutsideTheMethod) {
  // The method's range is 0.001 to 0.05 wavelength. At 432 MHz that is 693.96 × 0.001 = 0.69 mm to
  // 693.96 × 0.05 = 34.70 mm.
  EXPECT_EQ(warningsOf(acceptedDesign(432, 17, 100, 20, 2)),
            std::vector<std::string>{
                "elementDiameterOutsideMethod: diamètre des éléments hors de la plage de la méthode (100 mm) : de "
                "0.69 à 34.70 mm à 432 MHz (0.001 à 0.05 longueur d'onde) ; les longueurs calculées sont peu sûres."});
  // A tiny diameter also makes director 1 (332.19 mm) longer than the driven element (328.24 mm),
  // so a second warning follows the first.
  EXPECT_EQ(warningsOf(acceptedDesign(432, 17, 0.001f, 20, 2)),
            (std::vector<std::string>{
                "elementDiameterOutsideMethod: diamètre des éléments hors de la plage de la méthode (0.001 mm) : de "
                "0.69 à 34.70 mm à 432 MHz (0.001 à 0.05 longueur d'onde) ; les longueurs calculées sont peu sûres.",
                "directorNotShorter: le directeur 1 (332.19 mm) est au moins aussi long que l'élément alimenté "
                "(328.24 mm) : un "
                "directeur doit être plus court ; revoyez le diamètre des éléments."}));
  // In inches the same range is 0.69 / 25.4 = 0.027 to 34.70 / 25.4 = 1.366, and the diameter is
  // quoted in the chosen unit.
  EXPECT_EQ(warningsOf(acceptedDesign(432, 17, 4, 1, 2, model::LengthUnit::inches)),
            std::vector<std::string>{
                "elementDiameterOutsideMethod: diamètre des éléments hors de la plage de la méthode (4 pouce(s)) : de "
                "0.027 à 1.366 pouce(s) à 432 MHz (0.001 à 0.05 longueur d'onde) ; les longueurs calculées sont "
                "peu sûres."});
}

}  // namespace
