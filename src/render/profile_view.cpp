#include "render/profile_view.h"

#include <algorithm>
#include <cmath>

#include "describe/plan_integration.h"
#include "render/kilometre_axis.h"
#include "render/lineside_band.h"
#include "render/plan_geometry.h"
#include "render/profile_band.h"
#include "render/svg_writer.h"

namespace tracciato {
namespace {

constexpr double gap = 8.0;
constexpr double frame_top = 22.0;
// From the top: the route end's label, the upper kilometre axis, the bands.
constexpr double route_end_top = 16.0;
constexpr double bands_top = 46.0;

// One value over route metres from..to, and the cells it came from.
struct Segment {
  double from = 0.0;
  double to = 0.0;
  double value = 0.0;
  std::int64_t from_cell = 0;
  std::int64_t to_cell = 0;
};

// The profile records' runs, each over cells k..l = metres 50k to 50(l+1),
// cut to the stretch.
std::vector<Segment> segments(const std::vector<Run>& runs, const Stretch& stretch) {
  std::vector<Segment> out;
  for (const Run& r : runs) {
    const std::int64_t a = std::max(profile_metres(r.from_cell), stretch.from);
    const std::int64_t b = std::min(profile_metres(r.to_cell + 1), stretch.to);
    if (a >= b) continue;
    out.push_back({static_cast<double>(a), static_cast<double>(b), static_cast<double>(r.value),
                   r.from_cell, r.to_cell});
  }
  return out;
}

std::pair<double, double> value_range(const std::vector<Segment>& segs, double low, double high) {
  for (const Segment& s : segs) {
    low = std::min(low, s.value);
    high = std::max(high, s.value);
  }
  return {low, high};
}

std::string step_path(const std::vector<Segment>& segs) {
  std::string d;
  for (const Segment& s : segs) {
    d += d.empty() ? "M" + point(s.from, s.value) : " V" + coordinate(-s.value, 2);
    d += " H" + coordinate(s.to, 0);
  }
  return d;
}

SvgElement path(std::string_view css, const std::string& d) {
  SvgElement p("path");
  p.attr("class", css).attr("d", d);
  return p;
}

// A transparent stripe over a run, for its hover text, and, when
// `labelled`, the run's value written over it.
void run_hovers(SvgElement& frame, SvgElement& band_group, const std::vector<Segment>& segs,
                const Stretch& stretch, double low, double high, const std::string& unit,
                const FeatureRecords& records, bool labelled = true) {
  for (const Segment& s : segs) {
    const std::string value = coordinate(s.value, 3) + unit;
    SvgElement stripe("rect");
    stripe.attr("class", "hover").number("x", s.from, 0).number("y", -high, 2);
    stripe.number("width", s.to - s.from, 0).number("height", high - low, 2);
    stripe.title(value + " from " + records.at(static_cast<std::int64_t>(s.from)) + " to " +
                 records.at(static_cast<std::int64_t>(s.to)) + ", cells " +
                 std::to_string(s.from_cell) + " to " + std::to_string(s.to_cell));
    frame.add(stripe);
    if (!labelled) continue;
    // Every run gets its label: the page script shows those that clear
    // the others at each zoom.
    band_group.add(label(stretch, (s.from + s.to) / 2.0, 15.0, value, "run-value"));
  }
}

void value_scale(SvgElement& g, double low, double high, double height, const std::string& unit) {
  for (const auto& [value, y] : {std::pair{high, frame_top + 8.0}, std::pair{low, height - 4.0}}) {
    SvgElement t("text");
    t.attr("class", "scale").number("x", Stretch::plot_left - 4.0).number("y", y);
    g.add(t.text(coordinate(value, 1) + unit));
  }
}

// Elevation is integrated from the gradients from metre 0, so a stretch
// shows the same heights as the whole route.
SvgElement elevation_band(const ScenarioView& v, const Stretch& stretch,
                          const FeatureRecords& records, double top) {
  constexpr double height = 150.0;
  std::vector<std::pair<double, double>> points{{0.0, 0.0}};
  for (const Run& r : v.gradient) {
    const auto length =
        static_cast<double>(profile_metres(r.to_cell + 1) - profile_metres(r.from_cell));
    points.emplace_back(static_cast<double>(profile_metres(r.to_cell + 1)),
                        points.back().second + r.value * length / 1000.0);
  }
  const auto height_at = [&points](double m) {
    auto after = std::lower_bound(points.begin(), points.end(), m,
                                  [](const auto& p, double metres) { return p.first < metres; });
    if (after == points.begin()) return after->second;
    if (after == points.end()) return points.back().second;
    const auto before = std::prev(after);
    return before->second +
           (after->second - before->second) * (m - before->first) / (after->first - before->first);
  };
  std::vector<std::pair<double, double>> shown;
  shown.emplace_back(stretch.from, height_at(static_cast<double>(stretch.from)));
  for (const auto& p : points) {
    if (p.first > static_cast<double>(stretch.from) && p.first < static_cast<double>(stretch.to)) {
      shown.push_back(p);
    }
  }
  shown.emplace_back(stretch.to, height_at(static_cast<double>(stretch.to)));
  double low = shown.front().second;
  double high = low;
  for (const auto& p : shown) {
    low = std::min(low, p.second);
    high = std::max(high, p.second);
  }
  low -= 2.0;
  high += 2.0;
  SvgElement g = band("elevation (m)", "elevation", top, height);
  SvgElement frame = metres_frame(stretch, frame_top, height - frame_top - 4.0, low, high);
  std::string d;
  for (const auto& [m, e] : shown) d += (d.empty() ? "M" : " L") + point(m, e);
  frame.add(path("line", d));
  const std::vector<Segment> slopes = segments(v.gradient, stretch);
  SvgElement labels("g");
  run_hovers(frame, labels, slopes, stretch, low, high, " ‰", records);
  value_scale(g, low, high, height, " m");
  return g.add(frame).add(labels);
}

SvgElement speed_band(const ScenarioView& v, const Stretch& stretch, const FeatureRecords& records,
                      double top) {
  constexpr double height = 130.0;
  const std::vector<Segment> limits = segments(v.speed_limit, stretch);
  const auto [low, high] = value_range(limits, 0.0, 10.0);
  SvgElement g = band("speed limit (km/h)", "speed", top, height);
  SvgElement frame = metres_frame(stretch, frame_top, height - frame_top - 4.0, low, high + 15.0);
  frame.add(path("line", step_path(limits)));
  SvgElement labels("g");
  for (const SlowdownView& w : v.slowdowns) {
    if (!w.end_cell) continue;
    const std::int64_t a = std::max(point_metres(w.start_cell), stretch.from);
    const std::int64_t b = std::min(point_metres(*w.end_cell), stretch.to);
    if (a >= b) continue;
    SvgElement slow =
        path("slowdown", "M" + point(static_cast<double>(a), w.speed) + " H" + std::to_string(b));
    frame.add(slow.title(records.slowdown(w)));
    // Before the runs' values, which give way to it.
    labels.add(label(stretch, static_cast<double>(a + b) / 2.0, 15.0,
                     "slowdown " + std::to_string(w.speed) + " km/h", "slowdown-speed"));
  }
  run_hovers(frame, labels, limits, stretch, low, high + 15.0, " km/h", records);
  value_scale(g, low, high + 15.0, height, "");
  return g.add(frame).add(labels);
}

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

// Montagna structures above, the cab-signal repetition zone below.
SvgElement structures_band(const CompiledScenario& s, const ScenarioView& v, const Stretch& stretch,
                           const FeatureRecords& records, double top) {
  constexpr double height = 64.0;
  SvgElement g = band("structures, repetition", "structures", top, height);
  SvgElement frame = metres_frame(stretch, frame_top, height - frame_top - 4.0, 0.0, 2.0);
  SvgElement labels("g");
  for (const Segment& m : segments(v.montagna, stretch)) {
    if (m.value == 0.0) continue;
    SvgElement f = feature("montagna", m.from_cell,
                           "Montagna structure type " + coordinate(m.value, 0) + ", cells " +
                               std::to_string(m.from_cell) + " to " + std::to_string(m.to_cell) +
                               ", " + records.at(profile_metres(m.from_cell)) + " to " +
                               records.at(profile_metres(m.to_cell + 1)));
    SvgElement r("rect");
    r.number("x", m.from, 0)
        .attr("y", "-2")
        .number("width", m.to - m.from, 0)
        .attr("height", "0.9");
    frame.add(f.add(r));
    labels.add(label(stretch, (m.from + m.to) / 2.0, 15.0, "type " + coordinate(m.value, 0),
                     "structure-type"));
  }
  const SlotRecord& train = s.slots[slot::train_header];
  const std::int64_t a = std::max<std::int64_t>(train.area_start, stretch.from);
  const std::int64_t b = std::min<std::int64_t>(train.area_end, stretch.to);
  if (train.position != 0 && a < b) {
    SvgElement f = feature("repetition-zone", train.area_start / 50,
                           "Cab-signal repetition, " + std::to_string(train.position) +
                               " codes, from " + records.at(train.area_start) + " to " +
                               records.at(train.area_end) + " (slot 86)");
    SvgElement r("rect");
    r.integer("x", a).attr("y", "-0.9").integer("width", b - a).attr("height", "0.9");
    frame.add(f.add(r));
  }
  return g.add(frame).add(labels);
}

SvgElement adhesion_band(const ScenarioView& v, const Stretch& stretch,
                         const FeatureRecords& records, double top) {
  constexpr double height = 80.0;
  const std::vector<Segment> segs = segments(v.adhesion, stretch);
  auto [low, high] = value_range(segs, 1e9, -1e9);
  low -= 1.0;
  high += 1.0;
  SvgElement g = band("adhesion", "adhesion", top, height);
  SvgElement frame = metres_frame(stretch, frame_top, height - frame_top - 4.0, low, high);
  frame.add(path("line", step_path(segs)));
  SvgElement labels("g");
  run_hovers(frame, labels, segs, stretch, low, high, "", records);
  value_scale(g, low, high, height, "");
  return g.add(frame).add(labels);
}

// Whether a profile takes more than one value within the stretch.
bool varies(const std::vector<Run>& runs, const Stretch& stretch) {
  const std::vector<Segment> segs = segments(runs, stretch);
  return std::any_of(segs.begin(), segs.end(),
                     [&](const Segment& s) { return s.value != segs.front().value; });
}

// The route's end as a line down the whole profile, and the tail past it,
// when drawn, shaded as what it is.
void route_end_and_tail(SvgElement& svg, const Stretch& stretch, const FeatureRecords& records,
                        double bottom) {
  if (stretch.shows_tail()) {
    SvgElement shade = metres_frame(stretch, route_end_top, bottom - route_end_top, 0.0, 1.0);
    const std::int64_t from = std::max(stretch.route_end, stretch.from);
    SvgElement r("rect");
    r.attr("class", "tail").integer("x", from).attr("y", "-1");
    r.integer("width", stretch.to - from).attr("height", "1");
    svg.add(shade.add(r.title("Tail: the track past the end of the route, from " +
                              records.at(from) + " to " + records.at(stretch.to))));
  }
  if (!stretch.holds(stretch.route_end)) return;
  SvgElement end("g");
  at_metres(end, stretch, static_cast<double>(stretch.route_end)).attr("class", "route-end");
  end.title("End of the route, " + records.at(stretch.route_end));
  SvgElement line("line");
  line.attr("y1", coordinate(route_end_top)).attr("y2", coordinate(bottom));
  SvgElement text("text");
  text.attr("class", "end-label").attr("x", "-4").attr("y", "12").text("end of route");
  end.add(line).add(text);
  if (stretch.shows_tail()) {
    SvgElement tail("text");
    end.add(tail.attr("class", "tail-label").attr("x", "4").attr("y", "12").text("tail"));
  }
  svg.add(end);
}

}  // namespace

std::string profile_view(const CompiledScenario& scenario, const ScenarioView& view,
                         const std::optional<std::vector<PlanePoint>>& plan, const Stretch& stretch,
                         const Chainage& km, const FeatureRecords& records) {
  std::vector<SvgElement> bands;
  double top = bands_top;
  const auto next = [&](SvgElement g, double height) {
    bands.push_back(std::move(g));
    top += height + gap;
  };
  next(elevation_band(view, stretch, records, top), 150.0);
  next(speed_band(view, stretch, records, top), 130.0);
  next(curvature_band(plan, stretch, records, top), 90.0);
  next(structures_band(scenario, view, stretch, records, top), 64.0);
  next(lineside_band(scenario, view, stretch, records, top), 214.0);
  if (varies(view.adhesion, stretch)) next(adhesion_band(view, stretch, records, top), 80.0);
  const double height = top + 30.0;
  SvgElement svg("svg");
  svg.attr("id", "profile").attr("xmlns", "http://www.w3.org/2000/svg");
  svg.integer("data-from", stretch.from).integer("data-to", stretch.to);
  svg.number("width", Stretch::page_width, 0).number("height", height, 0);
  svg.attr("viewBox", "0 0 " + coordinate(Stretch::page_width, 0) + " " + coordinate(height, 0));
  // Ticks first: the page script keeps the earlier of two texts that meet.
  svg.add(kilometre_axis(stretch, km, bands_top - 4.0, AxisSide::above, 0.0));
  svg.add(kilometre_axis(stretch, km, top, AxisSide::below, top - bands_top));
  route_end_and_tail(svg, stretch, records, top);
  for (const SvgElement& b : bands) svg.add(b);
  SvgElement selection("rect");
  selection.attr("id", "selection").attr("y", "0").attr("width", "0").number("height", top);
  return svg.add(selection).markup();
}

}  // namespace tracciato
