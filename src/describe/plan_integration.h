#pragma once

#include <cstdint>

#include "model/plan_course.h"

namespace tracciato {

// The cursor rules of the line file's geometry: which metres each curve
// record draws, and where drawing fails. The points themselves are
// integrated when the line file is written (see model/plan_course.h).

// The cursor may not pass this metre while curves are drawn.
inline constexpr std::int64_t last_plan_metre = 1000000;

// The curvature of a curve class, 1 to 6, in 1/m.
double class_curvature(int curve_class);

// Draws the route's first two points: the origin, heading along column 1.
// False when the plan has no row for metre 1.
bool set_first_points(PlanCourse& plan);

enum class PlanRun { done, past_last_row, past_last_metre };

// Draws the plan straight up to metre `start`, then along the curve up to
// `end`, from its next row, which follows. It stops at the plan's last row,
// where the next write would fail, and after metre 1000000, where the
// cursor passes the limit; the rows before stay drawn.
PlanRun integrate_curve(PlanCourse& plan, std::int64_t start, std::int64_t end, double k);

// After the last curve the route runs straight up to metre `last`, with no
// limit of metres: its rows all exist.
void run_straight_to(PlanCourse& plan, std::int64_t last);

}  // namespace tracciato
