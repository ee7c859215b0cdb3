/*
 * Checks run_post_pass, which lays abbattimento points (kind abbattimento, value1 180) on a track
 * of cells. It lays advance groups before each slowdown start and points before signals that stand
 * shortly before a warning point. It lays points every eight cells along slowdowns whose speed is
 * below 110, and one point before the first signal after a slowdown end. Each test builds an
 * all-empty track with track(), places features with put(), take() and slowdown(), runs the pass
 * and compares the cells that points() finds. Errors 11, 12 and 13 set error_code and set
 * error_position to a cell number times 50; a later error replaces an earlier one, and a pass with
 * no error leaves the record as it was.
 */
#include "compile/post_pass.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace tracciato {
namespace {

using Cells = std::vector<std::int64_t>;

// A model whose track runs from cell 0 to cell `last`, all cells empty.
ScenarioModel track(std::int64_t last) {
  ScenarioModel model;
  model.cells.emplace(last);
  return model;
}

// Cells are numbered from 0 to the last cell given to track(); the pointer from find is
// dereferenced without a check, so every test keeps to that range.
TrackCell& cell(ScenarioModel& model, std::int64_t i) {
  return *model.cells->find(i);
}

// Only kind and value1 are written, and every other field stays as track() made it. value1 carries
// a slowdown speed or a point value.
void put(ScenarioModel& model, std::int64_t i, std::uint8_t kind, std::int16_t value1 = 0) {
  cell(model, i).kind = kind;
  cell(model, i).value1 = value1;
}

// Takes a cell with a feature that is neither free nor an abbattimento point.
void take(ScenarioModel& model, std::int64_t i) {
  put(model, i, cell_kind::stop);
}

// The start cell holds the speed in value1, and the end cell gets kind slowdown_end with value1 0.
void slowdown(ScenarioModel& model, std::int64_t start, std::int16_t speed, std::int64_t end) {
  put(model, start, cell_kind::slowdown_start, speed);
  put(model, end, cell_kind::slowdown_end);
}

// The cells holding an abbattimento point, in increasing order; every one of
// them must carry `value`.
Cells points(const ScenarioModel& model, std::int16_t value = 180) {
  Cells found;
  const std::vector<TrackCell>& all = model.cells->all();
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (all[i].kind != cell_kind::abbattimento) continue;
    // The index into all() is the cell number, since the track starts at cell 0.
    found.push_back(static_cast<std::int64_t>(i));
    EXPECT_EQ(all[i].value1, value) << "cell " << i;
  }
  return found;
}

// --- Rule B1 to B3: advance points ---------------------------------------

TEST(PostPass, AdvancePointsDependOnTheStartCell) {
  struct Case {
    std::int64_t start;
    Cells expected;
  };
  const Case cases[] = {
      {1, {}},      {3, {}},       {7, {}},           {8, {3}},           {13, {8}},
      {14, {9, 3}}, {20, {15, 9}}, {21, {3, 10, 16}}, {40, {22, 29, 35}},
  };
  for (const Case& c : cases) {
    // Speed 120 and no end: no walk and no look-ahead, only B1 to B3.
    ScenarioModel model = track(100);
    put(model, c.start, cell_kind::slowdown_start, 120);
    run_post_pass(model);
    Cells expected = c.expected;
    // points() returns cells in increasing order, while some cases list their group nearest first.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(points(model), expected) << "start " << c.start;
    EXPECT_EQ(model.error_code, 0) << "start " << c.start;
  }
}

TEST(PostPass, AdvancePointMovesBackWhenItsCellsAreTaken) {
  ScenarioModel model = track(100);
  put(model, 40, cell_kind::slowdown_start, 120);
  // With 35 taken the near group moves back to 34, and with 34 taken too it moves to 33. The other
  // groups stay on 29 and 22.
  take(model, 35);
  run_post_pass(model);
  EXPECT_EQ(points(model), (Cells{22, 29, 34}));

  model = track(100);
  put(model, 40, cell_kind::slowdown_start, 120);
  take(model, 35);
  take(model, 34);
  run_post_pass(model);
  EXPECT_EQ(points(model), (Cells{22, 29, 33}));
  EXPECT_EQ(model.error_code, 0);
}

