/*
 * Checks the two number formats and lengthText. formatPicture fills a picture of # digits and an
 * optional point by rounding the stored float half up. A value too wide for the picture is printed
 * in full after a % sign. formatFreeNumber prints up to seven significant digits after a blank or
 * a minus sign, drops a leading zero and switches to E notation outside its plain range.
 */
#include <gtest/gtest.h>

#include "support/case_names.h"

#include <cmath>

#include "model/length_text.h"
#include "model/number_format.h"

using model::formatFreeNumber;
using model::formatPicture;

namespace {

struct PictureCase {
  const char* picture;
  float value;
  const char* text;
};

class PictureFormat : public testing::TestWithParam<PictureCase> {};

TEST_P(PictureFormat, RendersTheStoredFloat) {
  const PictureCase& c = GetParam();
  EXPECT_EQ(formatPicture(c.picture, c.value), c.text) << c.picture << " " << c.value;
}

// 12345.6 in ####.## overflows to %12345.60, and 99.996 in ##.## rounds to 100.00, which no longer
// fits and gains the %. -0.5 in #.## drops the zero to make room for the sign, and -0.004 keeps
// its minus sign though it rounds to 0.00.
INSTANTIATE_TEST_SUITE_P(
    Table, PictureFormat,
    testing::Values(PictureCase{"####.##", 144.0f, " 144.00"}, PictureCase{"####.##", 1296.5f, "1296.50"},
                    PictureCase{"####.##", 12345.6f, "%12345.60"}, PictureCase{"###.##", 6.0f, "  6.00"},
                    PictureCase{"###.##", 0.5f, "  0.50"}, PictureCase{"##.##", 11.77f, "11.77"},
                    PictureCase{"##.##", 0.0f, " 0.00"}, PictureCase{"##.##", -0.5f, "-0.50"},
                    PictureCase{"##.##", -12.5f, "%-12.50"}, PictureCase{"##.##", 99.996f, "%100.00"},
                    PictureCase{"#####.##", 0.004f, "    0.00"}, PictureCase{"#####.##", 0.006f, "    0.01"},
                    PictureCase{"####.###", 0.6374997f, "   0.637"}, PictureCase{"####.###", 2.675f, "   2.675"},
                    PictureCase{"#.##", 0.125f, "0.13"}, PictureCase{"#.##", -0.5f, "-.50"},
                    PictureCase{"#.##", -5.0f, "%-5.00"}, PictureCase{"##.##", -0.004f, "-0.00"},
                    // The float nearest 0.005 lies below it.
                    PictureCase{"##.##", 0.005f, " 0.00"},
                    // The design notes' example: 491.625 is exact and rounds up.
                    PictureCase{"#####.##", 491.625f, "  491.63"},
                    // Rounding that carries into a new integer digit inside the field.
                    PictureCase{"####.##", 9.999f, "  10.00"},
                    // A picture without a point rounds to whole units.
                    PictureCase{"####", 12.5f, "  13"}, PictureCase{"####", -3.0f, "  -3"},
                    PictureCase{".###", 0.25f, ".250"}, PictureCase{"##.#", 3.45f, " 3.5"}),
    [](const testing::TestParamInfo<PictureCase>& info) {
      // Each case is named from its picture and its expected text.
      return testsupport::caseName(info, std::string(info.param.picture) + " " + info.param.text);
    });

struct FreeCase {
  float value;
  const char* text;
};

class FreeFormat : public testing::TestWithParam<FreeCase> {};

TEST_P(FreeFormat, RendersSevenSignificantDigits) {
  EXPECT_EQ(formatFreeNumber(GetParam().value), GetParam().text) << GetParam().value;
}

// 9999999 prints plainly while 10000000 becomes 1E+07, and 1e-7 prints as .0000001 while 1e-8
// becomes 1E-08. Both signs of zero print as " 0".
INSTANTIATE_TEST_SUITE_P(
    Table, FreeFormat,
    testing::Values(FreeCase{0.0f, " 0"}, FreeCase{-0.0f, " 0"}, FreeCase{12.0f, " 12"}, FreeCase{0.5f, " .5"},
                    FreeCase{-0.5f, "-.5"}, FreeCase{18.5f, " 18.5"}, FreeCase{100.0f, " 100"},
                    FreeCase{0.001f, " .001"}, FreeCase{1234567.0f, " 1234567"}, FreeCase{2.0818920135f, " 2.081892"},
                    FreeCase{12345678.0f, " 1.234568E+07"}, FreeCase{1e-8f, " 1E-08"}, FreeCase{1.5e-7f, " 1.5E-07"},
                    FreeCase{1e20f, " 1E+20"}, FreeCase{1e-7f, " .0000001"}, FreeCase{-3.0f, "-3"},
                    FreeCase{1e38f, " 1E+38"}, FreeCase{1.401298e-45f, " 1.401298E-45"},
                    FreeCase{10000000.0f, " 1E+07"}, FreeCase{9999999.0f, " 9999999"}),
    [](const testing::TestParamInfo<FreeCase>& info) { return testsupport::caseName(info, info.param.text); });

TEST(FreeFormat, InfinityAndNanDoNotCrash) {
  // Infinities print as INF with their sign. A picture cannot hold them or NaN, so it shows %INF
  // or %NAN.
  EXPECT_EQ(formatFreeNumber(INFINITY), " INF");
  EXPECT_EQ(formatFreeNumber(-INFINITY), "-INF");
  EXPECT_EQ(formatPicture("##.##", INFINITY), "%INF");
  EXPECT_EQ(formatPicture("##.##", NAN), "%NAN");
}

// A length that rounds to nothing has no sign.
TEST(LengthText, NoNegativeZero) {
  // -0.004 mm rounds to 0.00 and loses its sign. -0.01 inch is -0.0003937 and prints as 0.000,
  // while -0.03 inch is -0.00118 and keeps its sign as -0.001.
  EXPECT_EQ(model::lengthText(-0.004f, model::LengthUnit::millimetres), "0.00 mm");
  EXPECT_EQ(model::lengthText(-0.01f, model::LengthUnit::millimetres), "-0.01 mm");
  EXPECT_EQ(model::lengthText(-0.01f, model::LengthUnit::inches), "0.000 pouce(s)");
  EXPECT_EQ(model::lengthText(-0.03f, model::LengthUnit::inches), "-0.001 pouce(s)");
}

}  // namespace
