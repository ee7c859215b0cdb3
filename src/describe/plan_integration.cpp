#include "describe/plan_integration.h"

#include <algorithm>
#include <array>
#include <span>

namespace tracciato {
namespace {

// Sets the points at metres from .. to; rows from - 2 .. to exist.
void extend(TrackPlan& plan, std::int64_t from, std::int64_t to, double k) {
  const std::span<double> xs = plan.values(0);
  const std::span<double> ys = plan.values(1);
  const std::span<PlanTag> x_tags = plan.tags(0);
  const std::span<PlanTag> y_tags = plan.tags(1);
  const auto at = [](std::int64_t row) { return static_cast<std::size_t>(row); };
  double x0 = xs[at(from - 2)];
  double x1 = xs[at(from - 1)];
  double y0 = ys[at(from - 2)];
  double y1 = ys[at(from - 1)];
  for (std::int64_t q = from; q <= to; ++q) {
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    const double x = k == 0.0 ? x1 + dx : x1 + dx + k * dy;
    const double y = k == 0.0 ? y1 + dy : y1 + dy - k * dx;
    xs[at(q)] = x;
    ys[at(q)] = y;
    x_tags[at(q)] = PlanTag::real;
    y_tags[at(q)] = PlanTag::real;
    x0 = x1;
    x1 = x;
    y0 = y1;
    y1 = y;
  }
}

// Sets the points from the cursor up to metre `until`, as far as the plan's
// last row and metre 1000000 allow.
PlanRun run(TrackPlan& plan, std::int64_t& q, std::int64_t until, double k) {
  if (q > until) return PlanRun::done;
  const std::int64_t last = std::min({until, plan.last_row(), last_plan_metre});
  if (last >= q) {
    extend(plan, q, last, k);
    q = last + 1;
  }
  // Rows are written before the cursor is tested: on a plan that ends
  // short of the limit, the write beyond its last row fails first.
  if (until > plan.last_row() && plan.last_row() < last_plan_metre) return PlanRun::past_last_row;
  return q <= last_plan_metre ? PlanRun::done : PlanRun::past_last_metre;
}

}  // namespace

double class_curvature(int curve_class) {
  static constexpr std::array<double, 6> curvature = {0.0001, 0.0002, 0.0004, 0.001, 0.002, 0.003};
  return curvature[static_cast<std::size_t>(curve_class - 1)];
}

bool set_first_points(TrackPlan& plan) {
  return plan.set(0, 0, std::int16_t{0}) && plan.set(0, 1, std::int16_t{0}) &&
         plan.set(1, 0, std::int16_t{0}) && plan.set(1, 1, std::int16_t{1});
}

PlanRun integrate_curve(TrackPlan& plan, std::int64_t& cursor, std::int64_t start, std::int64_t end,
                        double k) {
  const PlanRun straight = run(plan, cursor, start, 0.0);
  return straight != PlanRun::done ? straight : run(plan, cursor, end, k);
}

void run_straight_to(TrackPlan& plan, std::int64_t& cursor, std::int64_t last) {
  if (cursor <= last) extend(plan, cursor, last, 0.0);
  cursor = std::max(cursor, last + 1);
}

}  // namespace tracciato
