/*
 * Tables accepted and refused forms of a typed number for checkNumberAnswer, and a few typed texts
 * for checkTextAnswer. Each number case gives the answer, whether it is accepted and, if so, the
 * float it must yield.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/answer_checks.h"
#include "support/case_names.h"

using model::checkNumberAnswer;

namespace {

// value is compared only when accepted is true; refused cases carry 0 there.
struct AnswerCase {
  std::string answer;
  bool accepted;
  float value;
};

class NumberAnswer : public testing::TestWithParam<AnswerCase> {};

TEST_P(NumberAnswer, IsCheckedAsAWhole) {
  const AnswerCase& c = GetParam();
  const auto value = checkNumberAnswer(c.answer);
  // ASSERT ends the case on a mismatch, so an empty optional is never dereferenced below.
  ASSERT_EQ(value.has_value(), c.accepted) << '"' << c.answer << '"';
  if (c.accepted) {
    EXPECT_EQ(*value, c.value) << c.answer;
  }
}

// An empty answer, a lone sign or a lone point all read as 0. A plus sign, a zero leading a longer
// whole part or exponent, a comma, a blank or a quote is refused. The pairs 3402823e32/3402824e32
// and 1401298e-51/1401297e-51 put the range edges at the largest finite float and the smallest
// positive subnormal float. The edges on digit counts are set by pairs that differ by one digit.
INSTANTIATE_TEST_SUITE_P(
    Table, NumberAnswer,
    testing::Values(AnswerCase{"", true, 0}, AnswerCase{"-", true, 0}, AnswerCase{".", true, 0},
                    AnswerCase{"-.", true, 0}, AnswerCase{"12.", true, 12}, AnswerCase{"1E", true, 1},
                    AnswerCase{"1e-", true, 1}, AnswerCase{"1e3", true, 1000}, AnswerCase{"-12.5", true, -12.5f},
                    AnswerCase{"+1", false, 0}, AnswerCase{"0", true, 0}, AnswerCase{"0.5", true, 0.5f},
                    AnswerCase{".5", true, 0.5f}, AnswerCase{"05", false, 0}, AnswerCase{"00", false, 0},
                    AnswerCase{"0e1", false, 0}, AnswerCase{"1.e5", false, 0}, AnswerCase{"1.5e5", true, 150000},
                    AnswerCase{"1d3", false, 0}, AnswerCase{"1,5", false, 0}, AnswerCase{"1 ", false, 0},
                    AnswerCase{"a", false, 0}, AnswerCase{"1e05", false, 0}, AnswerCase{"1e0", true, 1},
                    AnswerCase{"1e+5", true, 100000}, AnswerCase{"144.12345", true, 144.12345f},
                    AnswerCase{"144.123456", false, 0}, AnswerCase{"123456789", true, 123456789.0f},
                    AnswerCase{"12345678.0", true, 12345678.0f}, AnswerCase{"12345678.00", false, 0},
                    AnswerCase{".00012345678", true, 0.00012345678f}, AnswerCase{".000123456789", false, 0},
                    AnswerCase{"3402823e32", true, 3.402823e38f}, AnswerCase{"3402824e32", false, 0},
                    AnswerCase{"1e39", false, 0}, AnswerCase{"1e38", true, 1e38f},
                    AnswerCase{"1401298e-51", true, 1.401298e-45f}, AnswerCase{"1401297e-51", false, 0},
                    AnswerCase{"1e-46", false, 0}, AnswerCase{"\"1\"", false, 0},
                    // The seven compared digits alone would let 3.4028239E+38 through, which is infinite.
                    AnswerCase{"34028239e31", false, 0},
                    // A mantissa beyond the limits is refused even when an exponent would bring it back.
                    AnswerCase{"3402823" + std::string(32, '0') + "e-1", true, 3.402823e37f},
                    AnswerCase{"9" + std::string(38, '9') + "e-1", false, 0}),
    [](const testing::TestParamInfo<AnswerCase>& info) { return testsupport::caseName(info, info.param.answer); });

// An answer of only zeros after the point is accepted with 43 zeros and refused with 44.
TEST(NumberAnswer, ZerosAfterThePointAreLimitedTo43) {
  EXPECT_TRUE(checkNumberAnswer("." + std::string(43, '0')).has_value());
  EXPECT_FALSE(checkNumberAnswer("." + std::string(44, '0')).has_value());
}

// A quoted text loses its quotes and may hold a comma, even when the closing quote is missing. A
// bare comma, or anything after the closing quote, is refused.
TEST(TextAnswer, QuotesAndCommas) {
  EXPECT_EQ(model::checkTextAnswer("essai"), "essai");
  EXPECT_EQ(model::checkTextAnswer("\"a,b\""), "a,b");
  EXPECT_EQ(model::checkTextAnswer("\"a,b"), "a,b");
  EXPECT_FALSE(model::checkTextAnswer("\"a\"b").has_value());
  EXPECT_FALSE(model::checkTextAnswer("a,b").has_value());
}

// Types `keys` at a number prompt printed at row 3 and returns the value read.

}  // namespace
