/*
 * Draws the route from above as an SVG. PlanFrame is sized from the stretch's points only.
 * PlanDrawing reads the full point list, indexed by route metre, and draws in this order: the path
 * and tail, the scale bar and north arrow, stations, the route end, then kilometre ticks. All
 * these texts share one LabelBoxes, so the call order in plan_view decides which text wins where
 * two would meet. A text that collides is left out, while its mark is kept.
 */
#include "render/plan_view.h"

#include <algorithm>
#include <cmath>

#include "render/label_rows.h"
#include "render/plan_geometry.h"
#include "render/svg_writer.h"

namespace tracciato {
namespace {

constexpr double margin = 40.0;
// A tall route gets a tall plan, but never one that takes a whole screen.
constexpr double most_height = 600.0;
// Room right of the drawing for the north arrow.
constexpr double side = 60.0;

// Plan metres onto the picture: north up, the same scale both ways, the
// drawing centred across the page.
struct PlanFrame {
  double min_x = 0.0;
  double max_y = 0.0;
  double scale = 1.0;  // pixels per metre
  double left = 0.0;   // the drawing's edges, in pixels
  double right = 0.0;
  double width = 0.0;
  double height = 0.0;

  // The constructor reads points.front(), and plan_view always passes at least two points. Spans
  // under 1 m are raised to 1, so a route running straight north or straight east does not divide
  // by zero.
  PlanFrame(const std::vector<PlanePoint>& points, double page_width) : width(page_width) {
    double max_x = points.front().x;
    double min_y = points.front().y;
    min_x = max_x;
    max_y = min_y;
    for (const PlanePoint& p : points) {
      min_x = std::min(min_x, p.x);
      max_x = std::max(max_x, p.x);
      min_y = std::min(min_y, p.y);
      max_y = std::max(max_y, p.y);
    }
    const double span_x = std::max(max_x - min_x, 1.0);
    const double span_y = std::max(max_y - min_y, 1.0);
    const double most_width = page_width - 2.0 * margin - 2.0 * side;
    // The tighter of the two fits sets the one scale both axes share. For example, a page width of
    // 1000 leaves 800 px across. A route 4000 m wide and 600 m tall then gets min(0.2, 1.0) = 0.2
    // px per metre and is drawn 800 by 120 px, in a frame 200 px tall.
    scale = std::min(most_width / span_x, most_height / span_y);
    // Centres the drawing on the whole page width. When the width is the limiting axis, left comes
    // to margin plus side, as with 100 in the example above.
    left = (page_width - span_x * scale) / 2.0;
    right = left + span_x * scale;
    height = span_y * scale + 2.0 * margin;
  }
  double px(const PlanePoint& p) const { return left + (p.x - min_x) * scale; }
  // Flips y, since SVG y grows downward while plan y grows northward.
  double py(const PlanePoint& p) const { return margin + (max_y - p.y) * scale; }
};

std::string path_data(const std::vector<PlanePoint>& points, const PlanFrame& f) {
  std::string d;
  d.reserve(points.size() * 14);
  for (const PlanePoint& p : points) {
    d += d.empty() ? "M" : " ";
    d += coordinate(f.px(p)) + " " + coordinate(f.py(p));
  }
  return d;
}

SvgElement text_at(double x, double y, std::string_view text, std::string_view css) {
  SvgElement t("text");
  t.number("x", x).number("y", y).attr("class", css).text(text);
  return t;
}

// The plan's drawing: every text goes through one set of boxes, taken in
// order of importance (the north arrow and scale, stations, the route's
// end, kilometres), so that none lands on another.
class PlanDrawing {
 public:
  PlanDrawing(const std::vector<PlanePoint>& points, const Stretch& stretch, const PlanFrame& f)
      : points_(points), stretch_(stretch), f_(f) {}

  void path(SvgElement& svg, std::int64_t last) {
    // Splits the drawn range at the route's end: the route is stroked up to that metre and the
    // tail from there to last. Each part is drawn only when it spans at least one metre. tail_from
    // also covers a route end that falls before the stretch.
    const std::int64_t route_last = std::min(last, stretch_.route_end);
    if (route_last > stretch_.from) svg.add(stroke("plan-path", stretch_.from, route_last));
    if (last > route_last) {
      const std::int64_t tail_from = std::max(stretch_.from, route_last);
      SvgElement tail = stroke("plan-tail", tail_from, last);
      svg.add(tail.title("Tail: the track past the end of the route, " +
                         std::to_string(last - tail_from) + " m drawn"));
      const PlanePoint& p = at((tail_from + last) / 2);
      // Placed first, the tail label takes its box before any other text, 8 px right of and 4 px
      // below the tail's middle metre.
      place(svg, f_.px(p) + 8.0, f_.py(p) + 4.0, "tail", "tail-label");
    }
  }

