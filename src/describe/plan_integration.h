#pragma once

#include <cstdint>

#include "model/track_plan.h"

namespace tracciato {

// The line file's geometry, built metre by metre: each point from the two
// before it, P(q) = P(q - 1) + d, turned by a curve's curvature k, where
// d = P(q - 1) - P(q - 2). The step is not renormalised.

// The cursor may not pass this metre while curves are integrated.
inline constexpr std::int64_t last_plan_metre = 1000000;

// The curvature of a curve class, 1 to 6, in 1/m.
double class_curvature(int curve_class);

// Sets the route's first two points: the origin, heading along column 1.
// False when the plan has no row for metre 1.
bool set_first_points(TrackPlan& plan);

enum class PlanRun { done, past_last_row, past_last_metre };

// Advances the plan straight up to metre `start`, then along the curve up
// to `end`, from the metre at `cursor`, which follows. It stops at the
// plan's last row, where the next write would fail, and after metre
// 1000000, where the cursor passes the limit; the rows before stay written.
PlanRun integrate_curve(TrackPlan& plan, std::int64_t& cursor, std::int64_t start, std::int64_t end,
                        double k);

// After the last curve the route runs straight up to metre `last`, with no
// limit of metres: its rows all exist.
void run_straight_to(TrackPlan& plan, std::int64_t& cursor, std::int64_t last);

}  // namespace tracciato