TEST(PostPass, AFullNearGroupRecordsError12AndTheLaterGroupsAreStillLaid) {
  ScenarioModel model = track(100);
  model.error_position = 777;
  put(model, 40, cell_kind::slowdown_start, 120);
  take(model, 35);
  take(model, 34);
  // With 35, 34 and 33 all taken the near group is dropped. Error 12 is recorded at the start
  // cell, 40 times 50 = 2000, which overwrites the 777 set above, and the groups on 29 and 22 are
  // still laid.
  take(model, 33);
  run_post_pass(model);
  EXPECT_EQ(points(model), (Cells{22, 29}));
  EXPECT_EQ(model.error_code, 12);
  EXPECT_EQ(model.error_position, 40 * 50);
}

TEST(PostPass, AFullFarGroupRecordsError12AtTheStart) {
  ScenarioModel model = track(100);
  put(model, 40, cell_kind::slowdown_start, 120);
  take(model, 22);
  take(model, 21);
  // The far group aims at 22 and then tries 21 and 20. With all three taken, the error position is
  // still the start cell times 50, not the cell of the group.
  take(model, 20);
  run_post_pass(model);
  EXPECT_EQ(points(model), (Cells{29, 35}));
  EXPECT_EQ(model.error_code, 12);
  EXPECT_EQ(model.error_position, 2000);
}

TEST(PostPass, AMontagnaFillerIsFreeAndBecomesThePoint) {
  ScenarioModel model = track(100);
  put(model, 40, cell_kind::slowdown_start, 120);
  // A montagna filler counts as free, so the near group lands on 35 itself instead of moving back.
  put(model, 35, cell_kind::montagna_filler, 7);
  cell(model, 35).montagna_type = 3;
  run_post_pass(model);
  EXPECT_EQ(points(model), (Cells{22, 29, 35}));
  EXPECT_EQ(cell(model, 35).value1, 180);
  EXPECT_EQ(cell(model, 35).montagna_type, 3);  // only kind and value1 are written
}

TEST(PostPass, AnExistingPointIsNotFreeForAnAdvanceGroup) {
  ScenarioModel model = track(100);
  put(model, 40, cell_kind::slowdown_start, 120);
  // A point already on 35 is not free: it keeps value1 60, and the near group moves back to 34
  // with value 180.
  put(model, 35, cell_kind::abbattimento, 60);
  run_post_pass(model);
  EXPECT_EQ(cell(model, 35).value1, 60);
  EXPECT_EQ(cell(model, 34).kind, cell_kind::abbattimento);
  EXPECT_EQ(cell(model, 34).value1, 180);
}

// --- Rule A: signals before a warning point ------------------------------

TEST(PostPass, LookBackWindowIsTwentyCellsAndStopsBelowCellThree) {
  struct Case {
    std::int64_t warning;
    std::int64_t signal;
    Cells expected;
  };
  // The warning point looks back k = 1 to 20 cells for a signal and examines only cells 3 and
  // above. It lays the point one cell before the signal, which can be cell 2, as warning 4 with
  // signal 3 shows.
  const Case cases[] = {
      {50, 49, {48}},  // k = 1
      {50, 30, {29}},  // k = 20, the last one examined
      {50, 29, {}},    // k = 21
      {10, 3, {2}},    // i - k = 3 is examined
      {10, 2, {}},     // i - k = 2 is not
      {4, 3, {2}},    {3, 2, {}},
  };
  for (const Case& c : cases) {
    ScenarioModel model = track(100);
    put(model, c.signal, cell_kind::signal);
    put(model, c.warning, cell_kind::slowdown_warning);
    run_post_pass(model);
    EXPECT_EQ(points(model), c.expected) << "warning " << c.warning << " signal " << c.signal;
    EXPECT_EQ(model.error_code, 0);
  }
}

