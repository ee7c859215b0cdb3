/*
 * Writes a compiled scenario as one JSON object for programs to read. inspect_json hands a
 * JsonReport to json_output; the report builds a ScenarioView and a Chainage once, when it is
 * constructed. write() then emits one key or group of keys per requested view, in a fixed order,
 * and each section method writes straight into the shared JsonWriter. Positions appear as route
 * metres beside their kilometre reading. Doubles go through write_double, so non-finite values
 * stay valid JSON and plan doubles read back apart from integers.
 */
#include "readback/inspect/inspect_json.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "model/chainage.h"
#include "model/feature_counts.h"
#include "model/scenario_view.h"
#include "platform/code_page.h"
#include "platform/json_writer.h"

namespace tracciato {
namespace {

// The shortest text that reads back as the same double; "nan", "inf" or
// "-inf" as a string, which JSON has no number for.
void write_double(JsonWriter& json, double v, bool marked_as_double = false) {
  if (!std::isfinite(v)) {
    json.string(std::isnan(v) ? "nan" : v > 0 ? "inf" : "-inf");
    return;
  }
  std::array<char, 32> text{};
  // Without a format, std::to_chars gives the shortest text that parses back to v; the buffer is
  // larger than any such text, and ptr marks where the written text ends.
  const char* end = std::to_chars(text.data(), text.data() + text.size(), v).ptr;
  std::string shown(text.data(), static_cast<std::size_t>(end - text.data()));
  // With a point or an exponent a double reads back apart from an integer.
  if (marked_as_double && shown.find_first_of(".e") == std::string::npos) shown += ".0";
  // Written unquoted, so it stands as a JSON number: 3.0 gives "3", or "3.0" with
  // marked_as_double, while 1e+20 already holds an "e" and is kept as it is.
  json.literal(shown);
}

// Narrows a size_t index to the int64 that the members lists take, as for the slot number.
std::int64_t count(std::size_t n) {
  return static_cast<std::int64_t>(n);
}

// An empty vector still gives the key with an empty array, so the key is always present.
void write_list(JsonWriter& json, std::string_view name, const std::vector<std::int64_t>& values) {
  json.key(name);
  json.begin_array();
  for (const std::int64_t v : values) json.integer(v);
  json.end_array();
}

// The value, or null when there is none.
template <typename T, typename F>
void write_or_null(JsonWriter& json, const std::optional<T>& value, F write) {
  // The caller has already written the key, so a missing value must still give a JSON null to keep
  // the object well formed.
  if (value) {
    write(*value);
  } else {
    json.null();
  }
}

// Items as a JSON array, one per line.
template <typename T, typename F>
void write_items(JsonWriter& json, const std::vector<T>& items, F item) {
  // The caller writes the key first; an empty vector gives an empty array.
  json.begin_array(JsonLayout::one_per_line);
  for (const T& t : items) item(t);
  json.end_array();
}

class JsonReport {
 public:
  // The report keeps references to the scenario, the request and the writer, so it must not
  // outlive them. The view and the chainage are built once here and reused by every section.
  JsonReport(const CompiledScenario& s, const InspectRequest& r, JsonWriter& json)
      : s_(s), r_(r), v_(view_of(s)), km_(s.slots), j_(json) {}

  void write() {
    // An empty what selects every view, cells and slots included, unlike the text form. A name
    // that matches no view leaves the object empty, {}.
    const bool all = r_.what.empty();
    j_.begin_object(JsonLayout::one_per_line);
    if (all || r_.what == "summary") summary();
    if (all || r_.what == "stations") {
      j_.key("stations");
      write_items(j_, v_.stations, [this](const StationView& st) { station(st); });
    }
    if (all || r_.what == "signals") {
      j_.key("signals");
      write_items(j_, v_.signals, [this](const SignalView& g) { signal(g); });
    }
    if (all || r_.what == "slowdowns") {
      j_.key("slowdowns");
      write_items(j_, v_.slowdowns, [this](const SlowdownView& w) { slowdown(w); });
    }
    // The boards view writes two keys, speed_boards and then signboards.
    if (all || r_.what == "boards") {
      j_.key("speed_boards");
      write_items(j_, v_.speed_boards, [this](const SpeedBoardView& b) { speed_board(b); });
      j_.key("signboards");
      write_items(j_, v_.signboards, [this](const SignboardView& b) { signboard(b); });
    }
    if (all || r_.what == "profiles") profiles();
    // The plan view writes two separate keys: geometry here, and the raw plan after cells and
    // slots, so the full output ends with the plan.
    if (all || r_.what == "plan") {
      j_.key("geometry");
      // With no line file, geometry is written as null.
      write_or_null(j_, v_.geometry, [this](const GeometryView& g) { geometry(g); });
    }
    if (all || r_.what == "cells") cells();
    if (all || r_.what == "slots") slots();
    if (all || r_.what == "plan") {
      j_.key("plan");
      // null when the scenario holds no plan.
      write_or_null(j_, s_.plan, [this](const TrackPlan& p) { plan(p); });
    }
    j_.end_object();
  }

