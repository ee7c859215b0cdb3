#include "describe/plan_integration.h"

#include <algorithm>
#include <array>

namespace tracciato {
namespace {

// Draws from the next row up to metre `until`, as far as the plan's last
// row and metre 1000000 allow.
PlanRun run(PlanCourse& plan, std::int64_t until, double k) {
  if (plan.next_row() > until) return PlanRun::done;
  plan.draw_to(std::min({until, plan.last_row(), last_plan_metre}), k);
  // Rows are drawn before the cursor is tested: on a plan that ends short
  // of the limit, the write beyond its last row fails first.
  if (until > plan.last_row() && plan.last_row() < last_plan_metre) return PlanRun::past_last_row;
  return plan.next_row() <= last_plan_metre ? PlanRun::done : PlanRun::past_last_metre;
}

}  // namespace

double class_curvature(int curve_class) {
  static constexpr std::array<double, 6> curvature = {0.0001, 0.0002, 0.0004, 0.001, 0.002, 0.003};
  return curvature[static_cast<std::size_t>(curve_class - 1)];
}

bool set_first_points(PlanCourse& plan) {
  return plan.start();
}

PlanRun integrate_curve(PlanCourse& plan, std::int64_t start, std::int64_t end, double k) {
  const PlanRun straight = run(plan, start, 0.0);
  return straight != PlanRun::done ? straight : run(plan, end, k);
}

void run_straight_to(PlanCourse& plan, std::int64_t last) {
  plan.draw_to(last, 0.0);
}

}  // namespace tracciato
