#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/number_format.h"
#include "shell/colour_roles.h"
#include "support/headless_run.h"
#include "yagi/criteria.h"
#include "shell/bands.h"
#include "yagi/design.h"
#include "yagi/design_computation.h"
#include "yagi/yagi_designer.h"

using testsupport::HeadlessRun;

using console::formatPicture;

namespace {

constexpr const char* mm = "#####.##";

struct Inputs {
  float frequencyMhz;
  float elementCount;
  float elementDiameterMm;
  float boomDiameterMm;
  int mountingCode;
};

// The record as the dialogue and the boom correction leave it, then the computation.
yagi::YagiDesign designFor(const Inputs& inputs, bool* computed = nullptr) {
  yagi::YagiDesign d;
  yagi::setCentreFrequency(d, inputs.frequencyMhz);
  d.elementCount = inputs.elementCount;
  yagi::setElementDiameter(d, inputs.elementDiameterMm);
  d.boomDiameterMm = inputs.boomDiameterMm;
  d.mountingCode = inputs.mountingCode;
  if (d.mountingCode != 0) yagi::computeBoomCorrection(d);
  const bool ok = yagi::computeDesignValues(d, yagi::referenceSpacingMm);
  if (computed) *computed = ok;
  return d;
}

std::vector<std::string> pictures(const char* picture, const yagi::Table& table, int first, int last) {
  std::vector<std::string> texts;
  for (int i = first; i <= last; ++i) texts.push_back(formatPicture(picture, table[static_cast<std::size_t>(i)]));
  return texts;
}

TEST(YagiDesign, WorkedExampleAt144MhzWithTenElements) {
  bool computed = false;
  yagi::YagiDesign d = designFor({144, 10, 6, 20, 1}, &computed);
  ASSERT_TRUE(computed);

  EXPECT_EQ(formatPicture("#####.######", d.boomCorrectionMm), "    6.245676");
  EXPECT_EQ(d.spacingScale, 9.0f);
  EXPECT_EQ(pictures(mm, d.spacingMm, 1, 9),
            (std::vector<std::string>{"  385.15", "  164.47", "  374.74", "  449.68", "  524.64", "  585.01",
                                      "  628.73", "  659.96", "  689.10"}));
  EXPECT_EQ(d.spacingMm[10], 0.0f);
  EXPECT_EQ(formatPicture(mm, d.boomLengthMm), " 4461.48");
  EXPECT_EQ(formatPicture("####.##", d.boomLengthWl), "   2.14");
  EXPECT_EQ(formatPicture("####.###", d.boomLengthWl), "   2.143");
  EXPECT_EQ(d.beamWidthHorizontalDeg, 33.0f);
  EXPECT_EQ(d.beamWidthVerticalDeg, 38.0f);
  EXPECT_EQ(formatPicture("##.##", d.gainDbd), "11.77");
  EXPECT_EQ(d.gainDbd, 11.77f);

  EXPECT_EQ(pictures(mm, d.elementLengthMm, 1, 10),
            (std::vector<std::string>{" 1026.37", "  984.73", "  936.23", "  925.74", "  912.58", "  902.03",
                                      "  896.75", "  891.46", "  886.12", "  886.12"}));
  // Director 1 before the boom correction.
  EXPECT_EQ(formatPicture("#.#####", d.directorLengthWl[1]), "0.44670");
  EXPECT_EQ(formatPicture("#.#####", yagi::correctElementLength(0.438265f, d.elementRadiusWl)), "0.44670");
  EXPECT_EQ(formatPicture(mm, d.wavelengthMm), " 2081.89");
}

TEST(YagiDesign, ReferenceRadiusKeepsTheReferenceLengths) {
  // 12 mm at 144 MHz is 0.0057638 wavelength: the radius of the director table.
  const yagi::YagiDesign d = designFor({144, 48, 12, 20, 0});
  EXPECT_EQ(formatPicture("#.######", d.elementRadiusWl), "0.002882");
  for (std::size_t i = 1; i <= 46; ++i)
    EXPECT_NEAR(d.directorLengthWl[i], yagi::referenceDirectorLengthWl[i], 2e-6f) << "director " << i;
  // No boom correction for mounting code 0: the directors are the reference lengths in mm.
  EXPECT_EQ(formatPicture(mm, d.elementLengthMm[3]), "  912.42");
  EXPECT_EQ(formatPicture(mm, d.elementLengthMm[1]), " 1020.13");
  EXPECT_EQ(formatPicture(mm, d.elementLengthMm[2]), "  984.73");
}

TEST(YagiDesign, TwoElements) {
  yagi::YagiDesign d = designFor({144, 2, 6, 20, 1});
  EXPECT_EQ(formatPicture(mm, d.spacingMm[1]), "  385.15");
  EXPECT_EQ(d.spacingMm[2], 0.0f);
  EXPECT_EQ(d.boomLengthMm, d.spacingMm[1]);
  EXPECT_EQ(formatPicture("####.###", d.boomLengthWl), "   0.185");
  EXPECT_EQ(d.beamWidthHorizontalDeg, 52.0f);
  EXPECT_EQ(d.beamWidthVerticalDeg, 70.0f);
  EXPECT_EQ(formatPicture("##.##", d.gainDbd), " 3.50");
}

TEST(YagiDesign, FortyEightElementsAtEveryBandCentre) {
  for (const shell::Band& band : shell::bands) {
    const float frequencyMhz = band.centreMhz;
    bool computed = false;
    yagi::YagiDesign d = designFor({frequencyMhz, 48, 4, 10, 1}, &computed);
    ASSERT_TRUE(computed) << frequencyMhz;
    EXPECT_GT(d.spacingMm[47], 0.0f) << frequencyMhz;
    EXPECT_EQ(d.spacingMm[48], 0.0f) << frequencyMhz;
    EXPECT_EQ(formatPicture("####.##", d.boomLengthWl), "  17.25") << frequencyMhz;
    EXPECT_EQ(formatPicture("####.###", d.boomLengthWl), "  17.254") << frequencyMhz;
    EXPECT_EQ(d.beamWidthHorizontalDeg, 16.0f);
    EXPECT_EQ(d.beamWidthVerticalDeg, 18.0f);
    EXPECT_EQ(formatPicture("##.##", d.gainDbd), "18.81") << frequencyMhz;
    EXPECT_GT(d.elementLengthMm[48], 0.0f);
    EXPECT_LT(d.elementLengthMm[48], d.elementLengthMm[47] + 1e-3f);
  }
}

TEST(YagiDesign, BoomCorrectionIsAddedToReflectorAndDirectorsOnly) {
  const yagi::YagiDesign onBoom = designFor({144, 10, 6, 20, 0});
  const yagi::YagiDesign through = designFor({144, 10, 6, 20, 2});
  EXPECT_EQ(onBoom.boomCorrectionMm, 0.0f);
  EXPECT_EQ(onBoom.boomDiameterWl, 0.0f);
  EXPECT_EQ(formatPicture(mm, onBoom.elementLengthMm[1]), " 1020.13");
  EXPECT_EQ(formatPicture(mm, onBoom.elementLengthMm[3]), "  929.99");
  EXPECT_EQ(through.elementLengthMm[1], 1023.25f);  // exactly: a protrusion of 491.625 from a 10 mm shoulder
  EXPECT_EQ(formatPicture(mm, through.elementLengthMm[2]), "  984.73");
  EXPECT_EQ(formatPicture(mm, through.elementLengthMm[3]), "  933.11");
}

TEST(YagiDesign, BeamWidthRowsIncludeTheirUpperBound) {
  struct Case {
    float boomLengthWl;
    float verticalDeg;
    float horizontalDeg;
  };
  const Case cases[] = {{0.5f, 70, 52}, {1.0f, 70, 52}, {1.01f, 60, 46}, {1.33f, 60, 46},  {5.33f, 26, 23},
                        {12.5f, 18.5f, 16.5f}, {18.0f, 18, 16}};
  for (const Case& c : cases) {
    yagi::YagiDesign d;
    d.boomLengthWl = c.boomLengthWl;
    EXPECT_TRUE(yagi::lookUpBeamWidths(d));
    EXPECT_EQ(d.beamWidthVerticalDeg, c.verticalDeg) << c.boomLengthWl;
    EXPECT_EQ(d.beamWidthHorizontalDeg, c.horizontalDeg) << c.boomLengthWl;
  }
  yagi::YagiDesign tooLong;
  tooLong.boomLengthWl = 18.01f;
  EXPECT_FALSE(yagi::lookUpBeamWidths(tooLong));
}

TEST(YagiDesign, GainIsCutNotRounded) {
  yagi::YagiDesign d;
  d.boomLengthWl = 2.143f;
  yagi::computeGain(d);
  EXPECT_EQ(d.gainDbd, 11.77f);
  yagi::computeGain(d);
  EXPECT_EQ(d.gainDbd, 11.77f);
  d.boomLengthWl = 0;  // one element: no boom, no gain
  yagi::computeGain(d);
  EXPECT_EQ(d.gainDbd, 0.0f);
}

const std::string waitingRow = "                ***** PATIENTEZ S.V.P. PENDANT LE CALCUL *****";
const std::string starRow = "   " + std::string(74, '*');
const std::string greetingRow = "                 ***** Coucou, c'est Dorvalin, Q9ZXQ ! *****";

TEST(YagiDesignScreen, WaitingLineAndClosingBox) {
  HeadlessRun run;
  yagi::YagiDesign& d = run.design;
  yagi::setCentreFrequency(d, 144);
  d.elementCount = 10;
  yagi::setElementDiameter(d, 6);
  d.boomDiameterMm = 20;
  d.mountingCode = 1;
  yagi::computeBoomCorrection(d);
  run.con.setColours(shell::colours::prompt);  // as the criteria prompt leaves them
  EXPECT_EQ(run.run<shell::ResultsOutcome>([&] { return yagi::computeDesign(run.con, run.design); }),
            shell::ResultsOutcome::proceed);
  for (int r = 1; r <= 25; ++r) {
    std::string expected;
    if (r == 5) expected = waitingRow;
    if (r == 12 || r == 16) expected = starRow;
    if (r == 14) expected = greetingRow;
    EXPECT_EQ(run.rowTrimmed(r), expected) << "row " << r;
  }
  EXPECT_EQ(run.cell(5, 17).foreground, 14);
  EXPECT_EQ(run.cell(12, 4).foreground, 14);
  EXPECT_EQ(run.cell(14, 18).foreground, 15);
  EXPECT_EQ(run.cell(16, 77).foreground, 14);
  EXPECT_EQ(run.cell(1, 1).background, 1);
  EXPECT_EQ(formatPicture(mm, d.elementLengthMm[1]), " 1026.37");
  EXPECT_EQ(formatPicture(mm, d.boomLengthMm), " 4461.48");
}

TEST(YagiDesignScreen, BoomLongerThan18WavelengthsShowsTheLimitScreen) {
  for (const char* answer : {"", "q\r", "o\r"}) {
    HeadlessRun run;
    yagi::YagiDesign& d = run.design;
    yagi::setCentreFrequency(d, 1296);
    d.elementCount = 2;
    yagi::setElementDiameter(d, 3);
    yagi::Table spacingsMm = yagi::referenceSpacingMm;
    spacingsMm[1] = 5000;  // more than 21 wavelengths
    run.platform.typeKeys(answer);
    const auto outcome =
        run.run<shell::ResultsOutcome>([&] { return yagi::computeDesign(run.con, run.design, spacingsMm); });
    EXPECT_EQ(d.elementLengthMm[1], 0.0f);
    if (*answer == 0) {
      EXPECT_FALSE(outcome);
      EXPECT_EQ(run.rowTrimmed(5), "                          ***** TROP d'ÉLÉMENTS *****");
      EXPECT_EQ(run.cursorRow(), 24);
    } else {
      EXPECT_EQ(outcome, *answer == 'q' ? shell::ResultsOutcome::toQuitConfirmation
                                        : shell::ResultsOutcome::toMainMenu);
    }
  }
}

TEST(YagiDesigner, RunsCriteriaThenComputationThenSaveQuestion) {
  HeadlessRun run;
  run.platform.typeKeys("144\r10\rm\r6\r20\r3\r\r");
  EXPECT_FALSE(run.run<shell::SectionExit>([&] { return yagi::runYagiDesigner(run.con); }));
  EXPECT_EQ(run.rowTrimmed(5), waitingRow);
  EXPECT_EQ(run.rowTrimmed(12), starRow);
  EXPECT_EQ(run.rowTrimmed(14), greetingRow);
  EXPECT_EQ(run.rowTrimmed(16), starRow);
  EXPECT_EQ(run.cursorRow(), 22);  // the save question follows the closing box

  struct Case {
    const char* keys;
    shell::SectionExit exit;
  };
  const Case cases[] = {
      {"144\r10\rm\r6\r20\r3\rn\r", shell::SectionExit::toMainMenu},           // design refused
      {"144\r10\rm\r6\r20\r3\r\rq\r", shell::SectionExit::toQuitConfirmation},  // not saved
      {"2304\r10\rm\r3\r10\r3\ro\r", shell::SectionExit::toMainMenu},          // boom too thick
  };
  for (const Case& c : cases) {
    HeadlessRun other;
    other.platform.typeKeys(c.keys);
    EXPECT_EQ(other.run<shell::SectionExit>([&] { return yagi::runYagiDesigner(other.con); }), c.exit)
        << c.keys;
  }
}

}  // namespace
