// The slowdown order's rows for a small route of its own: one slowdown
// reaching into a station's area, one between two stations, and one whose
// stations' names do not fit the place cell together.
#include "documents/slowdown_rows.h"

#include <gtest/gtest.h>

#include "documents/paper_fault.h"
#include "documents/paper_testing.h"

#include <string>
#include <vector>

#include "documents/paper_layout.h"

namespace tracciato {
namespace {

using paper_testing::progressive_at_2000;

// A point in cell c stands at (c - 1)·50 m; the progressive from 2000 m
// reads 200 there.
ScenarioView small_route() {
  ScenarioView view;
  view.route_length = 4500;
  view.stations = {
      {1, "ORIGINE", 7, 0, -300, 300, 12, 0},
      {2, "PASSO", 28, 1000, 900, 1100, std::nullopt, 0},
      {3, "MEZZO", 12, 2050, 1900, 2200, 43, 0},
      {4, "CAPOLINEA DI VALLE ALTA SUD", 12, 4000, 3800, 4200, 81, 0},
  };
  view.slowdowns = {
      {std::nullopt, {}, 25, 31, 100, {}},  // 1200 to 1500 m
      {std::nullopt, {}, 37, 41, 30, {}},   // 1800 to 2000 m
  };
  return view;
}

TEST(SlowdownRows, NameTheirStationsTheirStartTheirSpeedAndTheirLength) {
  const std::vector<std::string> expected = {
      " | 1 | PASSO - MEZZO              |     1.200  |   100    |   300   |            |",
      " | 2 | MEZZO                      |     1.800  |    30    |   200   |      B     |",
  };
  const SlowdownOrderRows order = slowdown_rows(small_route(), Chainage(progressive_at_2000()));
  EXPECT_EQ(order.rows, expected);
  // The second reaches into MEZZO's area: its row carries B, which the
  // legend explains.
  EXPECT_EQ(order.legend, std::vector<std::string>{" B - Interessa anche la stazione di MEZZO"});
}

TEST(SlowdownRows, StartReadThroughTheProgressiveAndRunToTheRouteEndWithoutEndPoint) {
  ScenarioView view = small_route();
  view.slowdowns = {{std::nullopt, {}, 87, std::nullopt, 60, {}}};  // 4300 m, no end point
  const std::vector<std::string> expected = {
      " | 1 | CAPOLINEA DI VALLE ALTA SUD|     2.500  |    60    |   200   |            |",
  };
  EXPECT_EQ(slowdown_rows(view, Chainage(progressive_at_2000())).rows, expected);
}

TEST(SlowdownRows, APlaceLongerThanItsCellNamesTheSlowdown) {
  ScenarioView view = small_route();
  view.slowdowns.push_back({std::nullopt, {}, 55, 67, 100, {}});  // 2700 to 3300 m
  try {
    slowdown_rows(view, Chainage(progressive_at_2000()));
    ADD_FAILURE() << "two long names fitted the place cell";
  } catch (const PaperFault& overflow) {
    EXPECT_STREQ(overflow.what(),
                 "slowdown 3: \"MEZZO - CAPOLINEA DI VALLE ALTA SUD\" is longer than its cell "
                 "of 27 characters");
  }
}

}  // namespace
}  // namespace tracciato