 private:
  // A route position with its kilometre reading.
  void place(std::string_view name, std::int64_t metres, std::string_view km = "km") {
    // place("start", m) writes "start" with the metres and "km" with the reading at them. slowdown
    // passes "end_km" for its second place so the "km" key is not repeated.
    j_.member(name, metres);
    j_.member(km, km_.at(metres));
  }
  // The object of a feature that stands at a cell, opened with its place.
  void begin_feature(std::int64_t cell) {
    // Leaves the object open: the caller adds its own fields and then closes it with end_object.
    j_.begin_object();
    j_.member("cell", cell);
    place("position", point_metres(cell));
  }

  void summary() {
    const FeatureCounts counts = counts_of(v_);
    const SlotRecord& header = s_.slots[slot::scenario_header];
    const SlotRecord& train = s_.slots[slot::train_header];
    // This is cell 1, or cell 0 when the track ends there; find is dereferenced directly, so it is
    // taken to succeed for that cell.
    const TrackCell& first = *s_.cells.find(std::min<std::int64_t>(1, s_.cells.last()));
    j_.key("summary");
    j_.begin_object();
    // The competition code and the mark each appear twice, once from the scenario file's header
    // slot and once from that first track cell, so a program can compare the two.
    j_.members({{"route_length", v_.route_length},
                {"last_cell", v_.last_cell},
                {"competition_code_scenario", header.time_s},
                {"competition_code_track", first.value2},
                {"mark_scenario", header.num_a},
                {"mark_track", first.value1}});
    j_.key("repetition");
    j_.begin_object();
    // The train header's position holds the number of codes, and its area holds the start and end
    // metres; the text form reports 0 codes as repetition off.
    j_.members({{"codes", train.position}, {"start", train.area_start}, {"end", train.area_end}});
    j_.end_object();
    j_.members({{"stations", counts.stations},
                {"signals", counts.signals},
                {"slowdowns", counts.slowdowns},
                {"speed_boards", counts.speed_boards},
                {"signboards", counts.signboards},
                {"abbattimento_points", counts.abbattimento_points}});
    j_.end_object();
  }

  void station(const StationView& st) {
    j_.begin_object();
    j_.member("slot", st.slot);
    j_.member("name", st.name);
    j_.member("kind", st.kind);
    place("position", st.position);
    j_.members({{"area_start", st.area_start}, {"area_end", st.area_end}});
    j_.member("stop_cell", st.stop_cell);
    j_.member("time_s", st.time_s);
    j_.end_object();
  }

  void signal(const SignalView& g) {
    begin_feature(g.cell);
    // The raw fields of each side, left then right, as the record holds them; the text form turns
    // them into words with signal_side.
    j_.members({{"sx", g.sx}, {"s1", g.s1}, {"s2", g.s2}, {"s3", g.s3}, {"rapp", g.rapp}});
    j_.members({{"dx", g.dx}, {"d1", g.d1}, {"d2", g.d2}, {"d3", g.d3}, {"timer", g.timer}});
    write_list(j_, "board_cells", g.board_cells);
    j_.end_object();
  }

  void slowdown(const SlowdownView& w) {
    j_.begin_object();
    j_.member("speed", w.speed);
    j_.member("start_cell", w.start_cell);
    place("start", point_metres(w.start_cell));
    j_.member("end_cell", w.end_cell);
    // With no end cell, end and end_km are still written as null, so every slowdown object has the
    // same keys.
    if (w.end_cell) {
      place("end", point_metres(*w.end_cell), "end_km");
    } else {
      j_.member("end", std::optional<std::int64_t>{});
      j_.key("end_km");
      j_.null();
    }
    j_.member("warning_cell", w.warning_cell);
    write_list(j_, "pre_warning_cells", w.pre_warning_cells);
    write_list(j_, "abbattimento_cells", w.abbattimento_cells);
    j_.end_object();
  }

  // The three speeds of one side, written as an array in their stored order.
  void speeds(std::string_view name, const std::array<int, 3>& s) {
    j_.key(name);
    j_.begin_array();
    for (const int speed : s) j_.integer(speed);
    j_.end_array();
  }

  void speed_board(const SpeedBoardView& b) {
    begin_feature(b.cell);
    speeds("left", b.left);
    j_.member("left_stripes", b.left_stripes);
    speeds("right", b.right);
    j_.member("right_stripes", b.right_stripes);
    j_.end_object();
  }

  void signboard(const SignboardView& b) {
    begin_feature(b.cell);
    j_.member("slot", b.slot);
    j_.member("text", b.text);
    j_.end_object();
  }

  void runs(std::string_view name, const std::vector<Run>& runs) {
    j_.key(name);
    j_.begin_array();
    for (const Run& r : runs) {
      j_.begin_object();
      // "from" is the start of the run's first cell and "to" is profile_metres of the cell after
      // its last. Adjacent runs therefore share a boundary: cells 3 to 5 end where cell 6 begins.
      j_.members({{"value", r.value},
                  {"from", profile_metres(r.from_cell)},
                  {"to", profile_metres(r.to_cell + 1)}});
      j_.end_object();
    }
    j_.end_array();
  }

