#include "render/curvature_band.h"

#include <algorithm>
#include <cmath>

#include "describe/plan_integration.h"
#include "render/plan_geometry.h"
#include "render/profile_band.h"

namespace tracciato {
namespace {

// Curvature per cell from the plan, 1/km (the turn in radians per
// kilometre), cells of equal value joined.
std::vector<Segment> curvature(const std::vector<PlanePoint>& plan, const Stretch& stretch) {
  std::vector<Run> runs;
  const std::vector<double> per_cell = curvature_per_cell(plan);
  for (std::size_t k = 0; k < per_cell.size(); ++k) {
    const double value = std::round(per_cell[k] * 1e6) / 1e3;
    const auto cell = static_cast<std::int64_t>(k);
    if (!runs.empty() && static_cast<double>(runs.back().value) / 1e3 == value) {
      runs.back().to_cell = cell;
    } else {
      runs.push_back({cell, cell, static_cast<int>(std::lround(value * 1e3))});
    }
  }
  std::vector<Segment> segs = segments(runs, stretch);
  for (Segment& seg : segs) seg.value /= 1e3;
  return segs;
}

// The radius of a curve whose sharpest cell turns `per_km` radians a
// kilometre: that of the curve class it comes within 15 % of, as the plan
// was laid from them, or else its own, to 10 m.
double radius_metres(double per_km) {
  for (int c = 1; c <= 6; ++c) {
    const double k = class_curvature(c) * 1000.0;
    if (std::abs(per_km - k) <= 0.15 * k) return 1.0 / class_curvature(c);
  }
  return std::round(1000.0 / per_km / 10.0) * 10.0;
}

// Each curve of the stretch, cells turning one way in a row: which way,
// and its radius, written over its middle.
void curve_labels(SvgElement& labels, const std::vector<Segment>& segs, const Stretch& stretch) {
  // Below half the gentlest class a cell is as good as straight.
  const double straight = class_curvature(1) * 500.0;
  const auto side = [straight](double v) { return v >= straight ? 1 : v <= -straight ? -1 : 0; };
  for (std::size_t i = 0; i < segs.size();) {
    const int turn = side(segs[i].value);
    std::size_t j = i;
    double sharpest = 0.0;
    for (; j < segs.size() && side(segs[j].value) == turn; ++j) {
      sharpest = std::max(sharpest, std::abs(segs[j].value));
    }
    if (turn != 0) {
      const std::string text = std::string(turn > 0 ? "left" : "right") + " R " +
                               coordinate(radius_metres(sharpest), 0) + " m";
      labels.add(label(stretch, (segs[i].from + segs[j - 1].to) / 2.0, 15.0, text, "curve-label"));
    }
    i = j;
  }
}

}  // namespace

SvgElement curvature_band(const std::optional<std::vector<PlanePoint>>& plan,
                          const Stretch& stretch, const FeatureRecords& records, double top) {
  constexpr double height = 90.0;
  SvgElement g = band("curvature (1/km, left +)", "curvature", top, height);
  if (!plan) {
    SvgElement frame = metres_frame(stretch, frame_top, height - frame_top - 4.0, -1.0, 1.0);
    frame.add(path("line", "M" + point(static_cast<double>(stretch.from), 0.0) + " H" +
                               std::to_string(stretch.to)));
    SvgElement note("text");
    note.attr("class", "note").number("x", Stretch::plot_left + 8.0).attr("y", "16");
    return g.add(frame).add(note.text("no line file: no plan to take the curvature from"));
  }
  const std::vector<Segment> segs = curvature(*plan, stretch);
  auto [low, high] = value_range(segs, -0.1, 0.1);
  high = std::max(high, -low);
  SvgElement frame = metres_frame(stretch, frame_top, height - frame_top - 4.0, -high, high);
  frame.add(path("line", step_path(segs)));
  SvgElement labels("g");
  curve_labels(labels, segs, stretch);
  run_hovers(frame, labels, segs, stretch, -high, high, " 1/km", records, false);
  value_scale(g, -high, high, height, "");
  return g.add(frame).add(labels);
}

}  // namespace tracciato
