/*
 * Tests the wavelength reference screen: a fixed table of band frequencies, each with its
 * wavelength in millimetres and in inches. The first test runs the screen to its prompt and
 * compares all 25 rows, the cursor and the colours. The second calls computeBandWavelengths
 * directly to pin down the single-precision results that the displayed digits depend on. The last
 * answers the prompt and checks that the section returns to the main menu on a cleared screen.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "reference/wavelength_table.h"
#include "support/headless_run.h"

using shell::SectionExit;
using testsupport::HeadlessRun;

namespace {

// No value means the section is still at its prompt when the keys run out.
std::optional<SectionExit> runScreen(HeadlessRun& run, const std::string& keys) {
  return run.runSection(reference::runWavelengthTable, keys);
}

TEST(WavelengthTable, WholeScreen) {
  HeadlessRun run;
  EXPECT_FALSE(runScreen(run, "").has_value());  // stopped at the prompt

  // Index r - 1 holds screen row r; the millimetre column shows two decimals and the inch column
  // three, e.g. 903 MHz shows as 332.00 and 13.071.
  const std::string rows[25] = {
      "",
      "       Programme - YAGOPLAN     Date : 24-12-2015    Heure :  09:05:03",
      "",
      "                     ***** LAMBDA (Longueur d'onde) *****",
      "",
      "                     Pour VHF/UHF et Fréquences Micro-ondes",
      "",
      "                    Lambda (mm) = 299792.458 / Fréquence (MHz)",
      "",
      "",
      "                  FRÉQ                mm              POUCES",
      "              ------------------------------------------------",
      "",
      "                  50 MHz           5995.85           236.057",
      "                 144 MHz           2081.89            81.964",
      "                 222 MHz           1350.42            53.166",
      "                 432 MHz            693.96            27.321",
      "                 903 MHz            332.00            13.071",
      "                1296 MHz            231.32             9.107",
      "                1420 MHz            211.12             8.312",
      "                2304 MHz            130.12             5.123",
      "",
      "",
      "              Souhaitez-vous revenir au Menu Principal <O/Q>  ?",
      "",
  };
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(run.rowTrimmed(r), rows[r - 1]) << "row " << r;

  EXPECT_EQ(run.cursorRow(), 24);
  // The cursor waits past the prompt on row 24.
  EXPECT_EQ(run.cursorColumn(), 65);
  // Row 18, column 38 lies inside the 1296 MHz figures, which are yellow; the prompt on row 24 is
  // white.
  EXPECT_EQ(run.cell(18, 38).foregroundColour(), platform::Colour::yellow);
  EXPECT_EQ(run.cell(24, 15).foregroundColour(), platform::Colour::white);
}

TEST(WavelengthTable, SinglePrecisionWavelengths) {
  struct WavelengthCase {
    float frequencyMhz;
    float wavelengthMm;
    float wavelengthInch;
  };
  // The mm value is rounded to float before the inch division; a float 299792.458 would give
  // other mm values at 50, 903 and 1420 MHz, an unrounded mm other inch values at 903 and 1420.
  const WavelengthCase cases[] = {
      {50.0f, 5995.84912f, 236.057053f},
      {903.0f, 331.996063f, 13.0707111f},
      {1420.0f, 211.121445f, 8.31186771f},
  };
  for (const WavelengthCase& c : cases) {
    // computeBandWavelengths takes eight frequencies; all of them are set to the case's frequency,
    // and only row 0 is checked.
    std::array<float, 8> frequencies{};
    frequencies.fill(c.frequencyMhz);
    const auto rows = reference::computeBandWavelengths(frequencies);
    // These are exact float comparisons, so the way the result is rounded matters, not just the
    // printed digits.
    EXPECT_EQ(rows[0].wavelengthMm, c.wavelengthMm) << c.frequencyMhz;
    EXPECT_EQ(rows[0].wavelengthInch, c.wavelengthInch) << c.frequencyMhz;
  }
}

TEST(WavelengthTable, TheMenuIsReachedOnAClearedScreen) {
  HeadlessRun run;
  // Typing "N" and Enter at the prompt gives toMainMenu.
  EXPECT_EQ(runScreen(run, "N\r"), SectionExit::toMainMenu);
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(run.rowTrimmed(r), "") << "row " << r;
  // The screen is cleared and left with a yellow foreground for the menu.
  EXPECT_EQ(run.con.screen().foreground(), platform::colourNumber(platform::Colour::yellow));
}

}  // namespace
