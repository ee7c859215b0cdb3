#include "render/kilometre_axis.h"

#include "render/profile_band.h"

namespace tracciato {
namespace {

// As the page script's, so that the page reads the same before it runs.
constexpr double least_tick_gap = 80.0;

std::int64_t tick_step(const Stretch& stretch) {
  const double per_metre = Stretch::plot_width / static_cast<double>(stretch.to - stretch.from);
  for (const std::int64_t s : {100, 200, 500, 1000, 2000, 5000, 10000, 20000}) {
    if (static_cast<double>(s) * per_metre >= least_tick_gap) return s;
  }
  return 50000;
}

}  // namespace

SvgElement kilometre_axis(const Stretch& stretch, const Chainage& km, double y, AxisSide side,
                          double grid_height) {
  SvgElement axis("g");
  axis.attr("class", side == AxisSide::above ? "axis above" : "axis below")
      .attr("transform", "translate(0," + coordinate(y) + ")");
  const std::int64_t step = tick_step(stretch);
  // Where a progressive starts, two readings can fall a few metres apart:
  // only the first of them is shown.
  double shown_x = -1e9;
  for (std::int64_t m = (stretch.from + 49) / 50 * 50; m <= stretch.to; m += 50) {
    const std::int64_t reading = km.reading(m);
    if (reading % 100 != 0) continue;
    SvgElement tick("g");
    at_metres(tick, stretch, static_cast<double>(m)).integer("data-r", reading);
    const double x = stretch.x(static_cast<double>(m));
    const bool shown = reading % step == 0 && x - shown_x >= least_tick_gap;
    if (shown) shown_x = x;
    tick.attr("class", shown ? "tick" : "tick off");
    SvgElement mark("line");
    if (side == AxisSide::below) {
      mark.attr("class", "grid").attr("y1", coordinate(-grid_height)).attr("y2", "6");
    } else {
      mark.attr("class", "grid").attr("y1", "-6").attr("y2", "0");
    }
    SvgElement t("text");
    t.attr("y", side == AxisSide::below ? "20" : "-9").text(km.at(m));
    axis.add(tick.add(mark).add(t));
  }
  return axis;
}

}  // namespace tracciato