TEST(PostPass, TwoSignalsInTheWindowAreBothServed) {
  ScenarioModel model = track(100);
  put(model, 60, cell_kind::slowdown_warning);
  put(model, 55, cell_kind::signal);
  put(model, 45, cell_kind::signal);
  run_post_pass(model);
  // Each signal in the window gets its own point, one cell before it.
  EXPECT_EQ(points(model), (Cells{44, 54}));
}

TEST(PostPass, LookBackUsesTheSecondCellWhenTheFirstIsTaken) {
  ScenarioModel model = track(100);
  put(model, 60, cell_kind::slowdown_warning);
  put(model, 50, cell_kind::signal);
  take(model, 49);
  // The first choice is the cell right before the signal (49); when that is taken, the cell before
  // it (48) is used.
  run_post_pass(model);
  EXPECT_EQ(points(model), (Cells{48}));
}

TEST(PostPass, LookBackLowersAnExistingPointWithMinimo) {
  struct Case {
    std::int64_t point_cell;  // 49 or 48; the other one is taken
    std::int16_t before;
    std::int16_t after;
  };
  // An existing point on the cell used keeps kind abbattimento and gets the smaller of its value
  // and 180: 120 stays, and 250 becomes 180.
  for (const Case c : {Case{49, 120, 120}, Case{49, 250, 180}, Case{49, 180, 180},
                       Case{48, 120, 120}, Case{48, 250, 180}}) {
    ScenarioModel model = track(100);
    put(model, 60, cell_kind::slowdown_warning);
    put(model, 50, cell_kind::signal);
    // The other candidate is taken, so the cell under test is the only one the signal can use.
    take(model, c.point_cell == 49 ? 48 : 49);
    put(model, c.point_cell, cell_kind::abbattimento, c.before);
    run_post_pass(model);
    EXPECT_EQ(cell(model, c.point_cell).kind, cell_kind::abbattimento);
    EXPECT_EQ(cell(model, c.point_cell).value1, c.after) << c.point_cell << " " << c.before;
    EXPECT_EQ(model.error_code, 0);
  }
}

TEST(PostPass, TheNearerPointIsLoweredFirst) {
  ScenarioModel model = track(100);
  put(model, 60, cell_kind::slowdown_warning);
  put(model, 50, cell_kind::signal);
  put(model, 49, cell_kind::abbattimento, 250);
  put(model, 48, cell_kind::abbattimento, 300);
  // Only the first usable candidate is touched: 49 drops from 250 to 180, while 48 keeps 300.
  run_post_pass(model);
  EXPECT_EQ(cell(model, 49).value1, 180);
  EXPECT_EQ(cell(model, 48).value1, 300);
}

TEST(PostPass, LookBackRecordsError11AndGoesOn) {
  ScenarioModel model = track(100);
  put(model, 60, cell_kind::slowdown_warning);
  put(model, 55, cell_kind::signal);
  put(model, 54, cell_kind::abbattimento_without_value, 250);  // kind 13 does not count
  take(model, 53);
  put(model, 45, cell_kind::signal);
  // Signal 55 finds neither 54 nor 53 usable, so error 11 is recorded at the signal cell, 55 times
  // 50 = 2750, and 54 keeps its value.
  run_post_pass(model);
  EXPECT_EQ(cell(model, 54).value1, 250);
  EXPECT_EQ(points(model), (Cells{44}));  // the farther signal is still served
  EXPECT_EQ(model.error_code, 11);
  EXPECT_EQ(model.error_position, 55 * 50);
}

// --- Rule B4: the walk along a slow slowdown -----------------------------

