#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/scenario_view.h"
#include "render/feature_records.h"
#include "render/stretch.h"
#include "render/svg_writer.h"

namespace tracciato {

// The parts every band of the profile is drawn with. Lines and stretches
// go into a frame whose user units are route metres across and values up
// (y = −value), so that zooming is a change of its viewBox; marks and
// labels stand outside it at a pixel position carrying `data-m`, which the
// page script moves when it zooms.

// A frame of `height` pixels at `top` within the band for values `low` to
// `high`.
SvgElement metres_frame(const Stretch& stretch, double top, double height, double low, double high);

// `element` placed at route metre `metres`: its children are drawn around
// x = 0.
SvgElement& at_metres(SvgElement& element, const Stretch& stretch, double metres);

// A text at `metres`, `y` pixels down the band.
SvgElement label(const Stretch& stretch, double metres, double y, std::string_view text,
                 std::string_view css);

// A band: its name on the left and its content, `top` pixels down the profile.
SvgElement band(std::string_view name, std::string_view css, double top, double height);

// A value as "M a b" path data in a metres frame (y = −value).
std::string point(double metres, double value);

// Where a band's frame starts, below its name.
inline constexpr double frame_top = 22.0;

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
std::vector<Segment> segments(const std::vector<Run>& runs, const Stretch& stretch);

// The least and greatest of `low`, `high` and the segments' values.
std::pair<double, double> value_range(const std::vector<Segment>& segs, double low, double high);

// The segments as steps, path data in a metres frame.
std::string step_path(const std::vector<Segment>& segs);

// A <path> of class `css` and path data `d`.
SvgElement path(std::string_view css, const std::string& d);

// A transparent stripe over each run, for its hover text, and, when
// `labelled`, the run's value written over it in `labels`.
void run_hovers(SvgElement& frame, SvgElement& labels, const std::vector<Segment>& segs,
                const Stretch& stretch, double low, double high, const std::string& unit,
                const FeatureRecords& records, bool labelled = true);

// The band's lowest and highest values, left of its frame.
void value_scale(SvgElement& g, double low, double high, double height, const std::string& unit);

}  // namespace tracciato
