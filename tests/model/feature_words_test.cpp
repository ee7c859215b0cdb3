/*
 * Checks the text the model gives for features: a slowdown stretch through FeatureWords over a
 * Chainage built on an empty SlotTable, the free helpers for signal sides, boards and cell lists,
 * and the one-line feature count of a ScenarioView.
 */
#include "model/feature_words.h"

#include <gtest/gtest.h>

#include "model/feature_counts.h"

namespace tracciato {
namespace {

// No progressive in use: the kilometre reading is the route metre itself.
class FeatureWordsTest : public ::testing::Test {
 protected:
  SlotTable slots{};
  Chainage km{slots};
  FeatureWords words{km};
};

// The expected metres fit 50 m per cell after the first: cell 33 gives 32 × 50 = 1600 m, cell 41
// gives 2000 m and cell 20 gives 19 × 50 = 950 m.
TEST_F(FeatureWordsTest, SlowdownStretchNamesWhatTheSlowdownHas) {
  SlowdownView whole;
  whole.speed = 60;
  whole.start_cell = 33;
  whole.end_cell = 41;
  whole.warning_cell = 20;
  EXPECT_EQ(words.slowdown_stretch(whole),
            "60 km/h from cell 33, 1600 m (km 1+600) to cell 41, 2000 m (km 2+000); "
            "warning in cell 20, 950 m (km 0+950)");
  // With no end cell and no warning cell set, only the start is named and "(no end point)" is
  // appended.
  SlowdownView open;
  open.speed = 30;
  open.start_cell = 5;
  EXPECT_EQ(words.slowdown_stretch(open), "30 km/h from cell 5, 200 m (km 0+200) (no end point)");
}

TEST_F(FeatureWordsTest, SidesAndCellLists) {
  EXPECT_EQ(signal_side(1, 4, 5, 0), "1: 4/5/0");
  EXPECT_EQ(board_side({60, 80, 100}, 2), "60/80/100 km/h, 2 stripes");
  EXPECT_EQ(spaced_cells({12, 14}), " 12 14");
  EXPECT_EQ(spaced_cells({}), " none");
}

// The unknown cell in the view does not appear in the text, signboards show 0 since none were
// added, and a count of one takes the singular "slowdown".
TEST(FeatureCountsTest, CountsEachFeatureOfTheView) {
  ScenarioView view;
  view.stations.resize(2);
  view.signals.resize(5);
  view.slowdowns.resize(1);
  view.speed_boards.resize(3);
  view.abbattimento_cells = {7, 9, 11, 13};
  view.unknown_cells = {{4, 99}};
  EXPECT_EQ(counts_text(counts_of(view)),
            "2 stations, 5 signals, 1 slowdown, 3 speed-indicator boards, 0 signboards, "
            "4 abbattimento points");
}

}  // namespace
}  // namespace tracciato