TEST(PostPass, WalkAlongASpeed30SlowdownAndLookAheadWindow) {
  // Start in 560, end in 576: the walk lays 568, then the turn at 576 meets
  // the end cell and uses 575; the look-ahead covers cells 576 to 588.
  for (const std::int64_t signal : {580, 588, 589}) {
    // The three signal positions test the window edges: 580 and 588 lie inside, and 589 lies one
    // cell past.
    ScenarioModel model = track(700);
    slowdown(model, 560, 30, 576);
    put(model, signal, cell_kind::signal);
    run_post_pass(model);
    Cells expected{542, 549, 555, 568, 575};
    // The look-ahead point goes one cell before the signal.
    if (signal <= 588) expected.push_back(signal - 1);
    EXPECT_EQ(points(model), expected) << "signal " << signal;
    EXPECT_EQ(model.error_code, 0);
  }
}

TEST(PostPass, WalkShiftsTheAimedCellBackOrForward) {
  struct Case {
    Cells taken;
    Cells walk_points;
  };
  // With end 600 the walk aims every 8 cells from 560, and the aim on the end cell itself is laid
  // on 599. When the aimed cell is taken the walk tries one cell back, then one forward, and
  // counts the next 8 from the cell it used. With 567 and 568 taken it uses 569, and the aim after
  // 593 is 601, past the end, so nothing more is laid.
  const Case cases[] = {
      {{}, {568, 576, 584, 592, 599}},
      {{568}, {567, 575, 583, 591, 599}},  // j - 1, and n counts from there
      {{567, 568}, {569, 577, 585, 593}},  // j + 1
  };
  for (const Case& c : cases) {
    ScenarioModel model = track(700);
    slowdown(model, 560, 30, 600);
    for (std::int64_t t : c.taken) take(model, t);
    run_post_pass(model);
    Cells expected{542, 549, 555};
    expected.insert(expected.end(), c.walk_points.begin(), c.walk_points.end());
    EXPECT_EQ(points(model), expected);
    EXPECT_EQ(model.error_code, 0);
  }
}

TEST(PostPass, WalkError13StopsFurtherWalkPointsButNotTheLookAhead) {
  ScenarioModel model = track(700);
  slowdown(model, 560, 30, 600);
  take(model, 567);
  take(model, 568);
  take(model, 569);
  put(model, 605, cell_kind::signal);
  // 567, 568 and 569 are all taken, so error 13 is recorded at the aimed cell, 568 times 50 =
  // 28400, and no later walk point is laid. The look-ahead from end 600 still serves signal 605
  // with 604.
  run_post_pass(model);
  EXPECT_EQ(points(model), (Cells{542, 549, 555, 604}));
  EXPECT_EQ(model.error_code, 13);
  EXPECT_EQ(model.error_position, 568 * 50);
}

TEST(PostPass, AShortSlowdownGetsNoWalkPointButTheLookAheadRuns) {
  ScenarioModel model = track(200);
  slowdown(model, 100, 30, 107);  // the turn at 107 has n = 7
  put(model, 110, cell_kind::signal);
  run_post_pass(model);
  // Advance points 95, 89 and 82 come from start 100, and the signal at 110 lies within 107 to
  // 119, so it gets 109.
  EXPECT_EQ(points(model), (Cells{82, 89, 95, 109}));
}

TEST(PostPass, ASlowdownOf110HasNoWalkAndLooksAheadFromItsOwnEnd) {
  ScenarioModel model = track(200);
  // Speed 110 is not below the walk limit, so no point falls between the start and the end.
  slowdown(model, 100, 110, 130);
  put(model, 142, cell_kind::signal);  // 130 + 12: inside the window
  run_post_pass(model);
  EXPECT_EQ(points(model), (Cells{82, 89, 95, 141}));  // nothing in 101 .. 129
  EXPECT_EQ(model.error_code, 0);

  model = track(200);
  slowdown(model, 100, 110, 130);
  put(model, 143, cell_kind::signal);  // 130 + 13: outside
  run_post_pass(model);
  EXPECT_EQ(points(model), (Cells{82, 89, 95}));
}

