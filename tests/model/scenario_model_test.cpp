/*
 * Checks how a track length fixes the last cell index, that create_track sizes the cell array and
 * builds a plan only when a line file is to be written, and which cells a CellArray treats as
 * free.
 */
#include "model/scenario_model.h"

#include <gtest/gtest.h>

namespace tracciato {
namespace {

// The expected values fit 140 plus the length over 50, halves rounded to even: 25/50 = 0.5 rounds
// to 0, giving 140; 75/50 = 1.5 rounds to 2, giving 142; -6975/50 = -139.5 rounds to -140, giving
// 0.
TEST(ScenarioModel, LastCellRoundsHalvesToEven) {
  struct Case {
    std::int64_t length;
    std::int64_t last;
  };
  for (const Case c : {Case{0, 140}, Case{25, 140}, Case{75, 142}, Case{68000, 1500},
                       Case{1000000, 20140}, Case{-6975, 0}}) {
    EXPECT_EQ(last_cell_for_length(c.length), c.last) << c.length;
  }
}

TEST(ScenarioModel, CreateTrackSizesCellsAndPlan) {
  ScenarioModel model;
  model.write_line_file = true;
  create_track(model, 68000);
  EXPECT_EQ(model.cells->last(), 1500);
  EXPECT_EQ(model.plan->last_row(), 75000);

  model.write_line_file = false;
  create_track(model, 0);
  EXPECT_EQ(model.cells->last(), 140);
  EXPECT_FALSE(model.plan.has_value());
}

// A CellArray built with 3 holds cells 0 to 3; a montagna_filler cell still counts as free, a
// signboard does not.
TEST(CellArray, CellsOutsideTheArrayAreNeverFreeNorWritable) {
  CellArray cells(3);
  EXPECT_TRUE(cells.is_free(0));
  EXPECT_TRUE(cells.is_free(3));
  EXPECT_FALSE(cells.is_free(-1));
  EXPECT_FALSE(cells.is_free(4));
  EXPECT_EQ(cells.find(4), nullptr);
  cells.find(2)->kind = cell_kind::montagna_filler;
  EXPECT_TRUE(cells.is_free(2));
  cells.find(2)->kind = cell_kind::signboard;
  EXPECT_FALSE(cells.is_free(2));
}

}  // namespace
}  // namespace tracciato
