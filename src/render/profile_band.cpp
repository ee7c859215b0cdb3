/*
 * Holds the helpers the bands share. metres_frame gives a nested SVG whose x is route metres and
 * whose y is the negated value, stretched over the plot without keeping its aspect. at_metres and
 * label place page-space elements by their metre. segments clips value runs to the stretch.
 * step_path, run_hovers and value_scale then draw those segments, their hover stripes and the
 * band's value range.
 */
#include "render/profile_band.h"

#include <algorithm>

namespace tracciato {

SvgElement metres_frame(const Stretch& stretch, double top, double height, double low,
                        double high) {
  SvgElement frame("svg");
  frame.attr("class", "metres").number("x", Stretch::plot_left).number("y", top);
  frame.number("width", Stretch::plot_width).number("height", height);
  // The viewBox starts at stretch.from and -high and spans the stretch's length and high minus
  // low, so a value v is drawn at y -v. For example, low 0 and high 1 show y from -1 to 0.
  frame.attr("viewBox", std::to_string(stretch.from) + " " + coordinate(-high, 2) + " " +
                            std::to_string(stretch.to - stretch.from) + " " +
                            coordinate(high - low, 2));
  frame.attr("preserveAspectRatio", "none");
  return frame;
}

SvgElement& at_metres(SvgElement& element, const Stretch& stretch, double metres) {
  // data-m keeps the metre for the page script, while the transform holds the x that the stretch
  // gives for that metre.
  return element.number("data-m", metres, 0)
      .attr("transform", "translate(" + coordinate(stretch.x(metres)) + ",0)");
}

SvgElement label(const Stretch& stretch, double metres, double y, std::string_view text,
                 std::string_view css) {
  SvgElement t("text");
  at_metres(t, stretch, metres).number("y", y).attr("class", css).text(text);
  return t;
}

SvgElement band(std::string_view name, std::string_view css, double top, double height) {
  SvgElement g("g");
  g.attr("class", "band " + std::string(css))
      .attr("transform", "translate(0," + coordinate(top) + ")");
  SvgElement frame("rect");
  frame.attr("class", "band-frame").number("x", Stretch::plot_left).attr("y", "0");
  frame.number("width", Stretch::plot_width).number("height", height);
  g.add(frame);
  SvgElement title("text");
  title.attr("class", "band-name").attr("x", "8").attr("y", "16").text(name);
  return g.add(title);
}

std::string point(double metres, double value) {
  return coordinate(metres, 0) + " " + coordinate(-value, 2);
}

std::vector<Segment> segments(const std::vector<Run>& runs, const Stretch& stretch) {
  std::vector<Segment> out;
  for (const Run& r : runs) {
    // A run covers its cells from from_cell through to_cell, so it ends where the cell after
    // to_cell starts. Runs that lie wholly outside the stretch are dropped.
    const std::int64_t a = std::max(profile_metres(r.from_cell), stretch.from);
    const std::int64_t b = std::min(profile_metres(r.to_cell + 1), stretch.to);
    if (a >= b) continue;
    out.push_back({static_cast<double>(a), static_cast<double>(b), static_cast<double>(r.value),
                   r.from_cell, r.to_cell});
  }
  return out;
}

// Widens the given low and high to take in every segment's value. With no segments, both come back
// unchanged.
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
    // The first segment opens with a move. Each later segment opens with a vertical step at the
    // previous segment's end. A gap between segments is not broken: the next horizontal line runs
    // across it.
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

void run_hovers(SvgElement& frame, SvgElement& labels, const std::vector<Segment>& segs,
                const Stretch& stretch, double low, double high, const std::string& unit,
                const FeatureRecords& records, bool labelled) {
  for (const Segment& s : segs) {
    const std::string value = coordinate(s.value, 3) + unit;
    SvgElement stripe("rect");
    // Each stripe fills the frame's whole value range across its run. This gives a hover target
    // whose title names the run's value, its extent and its cells.
    stripe.attr("class", "hover").number("x", s.from, 0).number("y", -high, 2);
    stripe.number("width", s.to - s.from, 0).number("height", high - low, 2);
    stripe.title(value + " from " + records.at(static_cast<std::int64_t>(s.from)) + " to " +
                 records.at(static_cast<std::int64_t>(s.to)) + ", cells " +
                 std::to_string(s.from_cell) + " to " + std::to_string(s.to_cell));
    frame.add(stripe);
    if (!labelled) continue;
    // Every run gets its label: the page script shows those that clear
    // the others at each zoom.
    labels.add(label(stretch, (s.from + s.to) / 2.0, 15.0, value, "run-value"));
  }
}

void value_scale(SvgElement& g, double low, double high, double height, const std::string& unit) {
  // Writes high 8 px below frame_top and low 4 px above the band's bottom, each with one decimal
  // and the unit, to the left of the plot.
  for (const auto& [value, y] : {std::pair{high, frame_top + 8.0}, std::pair{low, height - 4.0}}) {
    SvgElement t("text");
    t.attr("class", "scale").number("x", Stretch::plot_left - 4.0).number("y", y);
    g.add(t.text(coordinate(value, 1) + unit));
  }
}

}  // namespace tracciato
