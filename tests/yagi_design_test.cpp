/*
 * Checks the Yagi design numbers for known inputs: element lengths with and without boom
 * correction, spacings, boom length, beam widths and gain. designFor computes a design straight
 * from the inputs, with no screen. The same screen and designer checks as the computation-screen
 * tests run here through the computeDesign overload that takes the console. Most values are
 * compared as formatted pictures, so they match to the shown decimals rather than as exact floats.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "console/number_format.h"
#include "platform/palette.h"
#include "shell/bands.h"
#include "shell/colour_roles.h"
#include "support/headless_run.h"
#include "support/yagi_design_setup.h"
#include "yagi/design.h"
#include "yagi/design_computation.h"
#include "yagi/yagi_designer.h"

using testsupport::HeadlessRun;

using console::formatPicture;

namespace {

// Five integer digits and two decimals, used for the mm lengths below.
constexpr const char* mm = "#####.##";

// The computation of inputs in mm with the dialogue's mounting choice (whether the checks accept them
// or not).
yagi::YagiDesign designFor(float frequencyMhz, int elementCount, float elementMm, float boomMm, int mountingChoice) {
  // The optional is dereferenced with no check, so every input used with designFor must produce a
  // design.
  return *yagi::computeDesign(testsupport::yagiInputs(frequencyMhz, elementCount, elementMm, boomMm, mountingChoice));
}

// Formats table[first] through table[last], both ends included, so that whole runs of a table can
// be compared at once.
template <std::size_t N>
std::vector<std::string> pictures(const char* picture, const std::array<float, N>& table, std::size_t first,
                                  std::size_t last) {
  std::vector<std::string> texts;
  for (std::size_t i = first; i <= last; ++i) texts.push_back(formatPicture(picture, table[i]));
  return texts;
}

TEST(YagiDesign, WorkedExampleAt144MhzWithTenElements) {
  // At 144 MHz the wavelength is 2081.89 mm, used for the mm and wavelength values checked below.
  const yagi::YagiDesign d = designFor(144, 10, 6, 20, 3);

  EXPECT_EQ(formatPicture("#####.######", d.boomCorrection.correctionMm), "    6.245676");
  EXPECT_EQ(d.spacingScale, 9.0f);
  // Ten elements have nine gaps, filled from index 0 to 8, and the unused index 9 stays zero.
  EXPECT_EQ(pictures(mm, d.spacingMm, 0, 8),
            (std::vector<std::string>{"  385.15", "  164.47", "  374.74", "  449.68", "  524.64", "  585.01",
                                      "  628.73", "  659.96", "  689.10"}));
  EXPECT_EQ(d.spacingMm[9], 0.0f);
  // The boom length is the sum of the nine spacings: 385.15 + 164.47 + … + 689.10 = 4461.48 mm.
  // Divided by 2081.89 mm, that gives 2.143 wavelengths.
  EXPECT_EQ(formatPicture(mm, d.boomLengthMm), " 4461.48");
  EXPECT_EQ(formatPicture("####.##", d.boomLengthWl), "   2.14");
  EXPECT_EQ(formatPicture("####.###", d.boomLengthWl), "   2.143");
  EXPECT_EQ(d.beamWidthHorizontalDeg, 33.0f);
  EXPECT_EQ(d.beamWidthVerticalDeg, 38.0f);
  EXPECT_EQ(formatPicture("##.##", d.gainDbd), "11.77");
  // The gain is stored already cut to two decimals, so the exact float equals 11.77f.
  EXPECT_EQ(d.gainDbd, 11.77f);

  // Index 0 is the reflector and index 1 the driven element. The rest are directors, and the last
  // two have the same length.
  EXPECT_EQ(pictures(mm, d.elementLengthMm, 0, 9),
            (std::vector<std::string>{" 1026.37", "  984.73", "  936.23", "  925.74", "  912.58", "  902.03",
                                      "  896.75", "  891.46", "  886.12", "  886.12"}));
  // Director 1 before the boom correction.
  EXPECT_EQ(formatPicture("#.#####", d.directorLengthWl[0]), "0.44670");
  // The reference length 0.438265 wavelength, corrected for the element radius, gives 0.44670,
  // about 929.99 mm. Adding the 6.25 mm boom correction gives the 936.23 mm of elementLengthMm[2].
  EXPECT_EQ(formatPicture("#.#####", yagi::correctElementLength(0.438265f, d.elementRadiusWl)), "0.44670");
  EXPECT_EQ(formatPicture(mm, d.wavelengthMm), " 2081.89");
}

TEST(YagiDesign, ReferenceRadiusKeepsTheReferenceLengths) {
  // 12 mm at 144 MHz is 0.0057638 wavelength: the radius of the director table.
  const yagi::YagiDesign d = designFor(144, 48, 12, 20, 2);
  EXPECT_EQ(formatPicture("#.######", d.elementRadiusWl), "0.002882");
  for (std::size_t i = 0; i < 46; ++i)
    EXPECT_NEAR(d.directorLengthWl[i], yagi::referenceDirectorLengthWl[i], 2e-6f) << "director " << i + 1;
  // No boom correction for elements insulated on the boom: the directors are the reference lengths in mm.
  EXPECT_EQ(formatPicture(mm, d.elementLengthMm[2]), "  912.42");
  // With no boom correction, the reflector and director lengths are the cut lengths, and these
  // match the electrical lengths of the through-boom test.
  EXPECT_EQ(formatPicture(mm, d.elementLengthMm[0]), " 1020.13");
  EXPECT_EQ(formatPicture(mm, d.elementLengthMm[1]), "  984.73");
}

TEST(YagiDesign, TwoElements) {
  // Two elements give one spacing, and the boom is that one gap: 385.15 / 2081.89 = 0.185
  // wavelength.
  const yagi::YagiDesign d = designFor(144, 2, 6, 20, 3);
  EXPECT_EQ(formatPicture(mm, d.spacingMm[0]), "  385.15");
  EXPECT_EQ(d.spacingMm[1], 0.0f);
  EXPECT_EQ(d.boomLengthMm, d.spacingMm[0]);
  EXPECT_EQ(formatPicture("####.###", d.boomLengthWl), "   0.185");
  EXPECT_EQ(d.beamWidthHorizontalDeg, 52.0f);
  EXPECT_EQ(d.beamWidthVerticalDeg, 70.0f);
  EXPECT_EQ(formatPicture("##.##", d.gainDbd), " 3.50");
}

TEST(YagiDesign, FortyEightElementsAtEveryBandCentre) {
  // Spacings scale with the wavelength, so the boom length in wavelengths, the beam widths and the
  // gain are the same at every band centre.
  for (const shell::Band& band : shell::bands) {
    const float frequencyMhz = band.centreMhz;
    const yagi::YagiDesign d = designFor(frequencyMhz, 48, 4, 10, 3);
    // Forty-eight elements use spacings 0 to 46. Index 47 has no next element, so it stays zero.
    EXPECT_GT(d.spacingMm[46], 0.0f) << frequencyMhz;
    EXPECT_EQ(d.spacingMm[47], 0.0f) << frequencyMhz;
    EXPECT_EQ(formatPicture("####.##", d.boomLengthWl), "  17.25") << frequencyMhz;
    EXPECT_EQ(formatPicture("####.###", d.boomLengthWl), "  17.254") << frequencyMhz;
    EXPECT_EQ(d.beamWidthHorizontalDeg, 16.0f);
    EXPECT_EQ(d.beamWidthVerticalDeg, 18.0f);
    EXPECT_EQ(formatPicture("##.##", d.gainDbd), "18.81") << frequencyMhz;
    EXPECT_GT(d.elementLengthMm[47], 0.0f);
    // The last director is no longer than the one before it, within a float tolerance of 0.001 mm.
    EXPECT_LT(d.elementLengthMm[47], d.elementLengthMm[46] + 1e-3f);
  }
}

TEST(YagiDesign, BoomCorrectionIsAddedToReflectorAndDirectorsOnly) {
  const yagi::YagiDesign onBoom = designFor(144, 10, 6, 20, 2);
  // Mounting 2 gets no correction and mounting 1 gets 3.12 mm, so 1020.13 + 3.12 = 1023.25 and
  // 929.99 + 3.12 = 933.11. The driven element stays at 984.73 mm.
  const yagi::YagiDesign through = designFor(144, 10, 6, 20, 1);
  // For mounting 2 the boom diameter in wavelengths is also left at zero, and not only the
  // correction.
  EXPECT_EQ(onBoom.boomCorrection.correctionMm, 0.0f);
  EXPECT_EQ(onBoom.boomCorrection.boomDiameterWl, 0.0f);
  EXPECT_EQ(formatPicture(mm, onBoom.elementLengthMm[0]), " 1020.13");
  EXPECT_EQ(formatPicture(mm, onBoom.elementLengthMm[2]), "  929.99");
  EXPECT_EQ(through.elementLengthMm[0], 1023.25f);  // exactly: a protrusion of 491.625 from a 10 mm shoulder
  EXPECT_EQ(formatPicture(mm, through.elementLengthMm[1]), "  984.73");
  EXPECT_EQ(formatPicture(mm, through.elementLengthMm[2]), "  933.11");
  // The electrical lengths are the cut lengths without the correction; the driven element has none.
  EXPECT_EQ(through.electricalLengthMm[0], onBoom.elementLengthMm[0]);
  EXPECT_EQ(through.electricalLengthMm[2], onBoom.elementLengthMm[2]);
  EXPECT_EQ(through.electricalLengthMm[1], through.elementLengthMm[1]);
}

TEST(YagiDesign, BeamWidthRowsIncludeTheirUpperBound) {
  struct Case {
    float boomLengthWl;
    float verticalDeg;
    float horizontalDeg;
  };
  // Each row of the beam-width table includes its upper bound: 1.0 wavelength still gives 70°/52°,
  // and 1.01 moves to the next row.
  const Case cases[] = {{0.5f, 70, 52}, {1.0f, 70, 52}, {1.01f, 60, 46}, {1.33f, 60, 46},  {5.33f, 26, 23},
                        {12.5f, 18.5f, 16.5f}, {18.0f, 18, 16}};
  for (const Case& c : cases) {
    const auto widths = yagi::beamWidthsOf(c.boomLengthWl);
    ASSERT_TRUE(widths) << c.boomLengthWl;
    EXPECT_EQ(widths->verticalDeg, c.verticalDeg) << c.boomLengthWl;
    EXPECT_EQ(widths->horizontalDeg, c.horizontalDeg) << c.boomLengthWl;
  }
  // Past the last row, at 18 wavelengths, no widths are found and the optional comes back empty.
  EXPECT_FALSE(yagi::beamWidthsOf(18.01f));
}

TEST(YagiDesign, GainIsCutNotRounded) {
  // The exact float comparison shows that the gain is cut to two decimals, not rounded.
  EXPECT_EQ(yagi::gainDbdOf(2.143f), 11.77f);
  EXPECT_EQ(yagi::gainDbdOf(0), 0.0f);  // one element: no boom, no gain
}

// Three spaces, then 74 stars, for the top and bottom edges of the closing box.
const std::string waitingRow = "                ***** PATIENTEZ S.V.P. PENDANT LE CALCUL *****";
const std::string starRow = "   " + std::string(74, '*');
const std::string greetingRow = "                 ***** Coucou, c'est Dorvalin, Q9ZXQ ! *****";

TEST(YagiDesignScreen, WaitingLineAndClosingBox) {
  HeadlessRun run;
  std::optional<yagi::YagiDesign> d;
  // The screen must still clear to a blue background even after the prompt colours were left set.
  run.con.setColours(shell::colours::prompt);  // as the criteria prompt leaves them
  EXPECT_EQ(run.run<shell::ResultsOutcome>(
                [&] { return yagi::computeDesign(run.con, testsupport::yagiInputs(144, 10, 6, 20, 3), d); }),
            shell::ResultsOutcome::proceed);
  // Only rows 5, 12, 14 and 16 carry text, and all other rows of the 25 must be blank.
  for (int r = 1; r <= 25; ++r) {
    std::string expected;
    if (r == 5) expected = waitingRow;
    if (r == 12 || r == 16) expected = starRow;
    if (r == 14) expected = greetingRow;
    EXPECT_EQ(run.rowTrimmed(r), expected) << "row " << r;
  }
  EXPECT_EQ(run.cell(5, 17).foregroundColour(), platform::Colour::yellow);
  EXPECT_EQ(run.cell(12, 4).foregroundColour(), platform::Colour::yellow);
  EXPECT_EQ(run.cell(14, 18).foregroundColour(), platform::Colour::white);
  EXPECT_EQ(run.cell(16, 77).foregroundColour(), platform::Colour::yellow);
  EXPECT_EQ(run.cell(1, 1).backgroundColour(), platform::Colour::blue);
  ASSERT_TRUE(d);
  EXPECT_EQ(formatPicture(mm, d->elementLengthMm[0]), " 1026.37");
  EXPECT_EQ(formatPicture(mm, d->boomLengthMm), " 4461.48");
}

TEST(YagiDesignScreen, BoomLongerThan18WavelengthsShowsTheLimitScreen) {
  for (const char* answer : {"", "q\r", "o\r"}) {
    HeadlessRun run;
    std::optional<yagi::YagiDesign> d;
    yagi::SpacingTable spacingsMm = yagi::referenceSpacingMm;
    // At 1296 MHz the wavelength is about 231.3 mm, so this single spacing is about 21.6
    // wavelengths, past the 18-wavelength limit.
    spacingsMm[0] = 5000;  // more than 21 wavelengths
    run.platform.typeKeys(answer);
    const auto outcome = run.run<shell::ResultsOutcome>([&] {
      return yagi::computeDesign(run.con, testsupport::yagiInputs(1296, 2, 3, 10, 2), d, spacingsMm);
    });
    EXPECT_FALSE(d);
    // With no answer typed, the run waits on the too-many-elements screen with the cursor on row
    // 24, and the outcome is empty.
    if (*answer == 0) {
      EXPECT_FALSE(outcome);
      EXPECT_EQ(run.rowTrimmed(5), "                          ***** TROP d'ÉLÉMENTS *****");
      EXPECT_EQ(run.cursorRow(), 24);
    } else {
      // "q" goes to the quit confirmation and "o" to the main menu. The design stays empty in both
      // cases.
      EXPECT_EQ(outcome, *answer == 'q' ? shell::ResultsOutcome::toQuitConfirmation
                                        : shell::ResultsOutcome::toMainMenu);
    }
  }
}

TEST(YagiDesigner, RunsCriteriaThenComputationThenSaveQuestion) {
  HeadlessRun run;
  // The last "\r" accepts the criteria, and the run then stops at the save question on row 22.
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
  // Refusing the criteria, declining the save, and backing out of the boom-limit screen each give
  // a different section exit.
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
