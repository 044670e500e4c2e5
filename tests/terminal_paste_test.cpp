// A paste reaches the line input whole, character by character through the answer check;
// keys typed ahead keep the 15-key limit.
#include <gtest/gtest.h>

#include <string>

#include "support/headless_run.h"

namespace {

using testsupport::HeadlessRun;

// One paste scenario: the text, whether it answers a number prompt or a text prompt, and the
// answer expected after Enter.
struct PasteCase {
  const char* name;
  bool numberPrompt;
  bool typedAhead;  // the same text typed ahead instead of pasted
  std::string text;
  std::string expectedAnswer;
};

class Paste : public testing::TestWithParam<PasteCase> {};

TEST_P(Paste, ReachesTheAnswer) {
  const PasteCase& c = GetParam();
  HeadlessRun run;
  // Pasted and typed-ahead text differ in their limit: typed-ahead keys stop at 15, so the same
  // name gives only 'antenne_432MHz_', its first 15 characters.
  if (c.typedAhead) run.platform.typeAhead(c.text);
  else run.platform.paste(c.text);
  // Enter is queued after the text, so the prompt ends only once the whole text has been taken.
  run.platform.typeKeys("\r");
  std::string answer;
  run.run([&] {
    if (c.numberPrompt) answer = std::to_string(static_cast<int>(run.con.inputNumber()));
    else answer = run.con.inputText();
  });
  EXPECT_EQ(answer, c.expectedAnswer);
  // Only text answers shorter than 80 characters are compared with screen row 1, where a row of 80
  // columns can hold them whole.
  if (!c.numberPrompt && c.expectedAnswer.size() < 80) {
    EXPECT_EQ(run.rowTrimmed(1), c.expectedAnswer);
  }
}

// The number prompt keeps only the digits of '1a4x4', giving 144; the text prompt drops the comma;
// 300 characters are cut to 255.
INSTANTIATE_TEST_SUITE_P(
    Cases, Paste,
    testing::Values(PasteCase{"file_name_whole", false, false, "antenne_432MHz_17el_F6XYZ_version2",
                              "antenne_432MHz_17el_F6XYZ_version2"},
                    PasteCase{"typed_ahead_keeps_15_keys", false, true, "antenne_432MHz_17el_F6XYZ_version2",
                              "antenne_432MHz_"},
                    PasteCase{"each_character_checked", true, false, "1a4x4", "144"},
                    PasteCase{"comma_refused_in_text", false, false, "ab,cd", "abcd"},
                    PasteCase{"cut_at_255", false, false, std::string(300, 'p'), std::string(255, 'p')}),
    [](const testing::TestParamInfo<PasteCase>& info) { return std::string(info.param.name); });

TEST(Paste, ALineEndInAPasteAnswersThePrompt) {
  HeadlessRun run;
  // Each carriage return inside the paste ends one prompt, so the second inputNumber reads the
  // rest of the same paste.
  run.platform.paste("432\r17\r");
  float first = 0, second = 0;
  run.run([&] {
    first = run.con.inputNumber();
    second = run.con.inputNumber();
  });
  EXPECT_EQ(first, 432.0f);
  EXPECT_EQ(second, 17.0f);
}

}  // namespace
