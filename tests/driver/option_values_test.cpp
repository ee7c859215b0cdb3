/*
 * Checks the driver's readers of option values. Each reader takes the text an author typed and a
 * destination. On success it returns nullopt and fills the destination; on refusal it returns a
 * message that quotes the value exactly as typed. The tests pin five things: a refused
 * --max-warnings leaves its count untouched; a cell range may leave either end open; --from and
 * --to are compared only when both are plain route metres; a place is read in exactly two forms;
 * and warning switches apply in order, so the last switch on a name wins.
 */
#include "driver/option_values.h"

#include <gtest/gtest.h>

namespace tracciato {
namespace {

TEST(OptionValues, ARefusedValueIsNamedAsTheAuthorWroteIt) {
  // The count starts at 7 so the check after the two refusals can show that neither one wrote to
  // it.
  std::size_t max_warnings = 7;
  EXPECT_EQ(read_max_warnings("-1", max_warnings),
            "--max-warnings takes a whole number of warnings, 0 for all, found \"-1\"");
  // A ten-digit whole number is refused in the same words as a negative one, so the reader bounds
  // the count from above as well as refusing a sign.
  EXPECT_EQ(read_max_warnings("1234567890", max_warnings),
            "--max-warnings takes a whole number of warnings, 0 for all, found \"1234567890\"");
  EXPECT_EQ(max_warnings, 7U);
  EXPECT_EQ(read_max_warnings("0", max_warnings), std::nullopt);
  EXPECT_EQ(max_warnings, 0U);

  InspectRequest request;
  EXPECT_EQ(read_view("everything", request),
            "--what takes summary, stations, signals, slowdowns, boards, profiles, cells, slots "
            "or plan, not \"everything\"");
  // Only the second half of A:B is bad, yet the message quotes the whole text.
  EXPECT_EQ(read_cells("4:x", request), "--cells takes whole cell numbers, A:B, found \"4:x\"");
}

TEST(OptionValues, ACellRangeMayLeaveEitherEndOpen) {
  InspectRequest request;
  ASSERT_EQ(read_cells("12:", request), std::nullopt);
  EXPECT_EQ(request.first_cell, 12);
  EXPECT_EQ(request.last_cell, std::nullopt);
  // This call runs on the same request that just got 12:, so first_cell coming back empty shows
  // that an open end is cleared rather than kept from the earlier value.
  ASSERT_EQ(read_cells(":30", request), std::nullopt);
  EXPECT_EQ(request.first_cell, std::nullopt);
  EXPECT_EQ(request.last_cell, 30);
}

TEST(OptionValues, TheStretchIsReadOnceAndItsOrderToldInTheWordsGiven) {
  std::optional<RoutePlace> from;
  std::optional<RoutePlace> to;
  // Both texts are plain metres, so they are ordered at once: 100 m lies after 90 m. The refusal
  // quotes 0100 with its leading zero, as typed.
  EXPECT_EQ(read_stretch("0100", "90", from, to), "--from 0100 must lie before --to 90");
  EXPECT_EQ(read_stretch("-5", std::nullopt, from, to),
            "--from takes whole route metres or a kilometre reading km+mmm, found \"-5\"");
  // Cleared so that the next check shows an absent --from leaves from empty, rather than holding a
  // value from an earlier call.
  from.reset();
  to.reset();
  ASSERT_EQ(read_stretch(std::nullopt, "0250", from, to), std::nullopt);
  EXPECT_EQ(from, std::nullopt);
  ASSERT_TRUE(to);
  // 0250 has no plus, so it reads as 250 route metres and is not a reading.
  EXPECT_EQ(to->value, 250);
  EXPECT_FALSE(to->reading);
  // Readings are put in order only once the scenario gives their metres.
  EXPECT_EQ(read_stretch("9+000", "1+000", from, to), std::nullopt);
}

// A place is whole route metres or a reading km+mmm, a minus before a
// reading before the zero; each form whole, or refused in the words given.
TEST(OptionValues, APlaceIsRouteMetresOrAKilometreReading) {
  // Each text must come back unchanged in text, with its metres in value. For example, 31+200
  // gives 31 × 1000 + 200 = 31200, and -0+500 applies the minus to the whole reading, giving -500.
  const struct {
    const char* text;
    std::int64_t value;
    bool reading;
  } read[] = {
      {"31200", 31200, false}, {"31+200", 31200, true},  {"0+050", 50, true},
      {"-0+500", -500, true},  {"031+200", 31200, true}, {"0", 0, false},
  };
  for (const auto& c : read) {
    std::optional<RoutePlace> from;
    std::optional<RoutePlace> to;
    ASSERT_EQ(read_stretch(c.text, std::nullopt, from, to), std::nullopt) << c.text;
    EXPECT_EQ(from->text, c.text);
    EXPECT_EQ(from->value, c.value) << c.text;
    EXPECT_EQ(from->reading, c.reading) << c.text;
  }
  // These are refused: a metre part other than three digits, a missing km or metre part, units, a
  // comma or a point, a minus on plain metres or after the plus, and an overlong km part.
  for (const char* refused : {"31+20", "31+2000", "+200", "31+", "1km", "31,200", "-31200",
                              "31+-200", "1234567+000", "1.5"}) {
    std::optional<RoutePlace> from;
    std::optional<RoutePlace> to;
    // The text is passed as --to, so the message must name --to: the words follow the option the
    // text came in.
    EXPECT_EQ(read_stretch(std::nullopt, refused, from, to),
              "--to takes whole route metres or a kilometre reading km+mmm, found \"" +
                  std::string(refused) + "\"");
  }
}

TEST(OptionValues, TheLastWarningSwitchOnANameHolds) {
  std::set<std::string> disabled;
  // Switches apply in order. off-grid undoes the earlier no-off-grid and no-order disables order,
  // so only order is left.
  ASSERT_EQ(read_warning_switches({"no-off-grid", "no-order", "off-grid"}, disabled), std::nullopt);
  EXPECT_EQ(disabled, std::set<std::string>{"order"});
  EXPECT_EQ(read_warning_switches({"no-off-grid", "no-such-warning"}, disabled),
            "unknown warning -Wno-such-warning");
}

}  // namespace
}  // namespace tracciato
