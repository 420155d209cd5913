#include "store/record_fields.h"

#include <gtest/gtest.h>

namespace {

using store::FieldKind;
using store::FieldState;
using store::SplitRecord;

std::vector<std::uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

TEST(SplitRecord, TakesIntegersAndTextsInLayoutOrder) {
  const auto record = Bytes(std::string_view("\xFF\xFF\xFF\xFE" "one\0two\0\x00\x00\x01\xC4" "three\0rest", 26));
  const std::vector<FieldKind> layout = {FieldKind::Integer, FieldKind::Text, FieldKind::Text, FieldKind::Integer,
                                         FieldKind::Text};
  const SplitRecord split(record, layout);
  EXPECT_TRUE(split.Complete());
  EXPECT_EQ(split.Integer(0), -2);
  EXPECT_EQ(split.Text(1), "one");
  EXPECT_EQ(split.Text(2), "two");
  EXPECT_EQ(split.Integer(3), 452);
  EXPECT_EQ(split.Text(4), "three");
  EXPECT_EQ(split.Consumed(), 22u);  // "rest" is left for a longer layout
}

TEST(SplitRecord, ARecordThatEndsEarlyGivesEmptyFieldsMarkedMissing) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> record;
    std::vector<FieldState> states;
    std::string lastText;
  };
  const Case cases[] = {
      {"empty record", {}, {FieldState::Missing, FieldState::Missing, FieldState::Missing}, ""},
      {"cut inside the integer", {0, 0, 1}, {FieldState::Missing, FieldState::Missing, FieldState::Missing}, ""},
      {"second text missing", Bytes(std::string_view("\0\0\0\1a\0", 6)),
       {FieldState::Present, FieldState::Present, FieldState::Missing}, ""},
      {"second text without its NUL", Bytes(std::string_view("\0\0\0\1a\0bc", 8)),
       {FieldState::Present, FieldState::Present, FieldState::Unterminated}, "bc"},
  };
  for (const Case& c : cases) {
    const SplitRecord split(c.record, store::IntegerThenTexts(2));
    ASSERT_EQ(split.size(), 3u) << c.what;
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(split[i].state, c.states[i]) << c.what << " field " << i;
    EXPECT_FALSE(split.Complete()) << c.what;
    EXPECT_EQ(split.Text(2), c.lastText) << c.what;
    EXPECT_EQ(split.Consumed(), c.record.size()) << c.what;
  }
  const SplitRecord none({}, store::TextsOnly(1));
  EXPECT_EQ(none.Integer(0), 0);
  EXPECT_EQ(none.Text(5), "");  // past the layout
  EXPECT_FALSE(none.Present(5));
}

}  // namespace
