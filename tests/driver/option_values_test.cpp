#include "driver/option_values.h"

#include <gtest/gtest.h>

namespace tracciato {
namespace {

TEST(OptionValues, ARefusedValueIsNamedAsTheAuthorWroteIt) {
  std::size_t max_warnings = 7;
  EXPECT_EQ(read_max_warnings("-1", max_warnings),
            "--max-warnings takes a whole number of warnings, 0 for all, found \"-1\"");
  EXPECT_EQ(read_max_warnings("1234567890", max_warnings),
            "--max-warnings takes a whole number of warnings, 0 for all, found \"1234567890\"");
  EXPECT_EQ(max_warnings, 7U);
  EXPECT_EQ(read_max_warnings("0", max_warnings), std::nullopt);
  EXPECT_EQ(max_warnings, 0U);

  InspectRequest request;
  EXPECT_EQ(read_view("everything", request),
            "--what takes summary, stations, signals, slowdowns, boards, profiles, cells, slots "
            "or plan, not \"everything\"");
  EXPECT_EQ(read_cells("4:x", request), "--cells takes whole cell numbers, A:B, found \"4:x\"");
}

TEST(OptionValues, ACellRangeMayLeaveEitherEndOpen) {
  InspectRequest request;
  ASSERT_EQ(read_cells("12:", request), std::nullopt);
  EXPECT_EQ(request.first_cell, 12);
  EXPECT_EQ(request.last_cell, std::nullopt);
  ASSERT_EQ(read_cells(":30", request), std::nullopt);
  EXPECT_EQ(request.first_cell, std::nullopt);
  EXPECT_EQ(request.last_cell, 30);
}

TEST(OptionValues, TheStretchIsReadOnceAndItsOrderToldInTheWordsGiven) {
  std::optional<std::int64_t> from;
  std::optional<std::int64_t> to;
  EXPECT_EQ(read_stretch("0100", "90", from, to), "--from 0100 must lie before --to 90");
  EXPECT_EQ(read_stretch("-5", std::nullopt, from, to),
            "--from takes whole route metres, found \"-5\"");
  from.reset();
  to.reset();
  ASSERT_EQ(read_stretch(std::nullopt, "0250", from, to), std::nullopt);
  EXPECT_EQ(from, std::nullopt);
  EXPECT_EQ(to, 250);
}

TEST(OptionValues, TheLastWarningSwitchOnANameHolds) {
  std::set<std::string> disabled;
  ASSERT_EQ(read_warning_switches({"no-off-grid", "no-order", "off-grid"}, disabled), std::nullopt);
  EXPECT_EQ(disabled, std::set<std::string>{"order"});
  EXPECT_EQ(read_warning_switches({"no-off-grid", "no-such-warning"}, disabled),
            "unknown warning -Wno-such-warning");
}

}  // namespace
}  // namespace tracciato
