/*
 * Checks sums on numbers that are kept as label text: a text is read as a double, added to, and
 * written back as plain decimal digits. The cases cover crossing zero, negative numbers and values
 * long enough to tempt a formatter into an exponent.
 */
#include "game/label_number.h"

#include <gtest/gtest.h>

#include "tests/support/case_name.h"

namespace tavrilo {
namespace {

struct NumberCase {
  const char* before;
  double delta;
  const char* after;
};

void PrintTo(const NumberCase& c, std::ostream* out) { *out << c.before << " + " << c.delta; }

class LabelNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(LabelNumberTest, AddsAndWritesPlainDigits) {
  std::string text = GetParam().before;
  // Changes the text in place.
  AddToLabelNumber(text, GetParam().delta);
  EXPECT_EQ(text, GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Cases, LabelNumberTest,
                         ::testing::Values(NumberCase{"1000", 25, "1025"}, NumberCase{"0", -5, "-5"},
                                           NumberCase{"-5", 5, "0"}, NumberCase{"-200", -25, "-225"},
                                           // Far beyond where printf's %g turns to an exponent.
                                           NumberCase{"123456789012345", 500, "123456789012845"},
                                           NumberCase{"-99999999999999", -1, "-100000000000000"}),
                         [](const auto& info) {
                           // The cast drops any fraction, so two deltas on the same text that
                           // differ only after the point would get the same name.
                           return testing::CaseName(info.param.before) + "Plus" +
                                  testing::CaseName(std::to_string(static_cast<long long>(info.param.delta)));
                         });

TEST(LabelNumber, ReadsTheTextsTheGameWrites) {
  EXPECT_EQ(ReadLabelNumber("1000"), 1000.0);
  EXPECT_EQ(ReadLabelNumber("-25"), -25.0);
  EXPECT_EQ(WriteLabelNumber(0.0), "0");
  // Negative zero compares equal to zero but would normally print with its minus sign, so it needs
  // its own check.
  EXPECT_EQ(WriteLabelNumber(-0.0), "0");
  // Beyond the range of a 64-bit integer, so the digits cannot come from a cast to one.
  EXPECT_EQ(WriteLabelNumber(1e20), "100000000000000000000");
}

}  // namespace
}  // namespace tavrilo