  void scale_bar_and_north(SvgElement& svg) {
    // Aims for a bar of about 100 px by rounding 100 / scale metres up to 1, 2 or 5 times a power
    // of ten. At 0.2 px per metre that gives 500 m, drawn 100 px long.
    const double metres = scale_bar_metres(100.0 / f_.scale);
    const double length = metres * f_.scale;
    const double y = f_.height - 12.0;
    SvgElement bar("g");
    bar.attr("class", "scale-bar");
    SvgElement line("path");
    line.attr("d", "M" + coordinate(f_.left) + " " + coordinate(y - 5.0) + " V" + coordinate(y) +
                       " H" + coordinate(f_.left + length) + " V" + coordinate(y - 5.0));
    bar.add(line);
    const std::string label =
        metres >= 1000.0 ? coordinate(metres / 1000.0, 0) + " km" : coordinate(metres, 0) + " m";
    place(bar, f_.left + length + 6.0, y, label, "km");
    svg.add(bar);
    SvgElement north("g");
    north.attr("class", "north");
    SvgElement arrow("path");
    // The arrow sits 30 px right of the drawing, but is held back to 16 px from the page's edge
    // when there is less room than that.
    const double x = std::min(f_.right + 30.0, f_.width - 16.0);
    arrow.attr("d", "M" + coordinate(x) + " 10 l-6 18 h12 z");
    north.add(arrow);
    place(north, x - 4.0, 42.0, "N", "name");
    svg.add(north);
  }

  void stations(SvgElement& svg, const ScenarioView& view, const FeatureRecords& records) {
    for (const StationView& s : view.stations) {
      // Also skips a station whose position has no plan point, because at indexes the points by
      // metre.
      if (!stretch_.holds(s.position) || s.position >= std::ssize(points_)) continue;
      const PlanePoint& p = at(s.position);
      const double x = f_.px(p);
      const double y = f_.py(p);
      SvgElement mark("g");
      mark.attr("class", "plan-station").attr("tabindex", "0").title(records.station(s));
      SvgElement dot("circle");
      dot.number("cx", x).number("cy", y).attr("r", "4");
      mark.add(dot);
      const double w = label_width(s.name, 12.0);
      // Right, left, above, below: the first place no label took before.
      for (const auto& [lx, ly] :
           {std::pair{x + 7.0, y + 4.0}, std::pair{x - 7.0 - w, y + 4.0},
            std::pair{x - w / 2.0, y - 8.0}, std::pair{x - w / 2.0, y + 17.0}}) {
        // A station whose four spots are all taken keeps its dot and its title but shows no name.
        if (place(mark, lx, ly, s.name, "name")) break;
      }
      svg.add(mark);
    }
  }

  void route_end(SvgElement& svg, const FeatureRecords& records) {
    const std::int64_t m = stretch_.route_end;
    // normal reads the points one metre either side, so the end must be at metre 1 or later and
    // must have a point after it.
    if (!stretch_.holds(m) || m < 1 || m + 1 >= std::ssize(points_)) return;
    const auto [nx, ny] = normal(m, 9.0);
    const double x = f_.px(at(m));
    const double y = f_.py(at(m));
    SvgElement end("g");
    end.attr("class", "route-end").title("End of the route, " + records.at(m));
    SvgElement stroke("line");
    stroke.number("x1", x - nx).number("y1", y - ny).number("x2", x + nx).number("y2", y + ny);
    end.add(stroke);
    // The label stands 1.4 times the stroke's half length out along the normal, just past the end
    // of the stroke.
    place(end, x + nx * 1.4 + 4.0, y + ny * 1.4 + 4.0, "end of route", "end-label");
    svg.add(end);
  }

  // Every whole kilometre of the line's own reading: a short stroke across
  // the path, labelled at a step that keeps about twenty labels.
  void kilometre_ticks(SvgElement& svg, const Chainage& km) {
    // Stops two points before the end so that normal can read the point after m.
    const std::int64_t last = std::min<std::int64_t>(stretch_.to, std::ssize(points_) - 2);
    const std::int64_t kilometres = (last - stretch_.from) / 1000;
    std::int64_t step = 1;
    // Takes the first step that leaves at most 20 labelled kilometres. For 73 km this gives 73,
    // then 36, then 14 at step 5. The count uses route metres, not readings. The step stays 100
    // when no step fits.
    for (const std::int64_t s : {1, 2, 5, 10, 20, 50, 100}) {
      step = s;
      if (kilometres / s <= 20) break;
    }
    // Starts at metre 1 or later so that normal has a point before m. Every metre whose reading is
    // a whole kilometre gets a tick stroke, whether or not it is labelled.
    for (std::int64_t m = std::max<std::int64_t>(stretch_.from, 1); m <= last; ++m) {
      const std::int64_t reading = km.reading(m);
      if (reading % 1000 != 0) continue;
      const auto [nx, ny] = normal(m, 5.0);
      const double x = f_.px(at(m));
      const double y = f_.py(at(m));
      SvgElement tick("g");
      tick.attr("class", "km-tick").title("km " + km.at(m) + ", route " + std::to_string(m) + " m");
      SvgElement stroke("line");
      stroke.number("x1", x - nx).number("y1", y - ny).number("x2", x + nx).number("y2", y + ny);
      tick.add(stroke);
      // Only readings whose kilometre is a multiple of step get a label, such as 5, 10 and 15 at
      // step 5. The label is centred on a point two normal lengths out from the path.
      if ((reading / 1000) % step == 0) {
        const std::string label = std::to_string(reading / 1000);
        place(tick, x + nx * 2.0 - label_width(label, 10.0) / 2.0, y + ny * 2.0 + 3.0, label, "km");
      }
      svg.add(tick);
    }
  }

