#include "render/feature_records.h"

#include <gtest/gtest.h>

namespace tracciato {
namespace {

// A hover text names every list, " none" for an empty one, where inspect
// leaves an empty list out.
TEST(FeatureRecordsTest, SlowdownNamesEveryListEvenEmpty) {
  const SlotTable slots{};
  const Chainage km(slots);
  const FeatureRecords records(km);
  SlowdownView w;
  w.speed = 30;
  w.start_cell = 5;
  EXPECT_EQ(records.slowdown(w),
            "Slowdown 30 km/h from cell 5, 200 m (km 0+200) (no end point); pre-warning cells "
            "none; abbattimento points in cells none");
  w.end_cell = 9;
  w.pre_warning_cells = {2, 3};
  w.abbattimento_cells = {6};
  EXPECT_EQ(records.slowdown(w),
            "Slowdown 30 km/h from cell 5, 200 m (km 0+200) to cell 9, 400 m (km 0+400); "
            "pre-warning cells 2 3; abbattimento points in cells 6");
}

}  // namespace
}  // namespace tracciato