TEST(PostPass, TheSpeedTestIsSigned) {
  for (const std::int16_t speed : {std::int16_t{109}, std::int16_t{-5}}) {
    ScenarioModel model = track(200);
    // 109 and -5 are both below 110 as signed values, so both walk, laying 108, 116 and 124 from
    // start 100; the next aim, 132, lies past end 130.
    slowdown(model, 100, speed, 130);
    run_post_pass(model);
    EXPECT_EQ(points(model), (Cells{82, 89, 95, 108, 116, 124}));  // 132 is past the end
  }
}

TEST(PostPass, ASlowdownOf110WithoutAnEndSkipsTheLookAhead) {
  ScenarioModel model = track(200);
  // With no end cell the signal at 105 gets no point.
  put(model, 100, cell_kind::slowdown_start, 110);
  put(model, 105, cell_kind::signal);
  run_post_pass(model);
  EXPECT_EQ(points(model), (Cells{82, 89, 95}));
  EXPECT_EQ(model.error_code, 0);
}

// --- Rule B5: the look-ahead ---------------------------------------------

TEST(PostPass, LookAheadUsesTheSecondCellThenRecords13AtTheEnd) {
  ScenarioModel model = track(700);
  slowdown(model, 560, 30, 576);
  put(model, 580, cell_kind::signal);
  // With 579 taken the look-ahead uses 578.
  take(model, 579);
  run_post_pass(model);
  EXPECT_EQ(points(model), (Cells{542, 549, 555, 568, 575, 578}));

  // An abbattimento point before the signal is not reused.
  model = track(700);
  slowdown(model, 560, 30, 576);
  put(model, 580, cell_kind::signal);
  put(model, 579, cell_kind::abbattimento, 120);
  take(model, 578);
  run_post_pass(model);
  EXPECT_EQ(cell(model, 579).value1, 120);
  // Error 13 shows that 579 was not accepted even though it holds a point. The position is the end
  // cell, 576 times 50 = 28800.
  EXPECT_EQ(model.error_code, 13);
  EXPECT_EQ(model.error_position, 576 * 50);
}

TEST(PostPass, LookAheadServesOnlyTheFirstSignal) {
  ScenarioModel model = track(700);
  slowdown(model, 560, 120, 576);
  put(model, 580, cell_kind::signal);
  put(model, 584, cell_kind::signal);
  run_post_pass(model);
  // Speed 120 lays no walk points. Only 580, the first signal after end 576, gets a point (579),
  // and 584 gets nothing.
  EXPECT_EQ(points(model), (Cells{542, 549, 555, 579}));
}

TEST(PostPass, ALaterErrorReplacesAnEarlierOnePositionIncluded) {
  ScenarioModel model = track(700);
  slowdown(model, 560, 30, 576);
  take(model, 555);
  take(model, 554);
  take(model, 553);  // error 12 at 28000
  put(model, 580, cell_kind::signal);
  take(model, 579);
  take(model, 578);  // then error 13 at 28800
  run_post_pass(model);
  // Error 12 from the advance group, at 560 times 50 = 28000, comes first in the pass; error 13
  // from the look-ahead then replaces both the code and the position.
  EXPECT_EQ(model.error_code, 13);
  EXPECT_EQ(model.error_position, 28800);
}

// --- The end of the track ------------------------------------------------

