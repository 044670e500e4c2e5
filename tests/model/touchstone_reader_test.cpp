/*
 * Exercises the Touchstone reader and the reflection helpers. readTouchstone takes a file's text,
 * and optionally a port count taken from its name, and returns either a MeasuredSweep or a
 * ReadRefusal carrying a line number and a reason. The first test feeds the same reflection in
 * every accepted dialect and expects the same S11, reference and port count. The refusal test
 * converts each reason from CP437 to UTF-8 before comparing it. figuresOf and impedanceBeyondLine
 * are checked on values whose results can be worked by hand.
 */
#include <gtest/gtest.h>

#include <complex>
#include <string>
#include <variant>

#include "model/touchstone/reflection_figures.h"
#include "model/touchstone/touchstone_reader.h"
#include "text/cp437.h"

namespace {

using touchstone::MeasuredSweep;
using touchstone::ReadRefusal;

// Every dialect of one point, 0.3 - 0.4j at 432 MHz (z = 1.153846 - 1.230769j, y = 1 / z), after
// a first point at 430 MHz.
TEST(TouchstoneReader, EveryDialectGivesTheSameReflection) {
  struct Case {
    const char* name;
    const char* text;
    // This is the reference the sweep must report. The v2 case expects its [Reference] of 50, not
    // the 75 on its option line.
    double referenceOhm;
    int ports;
  };
  // Each text holds two points and only the second is checked. MA 0.5 at -53.13 degrees and DB
  // -6.0206 dB both equal 0.3 - 0.4j. The v2 Z values are ohms against 50: 50 x 1.153846 = 57.69.
  // The text with no option line has its frequencies read as GHz.
  const Case cases[] = {
      {"v1 RI", "# MHz S RI R 50\n430 0 0\n432 0.3 -0.4\n", 50, 1},
      {"v1 MA lower case", "# mhz s ma r 50\n430 0 0\n432 0.5 -53.13010235415598\n", 50, 1},
      {"v1 DB kHz", "#KHZ S DB\n430000 -40 0\n432000 -6.020599913279624 -53.13010235415598\n", 50, 1},
      {"defaults GHz S MA R 50", "0.430 0 0\n0.432 0.5 -53.13010235415598\n", 50, 1},
      {"tabs comments blanks", "! analyser\n\n#\tMHz\tS\tRI\n430\t0\t0 ! first\n\n\t432\t0.3\t-0.4\t! second\n", 50, 1},
      {"v1 Z normalised", "# MHz Z RI R 75\n430 1 0\n432 1.1538461538461537 -1.2307692307692308\n", 75, 1},
      {"v1 Y normalised Hz", "# Hz Y RI\n430e6 1 0\n432e6 0.40540540540540543 0.43243243243243246\n", 50, 1},
      {"v2 Z in ohms",
       "[Version] 2.0\n# MHz Z RI R 75\n[Number of Ports] 1\n[Number of Frequencies] 2\n[Reference] 50\n"
       "[Network Data]\n430 50 0\n432 57.69230769230769 -61.53846153846154\n[End]\n",
       50, 1},
      {"v1 two-port S", "# MHz S RI R 50\n430 0 0 1 0 1 0 0 0\n432 0.3 -0.4 0.9 0 0.9 0 0.1 0.1\n", 50, 2},
      {"v1 two-port then noise",
       "# MHz S RI R 50\n430 0 0 1 0 1 0 0 0\n432 0.3 -0.4 0.9 0 0.9 0 0.1 0.1\n! noise\n100 1.5 0.5 30 0.2\n"
       "200 1.6 0.5 31 0.2\n",
       50, 2},
      {"v2 two-port S",
       "[Version] 2.0\n# MHz S RI R 50\n[Number of Ports] 2\n[Two-Port Data Order] 21_12\n[Network Data]\n"
       "430 0 0 1 0 1 0 0 0\n432 0.3 -0.4 0.9 0 0.9 0 0.1 0.1\n[Noise Data]\n100 1.5 0.5 30 0.2\n[End]\n",
       50, 2},
  };
  for (const Case& c : cases) {
    const auto read = touchstone::readTouchstone(c.text);
    // The reason is streamed only when the assertion fails, which is exactly when the variant
    // holds a ReadRefusal, so std::get cannot throw here.
    ASSERT_TRUE(std::holds_alternative<MeasuredSweep>(read)) << c.name << ": " << std::get<ReadRefusal>(read).reason;
    const MeasuredSweep& sweep = std::get<MeasuredSweep>(read);
    ASSERT_EQ(sweep.points.size(), 2u) << c.name;
    // Frequencies come out in hertz whatever unit the file uses: 432 MHz, 432000 kHz, 0.432 GHz
    // and 432e6 Hz all give 432e6.
    EXPECT_NEAR(sweep.points[1].frequencyHz, 432e6, 1e-3) << c.name;
    EXPECT_NEAR(sweep.points[1].s11.real(), 0.3, 1e-12) << c.name;
    EXPECT_NEAR(sweep.points[1].s11.imag(), -0.4, 1e-12) << c.name;
    EXPECT_EQ(sweep.referenceOhm, c.referenceOhm) << c.name;
    EXPECT_EQ(sweep.ports, c.ports) << c.name;
  }
}

// S11 of a two-port Z or Y file comes from the whole matrix: z11 = 1 + j, z12 = z21 = 0.5,
// z22 = 2 give S11 = (-0.25 + 3j) / (5.75 + 3j); the same numbers as admittances give its opposite.
TEST(TouchstoneReader, TwoPortZAndYFromTheWholeMatrix) {
  // The v1 Z values are normalised to R 50. The v2 Y values are in siemens, and 0.02 + 0.02j times
  // 50 is 1 + j, so both files hold the same normalised matrix.
  const auto z = touchstone::readTouchstone("# MHz Z RI R 50\n432 1 1 0.5 0 0.5 0 2 0\n");
  const auto y = touchstone::readTouchstone(
      "[Version] 2.0\n# MHz Y RI\n[Number of Ports] 2\n[Two-Port Data Order] 12_21\n[Reference]\n50 50\n"
      "[Network Data]\n432 0.02 0.02 0.01 0 0.01 0 0.04 0\n[End]\n");
  ASSERT_TRUE(std::holds_alternative<MeasuredSweep>(z));
  ASSERT_TRUE(std::holds_alternative<MeasuredSweep>(y));
  const std::complex<double> s11z = std::get<MeasuredSweep>(z).points[0].s11;
  const std::complex<double> s11y = std::get<MeasuredSweep>(y).points[0].s11;
  // Multiplying by the conjugate gives (-0.25 + 3j)(5.75 - 3j) = 7.5625 + 18j, over 5.75 x 5.75 +
  // 3 x 3 = 42.0625.
  EXPECT_NEAR(s11z.real(), 7.5625 / 42.0625, 1e-12);
  EXPECT_NEAR(s11z.imag(), 18 / 42.0625, 1e-12);
  EXPECT_NEAR(s11y.real(), -7.5625 / 42.0625, 1e-12);
  EXPECT_NEAR(s11y.imag(), -18 / 42.0625, 1e-12);
}

TEST(TouchstoneReader, RefusalsNameTheLine) {
  struct Case {
    const char* text;
    // This is the port count passed as readTouchstone's second argument, as a file name's
    // extension would give it.
    std::optional<int> namedPorts;
    int line;
    const char* reason;  // UTF-8
  };
  const Case cases[] = {
      {"", std::nullopt, 0, "fichier vide."},
      {"! nothing but a comment\n\n", std::nullopt, 0, "fichier vide."},
      {"# MHz S RI\n! no data\n", std::nullopt, 0, "aucun point de mesure."},
      {"# MHz S RI\n432 0.3\n", 1, 2, "il manque un nombre (3 attendus, 2 lus)."},
      {"# MHz S RI\n432 0.3 0.1 7\n", 1, 2, "nombre en trop (3 attendus, 4 lus)."},
      {"# MHz S RI\n432 0.3 0.1 0.1 0.1 0.1\n", std::nullopt, 2,
       "6 nombres sur la ligne : 3 (un port) ou 9 (deux ports) sont attendus."},
      {"# MHz S RI\n432 nan 0\n", std::nullopt, 2, "valeur non finie « nan »."},
      {"# MHz S RI\n432 0 -INF\n", std::nullopt, 2, "valeur non finie « -INF »."},
      {"# MHz S RI\n432 0 1e999\n", std::nullopt, 2, "valeur non finie « 1e999 »."},
      {"# MHz S RI\n432 0,3 0\n", std::nullopt, 2, "nombre illisible « 0,3 »."},
      {"# MHz S RI\n432 0.1 0\n431 0.1 0\n", std::nullopt, 3, "la fréquence ne croît pas (« 431 »)."},
      {"# MHz S RI\n432 0.1 0\n432 0.1 0\n", std::nullopt, 3, "la fréquence ne croît pas (« 432 »)."},
      {"# MHz S XX R 50\n", std::nullopt, 1, "option inconnue « XX »."},
      {"# MHz S RI R\n", std::nullopt, 1, "l'option R demande une impédance de référence."},
      {"# MHz S RI\n432\x01 0 0\n", std::nullopt, 2, "octets binaires : ce n'est pas un fichier Touchstone."},
      {"\x7f"
       "ELF\x02\x01",
       std::nullopt, 1, "octets binaires : ce n'est pas un fichier Touchstone."},
      {"! three ports\n# MHz S RI\n", 3, 2, "fichier à 3 ports : seuls les fichiers à 1 ou 2 ports sont lus (S11)."},
      {"[Version] 2.0\n# MHz S RI\n[Number of Ports] 4\n", std::nullopt, 3,
       "fichier à 4 ports : seuls les fichiers à 1 ou 2 ports sont lus (S11)."},
      {"[Version] 2.0\n# MHz S RI\n[Number of Ports] 1\n[Network Data]\n432 0 0\n", std::nullopt, 5,
       "fichier 2.0 sans [End]."},
      {"[Version] 2.0\n# MHz S RI\n[Number of Ports] 1\n[Color] red\n", std::nullopt, 4,
       "mot-clé inconnu « [Color] »."},
  };
  for (const Case& c : cases) {
    const auto read = touchstone::readTouchstone(c.text, c.namedPorts);
    ASSERT_TRUE(std::holds_alternative<ReadRefusal>(read)) << c.text;
    EXPECT_EQ(std::get<ReadRefusal>(read).line, c.line) << c.text;
    // Reasons are held in CP437, and converting them to UTF-8 lets them compare with the accented
    // letters and guillemets in the literals.
    EXPECT_EQ(cp437::textToUtf8(std::get<ReadRefusal>(read).reason), c.reason) << c.text;
  }
}

// The count comes from the sNp extension in either letter case. The dot in a directory name is not
// taken as the extension. A count of four is returned even though the reader refuses four-port
// files.
TEST(TouchstoneReader, PortCountOfFileName) {
  EXPECT_EQ(touchstone::portCountOfFileName("mesure.s1p"), 1);
  EXPECT_EQ(touchstone::portCountOfFileName("dir.x/ANT.S2P"), 2);
  EXPECT_EQ(touchstone::portCountOfFileName("four.s4p"), 4);
  EXPECT_EQ(touchstone::portCountOfFileName("notes.txt"), std::nullopt);
  EXPECT_EQ(touchstone::portCountOfFileName("sweep"), std::nullopt);
}

// |S11| of 1 or more (a calibration's noise) has no SWR or return loss; S11 of exactly 1 no impedance.
TEST(ReflectionFigures, NoInfiniteOrNegativeFigures) {
  // With Z = 50(1 + S11)/(1 - S11), an S11 of exactly 1 divides by zero. At -1.01 the impedance is
  // finite, but an SWR of (1 + |S11|)/(1 - |S11|) would be negative. For 0.5j, SWR is 1.5 / 0.5 =
  // 3, return loss is -20 log10 0.5 = 6.0206 dB, and Z = 50(0.75 + j)/1.25 = 30 + 40j.
  const auto open = touchstone::figuresOf({1, 0}, 50);
  EXPECT_FALSE(open.impedanceOhm || open.swr || open.returnLossDb);
  const auto beyond = touchstone::figuresOf({-1.01, 0}, 50);
  EXPECT_TRUE(beyond.impedanceOhm);
  EXPECT_FALSE(beyond.swr || beyond.returnLossDb);
  const auto half = touchstone::figuresOf({0, 0.5}, 50);
  EXPECT_DOUBLE_EQ(*half.swr, 3);
  EXPECT_NEAR(*half.returnLossDb, 6.0206, 1e-4);
  EXPECT_NEAR(half.impedanceOhm->real(), 30, 1e-12);
  EXPECT_NEAR(half.impedanceOhm->imag(), 40, 1e-12);
}

// A quarter wave of 50 ohm line turns 100 ohms into 25; a half wave gives the load back.
TEST(ReflectionFigures, ImpedanceBeyondALine) {
  // A quarter wave in the cable is 299792458 / 100e6 / 4 x 0.66, about 0.4947 m.
  const double quarterM = 299792458.0 / 100e6 / 4 * 0.66;
  // The 25 ohms measured at the line's input come back as the load beyond it: 50 x 50 / 25 = 100.
  const auto load = touchstone::impedanceBeyondLine({25, 0}, 100e6, quarterM, 0.66, 50);
  EXPECT_NEAR(load.real(), 100, 1e-6);
  EXPECT_NEAR(load.imag(), 0, 1e-6);
  // Over a half wave the load repeats whatever the line impedance is, here 75.
  const auto same = touchstone::impedanceBeyondLine({30, -20}, 100e6, 2 * quarterM, 0.66, 75);
  EXPECT_NEAR(same.real(), 30, 1e-6);
  EXPECT_NEAR(same.imag(), -20, 1e-6);
}

}  // namespace
