/*
 * Draws the profile as one <svg>. Each band function builds a group from the same Stretch, holding
 * a metres frame for lines and stripes and a separate group of pixel-placed labels, and
 * profile_view stacks these groups downwards from bands_top, one `gap` apart. Band heights are
 * written twice, inside each band function and again where profile_view advances `top`, so the two
 * copies must change together. The kilometre axes, the route's end and the tail shade are laid
 * only once the last band's bottom is known. The selection rectangle goes last, so it paints over
 * everything.
 */
#include "render/profile_view.h"

#include <algorithm>
#include <cmath>

#include "render/curvature_band.h"
#include "render/kilometre_axis.h"
#include "render/lineside_band.h"
#include "render/profile_band.h"
#include "render/svg_writer.h"

namespace tracciato {
namespace {

// Pixels left empty below every band, the last one included, so the lower axis also sits one gap
// below the last band.
constexpr double gap = 8.0;
// From the top: the route end's label, the upper kilometre axis, the bands.
constexpr double route_end_top = 16.0;
constexpr double bands_top = 46.0;

// Elevation is integrated from the gradients from metre 0, so a stretch
// shows the same heights as the whole route.
SvgElement elevation_band(const ScenarioView& v, const Stretch& stretch,
                          const FeatureRecords& records, double top) {
  // Must equal the 150 that profile_view advances `top` by for this band, or the next band
  // overlaps it or leaves a gap; each band's height below is bound to profile_view in the same
  // way.
  constexpr double height = 150.0;
  // Elevation at each run's end, from 0 m at metre 0: a run of v ‰ over L metres rises v·L/1000,
  // so 6 over 500 m adds 3 m and −6 takes 3 m away. The lower_bound below needs these points in
  // rising metres, which holds only while the gradient runs come in route order.
  std::vector<std::pair<double, double>> points{{0.0, 0.0}};
  for (const Run& r : v.gradient) {
    const auto length =
        static_cast<double>(profile_metres(r.to_cell + 1) - profile_metres(r.from_cell));
    points.emplace_back(static_cast<double>(profile_metres(r.to_cell + 1)),
                        points.back().second + r.value * length / 1000.0);
  }
  // Linear interpolation between the points either side of `m`: before the first point it gives
  // that point's height, and past the last it gives the final height. A point exactly at `m` is
  // the one lower_bound finds, and its height comes out unchanged. `before` always lies strictly
  // left of `m`, so the division never meets equal metres.
  const auto height_at = [&points](double m) {
    auto after = std::lower_bound(points.begin(), points.end(), m,
                                  [](const auto& p, double metres) { return p.first < metres; });
    if (after == points.begin()) return after->second;
    if (after == points.end()) return points.back().second;
    const auto before = std::prev(after);
    return before->second +
           (after->second - before->second) * (m - before->first) / (after->first - before->first);
  };
  // The stretch's two edges at interpolated heights, with every run end strictly between them, so
  // a zoomed page draws the route's own line cut at the stretch.
  std::vector<std::pair<double, double>> shown;
  shown.emplace_back(stretch.from, height_at(static_cast<double>(stretch.from)));
  for (const auto& p : points) {
    if (p.first > static_cast<double>(stretch.from) && p.first < static_cast<double>(stretch.to)) {
      shown.push_back(p);
    }
  }
  shown.emplace_back(stretch.to, height_at(static_cast<double>(stretch.to)));
  // The scale comes from the shown heights only, widened by 2 m each way: a level stretch all at 0
  // m gets −2..2 rather than an empty range.
  double low = shown.front().second;
  double high = low;
  for (const auto& p : shown) {
    low = std::min(low, p.second);
    high = std::max(high, p.second);
  }
  low -= 2.0;
  high += 2.0;
  SvgElement g = band("elevation (m)", "elevation", top, height);
  // The band height less frame_top for the name and 4 pixels at the foot: 150 − 22 − 4 = 124
  // pixels for low..high.
  SvgElement frame = metres_frame(stretch, frame_top, height - frame_top - 4.0, low, high);
  std::string d;
  for (const auto& [m, e] : shown) d += (d.empty() ? "M" : " L") + point(m, e);
  frame.add(path("line", d));
  // The hover stripes come from the gradient runs, so hovering tells the slope in ‰, while the
  // line and the scale are in metres of height.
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
  // The range is stretched to take in 0 and 10, so the scale starts at 0 or below and a stretch
  // whose limits are all 0 still has height.
  const auto [low, high] = value_range(limits, 0.0, 10.0);
  SvgElement g = band("speed limit (km/h)", "speed", top, height);
  // The same high + 15 goes to run_hovers and value_scale, so the stripes and the scale agree with
  // this frame.
  SvgElement frame = metres_frame(stretch, frame_top, height - frame_top - 4.0, low, high + 15.0);
  frame.add(path("line", step_path(limits)));
  SvgElement labels("g");
  for (const SlowdownView& w : v.slowdowns) {
    if (!w.end_cell) continue;
    // The slowdown is cut to the stretch; one lying wholly outside gives a ≥ b and is skipped.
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

// Montagna structures above, the cab-signal repetition zone below.
SvgElement structures_band(const CompiledScenario& s, const ScenarioView& v, const Stretch& stretch,
                           const FeatureRecords& records, double top) {
  constexpr double height = 64.0;
  SvgElement g = band("structures, repetition", "structures", top, height);
  // Values 0 to 2 split the frame: a structure's rectangle spans y −2 to −1.1 and the repetition
  // zone y −0.9 to 0, with a thin gap between them.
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
  // This slot gives the repetition zone's start and end metres, and in `position` the number of
  // codes; 0 there means the zone is not drawn.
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
  // Seeded with 1e9 and −1e9 so the range comes from the values alone. An empty list would leave
  // the range reversed, but this band is drawn only when varies finds two values.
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
  // An empty stretch, or one with a single value, gives false, and the adhesion band is left out.
  const std::vector<Segment> segs = segments(runs, stretch);
  return std::any_of(segs.begin(), segs.end(),
                     [&](const Segment& s) { return s.value != segs.front().value; });
}

// The route's end as a line down the whole profile, and the tail past it,
// when drawn, shaded as what it is.
void route_end_and_tail(SvgElement& svg, const Stretch& stretch, const FeatureRecords& records,
                        double bottom) {
  // The shade is a frame of its own, from the route end's label down to `bottom` with values 0 to
  // 1, so a rectangle at y −1 with height 1 fills that frame top to bottom.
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
  // The group sits at the route end, so the line is drawn at x = 0, the end label 4 pixels to its
  // left and the tail label 4 pixels to its right.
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
  // Keeps the band and moves `top` past it and the gap. Without the adhesion band the tops are 46,
  // 204, 342, 440 and 512, and `top` ends at 734.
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
  // Zero width, so it shows nothing until it is given one, and tall enough to reach the lower
  // axis.
  SvgElement selection("rect");
  selection.attr("id", "selection").attr("y", "0").attr("width", "0").number("height", top);
  return svg.add(selection).markup();
}

}  // namespace tracciato