 private:
  const PlanePoint& at(std::int64_t metres) const {
    return points_[static_cast<std::size_t>(metres)];
  }

  SvgElement stroke(std::string_view css, std::int64_t from, std::int64_t to) const {
    // Copies the points from `from` through `to` inclusive and simplifies them with a tolerance of
    // 0.5 before writing d.
    const std::vector<PlanePoint> rows(points_.begin() + from, points_.begin() + to + 1);
    SvgElement p("path");
    p.attr("class", css).attr("d", path_data(simplify_polyline(rows, 0.5), f_));
    return p;
  }

  // Across the path at route metre m, `length` pixels long.
  std::pair<double, double> normal(std::int64_t m, double length) const {
    const double dx = f_.px(at(m + 1)) - f_.px(at(m - 1));
    const double dy = f_.py(at(m + 1)) - f_.py(at(m - 1));
    const double norm = std::max(std::hypot(dx, dy), 1e-9);
    // Turns the chord from m-1 to m+1 by a quarter turn and scales it to length. The 1e-9 floor
    // keeps two equal points from causing a division by zero.
    return {-dy / norm * length, dx / norm * length};
  }

  // A text whose left end stands at x, its baseline at y, when it clears
  // every text placed before it.
  bool place(SvgElement& into, double x, double y, std::string_view text, std::string_view css) {
    // km labels use 10 px type and all other labels 12 px. Each box starts one size above the
    // baseline and is 1.3 sizes tall, so it reaches 0.3 sizes below the baseline.
    const double size = css == "km" ? 10.0 : 12.0;
    if (!labels_.place(x, y - size, label_width(text, size), size * 1.3)) return false;
    into.add(text_at(x, y, text, css));
    return true;
  }

  const std::vector<PlanePoint>& points_;
  const Stretch& stretch_;
  const PlanFrame& f_;
  LabelBoxes labels_;
};

}  // namespace

double scale_bar_metres(double metres) {
  // Starts from the power of ten at or below metres, treating metres under 1 as 1. It tries 1, 2
  // and 5 times that power, then moves to the next power. For example, 340 gives power 100, and
  // 100 and 200 fall short, so 500 is returned.
  double power = std::pow(10.0, std::floor(std::log10(std::max(metres, 1.0))));
  for (;;) {
    for (const double m : {1.0, 2.0, 5.0}) {
      if (m * power >= metres) return m * power;
    }
    power *= 10.0;
  }
}

std::string plan_view(const std::vector<PlanePoint>& points, const ScenarioView& view,
                      const Stretch& stretch, const Chainage& km, const FeatureRecords& records) {
  // last is the stretch's end or the plan's last point, whichever is smaller. With fewer than two
  // points in the stretch there is no path to draw.
  const std::int64_t last = std::min<std::int64_t>(stretch.to, std::ssize(points) - 1);
  if (last - stretch.from < 1) {
    return "<p class=\"note\">The line file holds no point of this stretch.</p>";
  }
  // Only the stretch's own points size the frame, so the drawing is fitted to the stretch rather
  // than to the whole route.
  const std::vector<PlanePoint> shown(points.begin() + stretch.from, points.begin() + last + 1);
  const PlanFrame f(shown, Stretch::page_width);
  SvgElement svg("svg");
  svg.attr("id", "plan").attr("xmlns", "http://www.w3.org/2000/svg");
  svg.number("width", f.width, 0).number("height", f.height, 0);
  svg.attr("viewBox", "0 0 " + coordinate(f.width, 0) + " " + coordinate(f.height, 0));
  // The drawing still gets all the points, because it indexes them by route metre.
  PlanDrawing drawing(points, stretch, f);
  drawing.path(svg, last);
  drawing.scale_bar_and_north(svg);
  drawing.stations(svg, view, records);
  drawing.route_end(svg, records);
  drawing.kilometre_ticks(svg, km);
  return svg.markup();
}

}  // namespace tracciato
