#pragma once

// The line file as it was written before the plan was streamed: the whole
// plan held in memory, integrated metre by metre into its rows as each
// curve is read, then encoded. The streamed writer must give the same
// bytes, and stop at the same curve for the same reason.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "describe/plan_integration.h"
#include "model/compiled_files.h"
#include "model/track_plan.h"

namespace tracciato::testing {

// Sets the points at metres from .. to; rows from - 2 .. to exist.
inline void held_extend(TrackPlan& plan, std::int64_t from, std::int64_t to, double k) {
  const std::span<double> xs = plan.values(0);
  const std::span<double> ys = plan.values(1);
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
    plan.set_number(q, 0, x);
    plan.set_number(q, 1, y);
    x0 = x1;
    x1 = x;
    y0 = y1;
    y1 = y;
  }
}

inline PlanRun held_run(TrackPlan& plan, std::int64_t& q, std::int64_t until, double k) {
  if (q > until) return PlanRun::done;
  const std::int64_t last = std::min({until, plan.last_row(), last_plan_metre});
  if (last >= q) {
    held_extend(plan, q, last, k);
    q = last + 1;
  }
  if (until > plan.last_row() && plan.last_row() < last_plan_metre) return PlanRun::past_last_row;
  return q <= last_plan_metre ? PlanRun::done : PlanRun::past_last_metre;
}

struct HeldCurve {
  std::int64_t start;
  std::int64_t length;
  double k;
};

// What the held plan gave: the line file, and the curve that stopped the
// reading with the reason, if one did (none when the first points failed).
struct HeldLineFile {
  std::string bytes;
  std::optional<std::size_t> stopped_at;
  PlanRun stop = PlanRun::done;
  bool started = true;
};

inline HeldLineFile held_line_file(std::int64_t route_length,
                                   const std::vector<HeldCurve>& curves) {
  TrackPlan plan(route_length + 7000);
  HeldLineFile held;
  held.started = plan.set(0, 0, std::int16_t{0}) && plan.set(0, 1, std::int16_t{0}) &&
                 plan.set(1, 0, std::int16_t{0}) && plan.set(1, 1, std::int16_t{1});
  if (held.started) {
    std::int64_t cursor = 2;
    for (std::size_t i = 0; i < curves.size() && !held.stopped_at; ++i) {
      const HeldCurve& c = curves[i];
      PlanRun run = held_run(plan, cursor, c.start, 0.0);
      if (run == PlanRun::done) run = held_run(plan, cursor, c.start + c.length, c.k);
      if (run != PlanRun::done) {
        held.stopped_at = i;
        held.stop = run;
      }
    }
    const std::int64_t last = route_length + 7000 - 2;
    if (!held.stopped_at && cursor <= last) held_extend(plan, cursor, last, 0.0);
  }
  held.bytes = line_file_image(plan);
  return held;
}

}  // namespace tracciato::testing