// A walk that reaches U without its end stops there with error 13 at
// U x 50, laying nothing beyond U and skipping the look-ahead.
TEST(PostPass, AWalkStopsAtUWithError13) {
  const struct {
    const char* what;
    void (*lay)(ScenarioModel&);
    Cells points;
  } cases[] = {
      {"a start without an end",
       [](ScenarioModel& m) { put(m, 590, cell_kind::slowdown_start, 30); },
       {572, 579, 585, 598}},
      // The point after 593 would be aimed at 601: nothing is laid on 600.
      {"a point aimed beyond U",
       [](ScenarioModel& m) { put(m, 585, cell_kind::slowdown_start, 30); },
       {567, 574, 580, 593}},
      // End in U: the turn at 600 has n = 8; 600 is the end, 599 is taken
      // and 601 does not exist.
      {"the cell after U is not free",
       [](ScenarioModel& m) {
         slowdown(m, 584, 30, 600);
         take(m, 599);
       },
       {566, 573, 579, 592}},
  };
  for (const auto& c : cases) {
    // Track 600 makes U = 600. Start 590 lays 585, 579, 572 and walk point 598, and the next aim,
    // 606, lies beyond U. Start 585 gives 580, 574, 567 and 593. Start 584 gives 579, 573, 566 and
    // 592, and the turn at end 600 finds no usable cell.
    ScenarioModel model = track(600);
    c.lay(model);
    run_post_pass(model);
    EXPECT_EQ(points(model), c.points) << c.what;
    EXPECT_EQ(model.error_code, 13) << c.what;
    EXPECT_EQ(model.error_position, 600 * 50) << c.what;
    EXPECT_EQ(model.cells->last(), 600) << c.what;
  }
}

TEST(PostPass, TheLookAheadStopsAtU) {
  ScenarioModel model = track(600);
  slowdown(model, 590, 120, 595);
  put(model, 600, cell_kind::signal);
  run_post_pass(model);
  // Advance points 585, 579 and 572 come from start 590, and the signal standing on U itself is
  // still served with 599.
  EXPECT_EQ(points(model), (Cells{572, 579, 585, 599}));
}

TEST(PostPass, CellsUMinusOneAndUAreNeverCurrent) {
  ScenarioModel model = track(100);
  put(model, 99, cell_kind::slowdown_start, 120);
  put(model, 100, cell_kind::slowdown_warning);
  put(model, 95, cell_kind::signal);
  // Start 99 and warning 100 sit on U minus 1 and on U, so neither is processed and the signal at
  // 95 gets nothing.
  run_post_pass(model);
  EXPECT_EQ(points(model), Cells{});

  model = track(100);
  put(model, 98, cell_kind::slowdown_start, 120);
  // Start 98 is processed and lays 93, 87 and 80.
  run_post_pass(model);
  EXPECT_EQ(points(model), (Cells{80, 87, 93}));
}

TEST(PostPass, ATinyTrackIsLeftAlone) {
  for (const std::int64_t last : {0, 1, 2}) {
    ScenarioModel model = track(last);
    // Tracks whose last cell is 0, 1 or 2 go through the pass and end with no point.
    run_post_pass(model);
    EXPECT_EQ(points(model), Cells{});
  }
}

TEST(PostPass, ACleanPassKeepsTheErrorRecord) {
  ScenarioModel model = track(700);
  slowdown(model, 560, 30, 576);
  model.error_code = 7;
  model.error_position = 1234;
  // The slowdown from 560 to 576 lays its points without an error, so the prior code 7 and
  // position 1234 survive.
  run_post_pass(model);
  EXPECT_EQ(model.error_code, 7);
  EXPECT_EQ(model.error_position, 1234);
}

TEST(PostPass, APointLaidAheadIsSeenByTheLaterCells) {
  // The walk of the first slowdown lays a point on 108; the second
  // slowdown's near group then finds 108 taken and uses 107.
  ScenarioModel model = track(200);
  slowdown(model, 100, 30, 120);
  put(model, 113, cell_kind::slowdown_start, 120);
  put(model, 125, cell_kind::slowdown_end);
  run_post_pass(model);
  EXPECT_EQ(cell(model, 108).kind, cell_kind::abbattimento);
  EXPECT_EQ(cell(model, 107).kind, cell_kind::abbattimento);
}

}  // namespace
}  // namespace tracciato
