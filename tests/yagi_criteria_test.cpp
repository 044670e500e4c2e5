#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "console/number_format.h"
#include "support/headless_run.h"
#include "support/yagi_design_setup.h"
#include "yagi/criteria.h"
#include "yagi/criteria_screen.h"
#include "yagi/design.h"
#include "yagi/design_inputs.h"
#include "yagi/yagi_designer.h"

using testsupport::HeadlessRun;

using console::formatPicture;

namespace {

yagi::BoomCorrection boomCorrected(float frequencyMhz, float boomDiameterMm, int mountingChoice) {
  return yagi::designBasisOf(testsupport::yagiInputs(frequencyMhz, 10, 3, boomDiameterMm, mountingChoice)).boomCorrection;
}

TEST(YagiBoomCorrection, Examples) {
  struct Case {
    float frequencyMhz;
    float boomDiameterMm;
    int mountingChoice;
    const char* boomDiameterWl;  // "#.#######"
    float correctionWl;
    const char* correctionMm;    // "#####.##"
    const char* correctionInch;  // "####.###" of mm / 25.4
  };
  const Case cases[] = {
      {144, 20, 3, "0.0096066", 0.003f, "    6.25", "   0.246"},
      {144, 20, 1, "0.0096066", 0.003f, "    3.12", "   0.123"},
      {50, 25, 3, "0.0041696", 0.0018f, "   10.79", "   0.425"},
      {2304, 10, 3, "0.0768532", 0.0f, "    0.00", "   0.000"},  // beyond the table
  };
  for (const Case& c : cases) {
    const yagi::BoomCorrection d = boomCorrected(c.frequencyMhz, c.boomDiameterMm, c.mountingChoice);
    EXPECT_EQ(formatPicture("#.#######", d.boomDiameterWl), c.boomDiameterWl) << c.frequencyMhz;
    EXPECT_EQ(d.correctionWl, c.correctionWl) << c.frequencyMhz;
    EXPECT_EQ(formatPicture("#####.##", d.correctionMm), c.correctionMm) << c.frequencyMhz;
    EXPECT_EQ(formatPicture("####.###", d.correctionInch), c.correctionInch) << c.frequencyMhz;
  }
  EXPECT_EQ(formatPicture("##.######", boomCorrected(144, 20, 3).correctionMm), " 6.245676");
  EXPECT_EQ(formatPicture("##.######", boomCorrected(144, 20, 1).correctionMm), " 3.122838");
  // Elements insulated on the boom take no correction.
  EXPECT_EQ(boomCorrected(144, 20, 2).boomDiameterWl, 0.0f);
  EXPECT_EQ(boomCorrected(144, 20, 2).correctionMm, 0.0f);
}

TEST(YagiBoomCorrection, FirstRowWhoseBoundIsAboveWins) {
  // Boom diameters chosen in wavelengths directly (wavelength 1 m).
  struct Case {
    float boomDiameterMm;
    float correctionWl;
  };
  const Case cases[] = {{4.9f, 0.0018f}, {5.0f, 0.003f}, {14.99f, 0.005f}, {49.0f, 0.032f}, {69.9f, 0.055f},
                        {70.0f, 0.0f}};
  for (const Case& c : cases) {
    yagi::DesignBasis d;
    d.wavelengthM = 1;
    d.boomDiameterMm = c.boomDiameterMm;
    d.inputs.mounting = yagi::Mounting::notInsulatedOnBoom;
    EXPECT_EQ(yagi::computeBoomCorrection(d).correctionWl, c.correctionWl) << c.boomDiameterMm;
  }
}

TEST(YagiBandTable, MaximumBoomColumns) {
  const char* const mm[8] = {" 419.71", " 145.73", "  94.53", "  48.58", "  23.24", "  16.19", "  14.78", "   9.11"};
  const char* const inch[8] = {"  16.524", "   5.737", "   3.722", "   1.912",
                               "   0.915", "   0.637", "   0.582", "   0.359"};
  const char* const wavelength[8] = {"5995.849", "2081.892", "1350.417", " 693.964",
                                     " 331.996", " 231.321", " 211.121", " 130.118"};
  for (std::size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(formatPicture("####.##", yagi::BandTable::maxBoomMm[i]), mm[i]) << i;
    EXPECT_EQ(formatPicture("####.###", yagi::BandTable::maxBoomInch[i]), inch[i]) << i;
    EXPECT_EQ(formatPicture("####.###", yagi::BandTable::wavelengthMm[i]), wavelength[i]) << i;
  }
}

TEST(YagiLengthConversion, FeetAndInches) {
  struct Case {
    float length;
    shell::LengthUnit unit;
    const char* totalInches;  // "####.###"
    float wholeFeet;
    const char* remainingInches;
  };
  const Case cases[] = {
      {6, shell::LengthUnit::millimetres, "   0.236", 0, "   0.236"},
      {20, shell::LengthUnit::millimetres, "   0.787", 0, "   0.787"},
      {400, shell::LengthUnit::millimetres, "  15.748", 1, "   3.748"},
      {304.8f, shell::LengthUnit::millimetres, "  12.000", 0, "  12.000"},  // 11.999976 inches
      {446.148f, shell::LengthUnit::centimetres, " 175.648", 14, "   7.648"},
      {4.46148f, shell::LengthUnit::metres, " 175.648", 14, "   7.648"},
  };
  for (const Case& c : cases) {
    const yagi::FeetAndInches f = yagi::lengthToFeetAndInches(c.length, c.unit);
    EXPECT_EQ(formatPicture("####.###", f.totalInches), c.totalInches) << c.length;
    EXPECT_EQ(f.wholeFeet, c.wholeFeet) << c.length;
    EXPECT_EQ(formatPicture("####.###", f.remainingInches), c.remainingInches) << c.length;
  }
}

// The dialogue, the boom correction and the criteria screen, as the designer runs them.
std::optional<shell::ResultsOutcome> runCriteria(HeadlessRun& run, std::string_view keys, yagi::YagiInputs& inputs) {
  run.platform.typeKeys(keys);
  return run.run<shell::ResultsOutcome>([&] {
    yagi::collectDesignInputs(run.con, inputs);
    return yagi::showCriteriaScreen(run.con, inputs);
  });
}

std::optional<shell::ResultsOutcome> runCriteria(HeadlessRun& run, std::string_view keys) {
  yagi::YagiInputs inputs;
  return runCriteria(run, keys, inputs);
}

TEST(YagiCriteriaScreen, RowsForEachMounting) {
  const std::string common[9] = {
      "              ***** CRITèRES GÉNÉRAUX DE L'ANTENNE SOUHAITÉE *****",
      "    ------------------------------------------------------------------------",
      "",
      "      1.  FRÉQUENCE DE SERVICE ........ :  144.00 MHz",
      "      2.  NOMBRE D'ÉLÉMENTS ........... :   10",
      "      3.  DIAMèTRE DES ÉLÉMENTS ....... :    6.00  mm    =    0.236  pouces",
      "      4.  DIAMèTRE DU BOOM ............ :   20.00  mm    =    0.787  pouces",
      "",  // row 10: the correction, below
      "      6.  Concept DL6WU à gain optimisé, avec espacement progressif",
  };
  struct Case {
    const char* choice;
    const char* correctionRow;
    const char* noteRows[7];  // rows 15 to 21
  };
  const Case cases[] = {
      {"1", "      5.  FACTEUR DE CORRECTION DU BOOM :    3.12  mm    =    0.123  pouces",
       {"", "", "               ***  Éléments ISOLÉS, FIXÉS à travers le boom ***", "", "", "", ""}},
      {"2", "      5.  FACTEUR DE CORRECTION DU BOOM :    0.00  mm    =    0.000  pouces",
       {" * Éléments ISOLÉS, FIXÉS sur le boom, espacés d'un diamètre de boom maximum *", "", "", "",
        "     NOTA : Lorsqu'un élément est espacé à moins d'un diamètre de boom,",
        "            le long de ce boom, il pourra y avoir quelques petits effets",
        "            sur sa longueur électrique. - Pas de correction nécessaire."}},
      {"3", "      5.  FACTEUR DE CORRECTION DU BOOM :    6.25  mm    =    0.246  pouces",
       {"", "", "                ***  Éléments NON ISOLÉS, FIXÉS sur le boom  ***", "", "", "", ""}},
  };
  for (const Case& c : cases) {
    HeadlessRun run;
    EXPECT_FALSE(runCriteria(run, std::string("144\r10\rm\r6\r20\r") + c.choice + "\r"));
    EXPECT_EQ(run.rowTrimmed(1), "");
    EXPECT_EQ(run.rowTrimmed(2), "");
    for (int r = 3; r <= 11; ++r) {
      const std::string expected = r == 10 ? c.correctionRow : common[r - 3];
      EXPECT_EQ(run.rowTrimmed(r), expected) << "choice " << c.choice << " row " << r;
    }
    for (int r = 12; r <= 14; ++r) EXPECT_EQ(run.rowTrimmed(r), "") << "row " << r;
    for (int r = 15; r <= 21; ++r)
      EXPECT_EQ(run.rowTrimmed(r), c.noteRows[r - 15]) << "choice " << c.choice << " row " << r;
    EXPECT_EQ(run.rowTrimmed(22), "");
    EXPECT_EQ(run.rowTrimmed(23), "               Acceptez-vous ces données (<─┘=Oui ou N=Non) : ?");
    EXPECT_EQ(run.cursorRow(), 23);
    EXPECT_EQ(run.cursorColumn(), 65);
    EXPECT_EQ(run.cell(23, 16).foregroundColour(), platform::Colour::white);
    EXPECT_EQ(run.cell(23, 15).character, ' ');
    EXPECT_EQ(run.cell(6, 7).foregroundColour(), platform::Colour::yellow);
  }
}

TEST(YagiCriteriaScreen, ThickElementShowsTheInchesBeyondWholeFeet) {
  HeadlessRun run;
  EXPECT_FALSE(runCriteria(run, "144\r10\rm\r400\r20\r2\r"));
  EXPECT_EQ(run.rowTrimmed(8), "      3.  DIAMèTRE DES ÉLÉMENTS ....... :  400.00  mm    =    3.748  pouces");
}

TEST(YagiCriteriaScreen, AcceptAnswers) {
  struct Case {
    const char* answer;
    shell::ResultsOutcome outcome;
  };
  const Case cases[] = {{"n", shell::ResultsOutcome::toMainMenu},
                        {"N", shell::ResultsOutcome::toMainMenu},
                        {"o", shell::ResultsOutcome::proceed},
                        {"Oui", shell::ResultsOutcome::proceed},
                        {"Q", shell::ResultsOutcome::proceed},
                        {"", shell::ResultsOutcome::proceed}};
  for (const Case& c : cases) {
    HeadlessRun run;
    EXPECT_EQ(runCriteria(run, std::string("144\r10\rm\r6\r20\r3\r") + c.answer + "\r"), c.outcome)
        << c.answer;
  }
}

const char* const boomLimitBandRows[8] = {
    "            50 MHz           6 mètres        419.71            16.524",
    "           144 MHz           2 mètres        145.73             5.737",
    "           222 MHz           1.25 mètre       94.53             3.722",
    "           432 MHz          70 cm             48.58             1.912",
    "           903 MHz          33 cm             23.24             0.915",
    "          1296 MHz          23 cm             16.19             0.637",
    "          1420 MHz          21 cm             14.78             0.582",
    "          2304 MHZ          13 cm              9.11             0.359",
};

// The rows of the boom-limit screen from the frequency line on, starting at `first`.
void expectBoomLimitRows(const HeadlessRun& run, int first, const char* frequencyRow, const char* boomRow) {
  const std::vector<std::string> rows = {
      frequencyRow,
      "",
      boomRow,
      "",
      "       Diamètre MAXIMUM de boom pour chaque bande :",
      "",
      "            FRÉQ            BANDE              mm              INCHES",
      "       ------------------------------------------------------------------",
      "",
  };
  for (std::size_t i = 0; i < rows.size(); ++i)
    EXPECT_EQ(run.rowTrimmed(first + static_cast<int>(i)), rows[i]) << "row " << first + static_cast<int>(i);
  for (int b = 0; b < 8; ++b) EXPECT_EQ(run.rowTrimmed(first + 9 + b), boomLimitBandRows[b]) << "band " << b;
  for (int r = first + 17; r <= 23; ++r) EXPECT_EQ(run.rowTrimmed(r), "") << "row " << r;
  EXPECT_EQ(run.rowTrimmed(24), "             Souhaitez-vous modifier le diamètre du boom  <O/Q> ?");
  EXPECT_EQ(run.cursorRow(), 24);
  EXPECT_EQ(run.cursorColumn(), 67);
  EXPECT_EQ(run.cell(24, 14).foregroundColour(), platform::Colour::white);
}

TEST(YagiBoomLimitScreen, BoomTooThickAt2304Mhz) {
  HeadlessRun run;
  yagi::YagiInputs inputs;
  EXPECT_FALSE(runCriteria(run, "2304\r10\rm\r3\r10\r3\r", inputs));
  EXPECT_EQ(run.rowTrimmed(1), "");
  EXPECT_EQ(run.rowTrimmed(2), "              ***** BOOM TROP LARGE POUR CALCULS CORRECTIFS *****");
  EXPECT_TRUE(run.cell(2, 15).blink);
  EXPECT_EQ(run.cell(2, 15).foregroundColour(), platform::Colour::white);
  EXPECT_EQ(run.cell(2, 15).backgroundColour(), platform::Colour::blue);
  EXPECT_EQ(run.rowTrimmed(3), "");
  EXPECT_EQ(run.rowTrimmed(4), "");
  expectBoomLimitRows(run, 5, "       Fréquence souhaitée ...............:   2304.00  MHz",
                      "       Diamètre de boom souhaité .........:     10.00 mm =   0.394 pouces");
  EXPECT_FALSE(run.cell(5, 8).blink);
  EXPECT_EQ(run.cell(5, 8).foregroundColour(), platform::Colour::yellow);
  EXPECT_EQ(yagi::designBasisOf(inputs).boomCorrection.correctionWl, 0.0f);
}

TEST(YagiBoomLimitScreen, ExactlyAtTheLimitHasNoWarning) {
  // The boom whose diameter is 0.07 wavelength to the last bit, at 144 MHz.
  yagi::YagiInputs inputs = testsupport::yagiInputs(144, 10, 6, 145.73f, 3);
  while (yagi::designBasisOf(inputs).boomCorrection.boomDiameterWl < yagi::boomLimitWl)
    inputs.boomDiameter = std::nextafter(inputs.boomDiameter, 200.0f);
  ASSERT_EQ(yagi::designBasisOf(inputs).boomCorrection.boomDiameterWl, yagi::boomLimitWl);
  HeadlessRun run;
  EXPECT_FALSE(run.run<shell::ResultsOutcome>([&] { return yagi::showCriteriaScreen(run.con, inputs); }));
  for (int r = 1; r <= 3; ++r) EXPECT_EQ(run.rowTrimmed(r), "") << "row " << r;
  expectBoomLimitRows(run, 4, "       Fréquence souhaitée ...............:    144.00  MHz",
                      "       Diamètre de boom souhaité .........:    145.73 mm =   5.737 pouces");
}

TEST(YagiBoomLimitScreen, Answers) {
  struct Case {
    const char* answer;
    shell::ResultsOutcome outcome;
  };
  const Case cases[] = {{"o", shell::ResultsOutcome::toMainMenu},
                        {"O", shell::ResultsOutcome::toMainMenu},
                        {"", shell::ResultsOutcome::toQuitConfirmation},
                        {"q", shell::ResultsOutcome::toQuitConfirmation},
                        {"Oui", shell::ResultsOutcome::toQuitConfirmation}};
  for (const Case& c : cases) {
    HeadlessRun run;
    EXPECT_EQ(runCriteria(run, std::string("2304\r10\rm\r3\r10\r3\r") + c.answer + "\r"), c.outcome)
        << c.answer;
  }
  HeadlessRun run;
  run.platform.typeKeys("2304\r10\rm\r3\r10\r1\r\r");
  EXPECT_EQ(run.run<shell::SectionExit>([&] { return yagi::runYagiDesigner(run.con); }),
            shell::SectionExit::toQuitConfirmation);
}

}  // namespace
