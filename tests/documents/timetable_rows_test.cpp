// The train card's timetable rows for a small route of its own: an origin, a
// passing point where the line speed rises, a station where the progressive
// changes, a speed change between stations, and a destination whose name
// fills its cell.
#include "documents/timetable_rows.h"

#include <gtest/gtest.h>

#include "documents/paper_fault.h"
#include "documents/paper_testing.h"

#include <string>
#include <vector>

namespace tracciato {
namespace {

using paper_testing::progressive_at_2000;

using paper_layout::card::RowGroups;

constexpr std::int64_t noon = 12 * 3600;

ScenarioView small_route() {
  ScenarioView view;
  view.route_length = 4500;
  view.stations = {
      {1, "ORIGINE", 7, 0, -300, 300, 12, noon},
      {2, "PASSO", 28, 1000, 900, 1100, std::nullopt, noon + 3 * 60 + 30},
      {3, "MEZZO", 12, 2050, 1900, 2200, 43, noon + 6 * 60},
      {4, "CAPOLINEA DI VALLE ALTA SUD", 12, 4000, 3800, 4200, 81, noon + 10 * 60 + 30},
  };
  view.speed_limit = {{0, 19, 60}, {20, 39, 100}, {40, 59, 100}, {60, 100, 80}};
  return view;
}

TEST(TimetableRows, StationsAndSpeedChangesInRouteOrderAtTheirReadings) {
  const ScenarioView view = small_route();
  const Chainage chainage(progressive_at_2000());
  const RowGroups expected = {
      {" |  60 |     |   0.000  |     | ORIGINE                    |          12.00 |     |"},
      {" | 100 |     |   1.000  |     | PASSO                      |      12.03     |     |"},
      {" |     |     |   2.050  |     |                            |                |     |",
       " |     |     |  ------  |     | MEZZO                      | 12.05    12.06 |     |",
       " |     |     |   0.250  |     |                            |                |     |"},
      {" |  80 |     |   1.200  |     |                            |                |     |"},
      {" |     |     |   2.200  |     | CAPOLINEA DI VALLE ALTA SUD| 12.10          |     |"},
  };
  EXPECT_EQ(timetable_rows({view, chainage, PaperExtras{}}), expected);
}

TEST(TimetableRows, TheCardsTextGivesDwellPassingAndRecoveryTimes) {
  const ScenarioView view = small_route();
  const Chainage chainage(progressive_at_2000());
  PaperExtras extras;
  extras.dwell_s = {{"MEZZO", 3 * 60}};
  extras.passing_time = {{"PASSO", "12.03+"}};
  extras.recovery = {{"MEZZO", "1.5"}, {"CAPOLINEA DI VALLE ALTA SUD", "2.5"}};
  const RowGroups rows = timetable_rows({view, chainage, extras});
  EXPECT_EQ(rows.at(1).at(0),
            " | 100 |     |   1.000  |     | PASSO                      |      12.03+    |     |");
  EXPECT_EQ(rows.at(2).at(1),
            " |     |     |  ------  |     | MEZZO                      | 12.03    12.06 | 1.5 |");
  // The destination's recovery stands on a row of its own below it.
  EXPECT_EQ(
      rows.at(4),
      (std::vector<std::string>{
          " |     |     |   2.200  |     | CAPOLINEA DI VALLE ALTA SUD| 12.10          |     |",
          " |     |     |          |     |                            |                | 2.5 |"}));
}

TEST(TimetableRows, ANameLongerThanItsCellNamesTheStation) {
  ScenarioView view = small_route();
  view.stations.back().name += "E";
  const Chainage chainage(progressive_at_2000());
  try {
    timetable_rows({view, chainage, PaperExtras{}});
    ADD_FAILURE() << "a name of 28 letters fitted the card";
  } catch (const PaperFault& overflow) {
    EXPECT_STREQ(overflow.what(),
                 "station 4: \"CAPOLINEA DI VALLE ALTA SUDE\" is longer than its cell of 27 "
                 "characters");
  }
}

// The run starts at the first station with a time or a stop cell, and a
// station with a stop cell but the time 0:00:00 has no time to print.
TEST(TimetableRows, TheRunStartsAtTheFirstTimedStationAndNoTimeIsPrintedBlank) {
  ScenarioView view = small_route();
  view.stations[0].stop_cell = std::nullopt;  // ORIGINE: passed, untimed
  view.stations[0].time_s = 0;
  view.stations[2].time_s = 0;  // MEZZO: a stop, untimed
  const RowGroups rows = timetable_rows({view, Chainage(progressive_at_2000()), PaperExtras{}});
  EXPECT_EQ(rows.at(0).at(0),
            " |  60 |     |   0.000  |     | ORIGINE                    |                |     |");
  EXPECT_EQ(rows.at(1).at(0),
            " | 100 |     |   1.000  |     | PASSO                      |          12.03 |     |");
  EXPECT_EQ(rows.at(2).at(1),
            " |     |     |  ------  |     | MEZZO                      |                |     |");
}

TEST(TimetableRows, WritesKilometresAndTimesInTheCardsForm) {
  EXPECT_EQ(card_kilometres(0), "0.000");
  EXPECT_EQ(card_kilometres(15150), "15.150");
  EXPECT_EQ(card_kilometres(-500), "-0.500");
  EXPECT_EQ(card_time(noon + 5 * 60), "12.05");
  EXPECT_EQ(card_time(noon + 5 * 60 + 59), "12.05");
  EXPECT_EQ(card_time(9 * 3600), "9.00");
  EXPECT_EQ(card_time(-60), "23.59");
  EXPECT_EQ(card_time(24 * 3600 + 60), "0.01");
}

}  // namespace
}  // namespace tracciato