  void profiles() {
    j_.key("profiles");
    j_.begin_object();
    runs("speed_limit_kmh", v_.speed_limit);
    runs("gradient_per_mille", v_.gradient);
    runs("adhesion", v_.adhesion);
    runs("montagna", v_.montagna);
    j_.end_object();
  }

  void geometry(const GeometryView& g) {
    j_.begin_object();
    j_.members({{"last_row", g.last_row}, {"reached", g.reached}});
    j_.key("total_turn_degrees");
    // Not marked as a double, so a whole number of degrees such as 90.0 comes out as 90.
    write_double(j_, g.total_turn_degrees);
    j_.key("smallest_radius");
    // null when there is no radius, as for a straight line.
    write_or_null(j_, g.smallest_radius, [this](double r) { write_double(j_, r); });
    j_.key("end");
    // The end point as a two-number array, x then y.
    j_.begin_array();
    write_double(j_, g.end_x);
    write_double(j_, g.end_y);
    j_.end_array();
    j_.end_object();
  }

  void cells() {
    // The same clipped range as the text form. With no --cells it runs from cell 0 to the last
    // cell; --cells -5:9999 on a track whose last cell is 400 gives 0 to 400; a first cell above
    // the last shows none.
    const auto [from, to] = r_.cells_shown(s_.cells);
    j_.key("cells");
    j_.begin_array(JsonLayout::one_per_line);
    for (std::int64_t i = from; i <= to; ++i) {
      // The result of find is dereferenced without a check, so each cell from 0 to the last is
      // taken to be found.
      const TrackCell& c = *s_.cells.find(i);
      j_.begin_object();
      j_.members({{"cell", i}, {"kind", c.kind}});
      j_.members({{"value1", c.value1}, {"value2", c.value2}, {"value3", c.value3}});
      j_.members({{"value4", c.value4}, {"timer", c.timer}, {"approach", c.approach}});
      j_.members({{"montagna_type", c.montagna_type}, {"speed_limit", c.speed_limit}});
      j_.members({{"gradient", c.gradient}, {"adhesion", c.adhesion}});
      j_.end_object();
    }
    j_.end_array();
  }

  void slots() {
    j_.key("slots");
    j_.begin_array(JsonLayout::one_per_line);
    // Every slot is written, with its index as its number and all of its fields raw.
    for (std::size_t i = 0; i < s_.slots.size(); ++i) {
      const SlotRecord& r = s_.slots[i];
      j_.begin_object();
      j_.members({{"slot", count(i)}, {"kind", r.kind}, {"area_start", r.area_start}});
      j_.members({{"area_end", r.area_end}, {"position", r.position}, {"flag_a", r.flag_a}});
      // The name is decoded with Unassigned::kept, where the text form uses from_code_page's
      // default.
      j_.member("name", from_code_page(r.name, Unassigned::kept));
      j_.members({{"num_a", r.num_a}, {"num_b", r.num_b}, {"num_c", r.num_c}});
      j_.members({{"num_d", r.num_d}, {"num_e", r.num_e}, {"byte_a", r.byte_a}});
      j_.members({{"byte_b", r.byte_b}, {"extend_end", r.extend_end}, {"flag_b", r.flag_b}});
      j_.member("time_s", r.time_s);
      j_.end_object();
    }
    j_.end_array();
  }

  // Each element: null when empty, an integer for an i16, a number with a
  // point or an exponent for a double, so the two read back apart.
  void plan(const TrackPlan& p) {
    // An outer array holds the two columns, each an array of rows 0 to last_row; a plan with
    // last_row 2 gives [[a,b,c],[d,e,f]].
    j_.begin_array(JsonLayout::one_per_line);
    for (int column = 0; column < 2; ++column) {
      j_.begin_array();
      for (std::int64_t row = 0; row <= p.last_row(); ++row) {
        const PlanValue value = p.at(row, column);
        if (const auto* i = std::get_if<std::int16_t>(&value)) {
          j_.integer(*i);
        } else if (const auto* d = std::get_if<double>(&value)) {
          // Marked as a double, so 2.0 comes out as "2.0" and not as "2", which would read back
          // like an i16.
          write_double(j_, *d, true);
        } else {
          j_.null();
        }
      }
      j_.end_array();
    }
    j_.end_array();
  }

  const CompiledScenario& s_;
  const InspectRequest& r_;
  ScenarioView v_;
  Chainage km_;
  JsonWriter& j_;
};

}  // namespace

std::string inspect_json(const CompiledScenario& scenario, const InspectRequest& request) {
  // The report lives only inside json_output's callback, so the references it holds stay valid for
  // its whole life.
  return json_output([&](JsonWriter& json) { JsonReport(scenario, request, json).write(); });
}

}  // namespace tracciato
