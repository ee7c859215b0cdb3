/*
 * Checks Chainage, which maps route metres to readings and back from the progressive slots of a
 * SlotTable, within a route length.
 */
#include "model/chainage.h"

#include <gtest/gtest.h>

#include <optional>

namespace tracciato {
namespace {

// A route of two progressives: from metre 1000 the readings jump back by
// 300 (0+700 to 0+999 are read twice), from 2000 forward by 5000 (1+700 to
// 6+999 are never read).
SlotTable jumping_slots() {
  SlotTable slots{};
  // area_end is the shift from area_start on: metre 1300 reads 1000 and metre 2000 reads 7000.
  SlotRecord& back = slots[static_cast<std::size_t>(slot::progressive_uno)];
  back.area_start = 1000;
  back.area_end = -300;
  SlotRecord& forward = slots[static_cast<std::size_t>(slot::progressive_due)];
  forward.area_start = 2000;
  forward.area_end = 5000;
  return slots;
}

TEST(ChainageTest, AReadingLeadsToTheFirstRouteMetreThatShowsIt) {
  const SlotTable slots = jumping_slots();
  const Chainage km(slots);
  const struct {
    std::int64_t reading;
    std::optional<std::int64_t> metre;
  } cases[] = {
      {0, 0},       {699, 699},   {700, 700},           {999, 999},
      {1000, 1300}, {1699, 1999}, {1700, std::nullopt}, {6999, std::nullopt},
      {7000, 2000}, {8000, 3000}, {8001, std::nullopt}, {-1, std::nullopt},
  };
  for (const auto& c : cases) {
    // The second argument is the route length: reading 8000 is metre 3000, the last, and 8001 lies
    // past it.
    EXPECT_EQ(km.first_metre(c.reading, 3000), c.metre) << c.reading;
    if (c.metre) {
      EXPECT_EQ(km.reading(*c.metre), c.reading) << c.reading;
    }
  }
}

TEST(ChainageTest, WithoutProgressivesTheReadingIsTheRouteMetre) {
  const SlotTable slots{};
  const Chainage km(slots);
  // Without progressives the reading is the metre, but only within the route length, which 31200
  // exceeds here.
  EXPECT_EQ(km.first_metre(31200, 40000), 31200);
  EXPECT_EQ(km.first_metre(31200, 31000), std::nullopt);
}

}  // namespace
}  // namespace tracciato
