#include "model/plan_course.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace tracciato {

// A plan of the single row 0 gets its first point and fails at the second,
// as a plan held whole would be left.
bool PlanCourse::start() {
  next_row_ = std::min<std::int64_t>(2, rows_);
  return next_row_ == 2;
}

void PlanCourse::draw_to(std::int64_t last_row, double curvature) {
  // Runs go on from the first two points: none is drawn before them.
  if (next_row_ < 2 || last_row < next_row_) return;
  // A run that goes on with the same curvature integrates as one: the
  // points carry over from one run to the next either way.
  if (!runs_.empty() && std::bit_cast<std::uint64_t>(runs_.back().curvature) ==
                            std::bit_cast<std::uint64_t>(curvature)) {
    runs_.back().last_row = last_row;
  } else {
    runs_.push_back({last_row, curvature});
  }
  next_row_ = last_row + 1;
}

TrackPlan whole_plan(const PlanCourse& course) {
  TrackPlan plan(course.last_row());
  for (int column = 0; column < 2; ++column) {
    PlanPoints points(course, column);
    for (std::int64_t row = 0; row <= plan.last_row(); ++row) {
      const PlanElement e = points.next();
      if (e.tag == PlanTag::integer) {
        (void)plan.set(row, column, static_cast<std::int16_t>(e.value));
      } else if (e.tag == PlanTag::real) {
        (void)plan.set_number(row, column, e.value);
      }
    }
  }
  return plan;
}

}  // namespace tracciato
