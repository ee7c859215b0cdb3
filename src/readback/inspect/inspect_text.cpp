/*
 * Renders a compiled scenario as plain text for a person. inspect_text builds a TextReport, whose
 * constructor derives the ScenarioView, a Chainage from the slots, and FeatureWords over that
 * chainage. text() then appends each requested section to out_ through heading and line, and
 * returns the result. Positions are worded by FeatureWords, names and texts pass through
 * terminal_text, and profile runs are split where the route ends.
 */
#include "readback/inspect/inspect_text.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "model/chainage.h"
#include "model/feature_counts.h"
#include "model/feature_words.h"
#include "model/scenario_view.h"
#include "platform/clock_text.h"
#include "platform/code_page.h"
#include "platform/terminal_text.h"

namespace tracciato {
namespace {

class TextReport {
 public:
  TextReport(const CompiledScenario& s, const InspectRequest& r)
      : s_(s), r_(r), v_(view_of(s)), km_(s.slots), words_(km_) {}

  std::string text() {
    // An empty what shows every section through the plan, while cells and slots appear only when
    // named. A name that matches no section gives an empty string.
    const bool all = r_.what.empty();
    if (all || r_.what == "summary") summary();
    if (all || r_.what == "stations") stations();
    if (all || r_.what == "signals") signals();
    if (all || r_.what == "slowdowns") slowdowns();
    if (all || r_.what == "boards") boards();
    if (all || r_.what == "profiles") profiles();
    if (all || r_.what == "plan") plan();
    if (r_.what == "cells") cells();
    if (r_.what == "slots") slots();
    return out_;
  }

 private:
  std::string at(std::int64_t metres) const { return words_.at(metres); }
  std::string cell_at(std::int64_t cell) const { return words_.cell_at(cell); }
  void heading(const std::string& title) {
    // A blank line goes before every heading except the first, so sections stand apart without a
    // leading blank line.
    if (!out_.empty()) out_ += "\n";
    out_ += title + "\n";
  }
  // Names and signboard texts come from files anyone may share: their
  // control characters never reach the terminal.
  void line(const std::string& text) { out_ += "  " + terminal_text(text) + "\n"; }

  void summary() {
    const SlotRecord& header = s_.slots[slot::scenario_header];
    const SlotRecord& train = s_.slots[slot::train_header];
    // This is cell 1, or cell 0 when the track ends there; it supplies the track file's
    // competition code and mark.
    const TrackCell& first = *s_.cells.find(std::min<std::int64_t>(1, s_.cells.last()));
    heading("Summary");
    line("route length " + std::to_string(v_.route_length) + " m; cells 0 to " +
         std::to_string(v_.last_cell) + " (U = " + std::to_string(v_.last_cell) + ")");
    line("competition codes: " + std::to_string(header.time_s) + " (scenario file), " +
         std::to_string(first.value2) + " (track file); marks " + std::to_string(header.num_a) +
         " and " + std::to_string(first.value1));
    // Zero codes in the train header's position means repetition is off; otherwise its area gives
    // the start and end metres.
    line(train.position == 0
             ? std::string("cab-signal repetition: off")
             : "cab-signal repetition: " + std::to_string(train.position) + " codes from " +
                   at(train.area_start) + " to " + at(train.area_end));
    // The progressive slots are reported in the order tre, due, uno. A slot whose area and
    // position are all zero is reported as not in use; otherwise area_start is the start metre,
    // area_end the offset and position the flag.
    for (const int n : {slot::progressive_tre, slot::progressive_due, slot::progressive_uno}) {
      const SlotRecord& p = s_.slots[static_cast<std::size_t>(n)];
      const bool in_use = p.area_start != 0 || p.area_end != 0 || p.position != 0;
      line("progressive (slot " + std::to_string(n) + "): " +
           (in_use ? "from " + std::to_string(p.area_start) + " m, offset " +
                         std::to_string(p.area_end) + " m, flag " + std::to_string(p.position)
                   : std::string("not in use")));
    }
    line("scenery: " + std::to_string(header.area_start) + ", " + std::to_string(header.position) +
         ", " + std::to_string(header.area_end));
    const SlotRecord& q = s_.slots[slot::quantities];
    // Cars and braked mass come from the quantities slot; sand and the three clock values come
    // from the train header.
    line("train: " + std::to_string(q.position) + " cars, braked mass " +
         std::to_string(q.area_start) + " %, sand " + std::to_string(train.num_a) + ", clock " +
         std::to_string(train.num_c) + " " + std::to_string(train.num_d) + " " +
         std::to_string(train.num_e));
    line(counts_text(counts_of(v_)));
    // Each cell whose kind no decoded record lays gets a line of its own.
    for (const auto& [cell, kind] : v_.unknown_cells) {
      line("cell " + std::to_string(cell) + " holds kind " + std::to_string(kind) +
           ", which no record lays");
    }
  }

  void stations() {
    heading("Stations");
    for (const StationView& st : v_.stations) {
      // A station may have no stop cell; clock_text formats time_s.
      line("slot " + std::to_string(st.slot) + "  " + st.name + "  kind " +
           std::to_string(st.kind) + "  at " + at(st.position) + "  area " +
           std::to_string(st.area_start) + " to " + std::to_string(st.area_end) + " m  " +
           (st.stop_cell ? "stop cell " + std::to_string(*st.stop_cell) : "no stop cell") + "  " +
           clock_text(st.time_s));
    }
  }

  void signals() {
    heading("Signals");
    for (const SignalView& g : v_.signals) {
      // signal_side turns each side's raw fields into words, and spaced_cells lists the board
      // cells.
      line(cell_at(g.cell) + "  left " + signal_side(g.sx, g.s1, g.s2, g.s3) + "  right " +
           signal_side(g.dx, g.d1, g.d2, g.d3) + "  rapp " + std::to_string(g.rapp) + "  timer " +
           std::to_string(g.timer) + "  boards in cells" + spaced_cells(g.board_cells));
    }
  }

  void slowdowns() {
    heading("Slowdowns");
    for (const SlowdownView& w : v_.slowdowns) {
      // Unlike a page's hover text, the lists stand only when they hold cells.
      std::string text = words_.slowdown_stretch(w);
      if (!w.pre_warning_cells.empty()) {
        text += "; pre-warning cells" + spaced_cells(w.pre_warning_cells);
      }
      if (!w.abbattimento_cells.empty()) {
        text += "; abbattimento points in cells" + spaced_cells(w.abbattimento_cells);
      }
      line(text);
    }
  }

  void boards() {
    heading("Speed-indicator boards");
    for (const SpeedBoardView& b : v_.speed_boards) {
      line(cell_at(b.cell) + "  left " + board_side(b.left, b.left_stripes) + "  right " +
           board_side(b.right, b.right_stripes));
    }
    heading("Signboards");
    for (const SignboardView& b : v_.signboards) {
      line(cell_at(b.cell) + "  slot " + std::to_string(b.slot) + "  \"" + b.text + "\"");
    }
  }

  // Runs split where the route ends: past it lies the tail. The track's
  // last cells are never filled, and their zero bytes read back as
  // `unfilled`, a value no author wrote (a gradient of -100).
  void profile(const char* title, const std::vector<Run>& runs, const char* unit,
               std::optional<int> unfilled) {
    heading(title);
    const std::int64_t end = v_.route_length;
    for (const Run& run : runs) {
      const std::int64_t from = profile_metres(run.from_cell);
      const std::int64_t to = profile_metres(run.to_cell + 1);
      const std::string value = std::to_string(run.value) + unit;
      // Trace: with a route length of 5000 and an 80 km/h run from 4800 to 5200 metres, this
      // prints the run from the reading at 4800 to the reading at 5000, then a tail line from 5000
      // to 5200.
      if (from < end) line(value + "  from " + at(from) + " to " + at(std::min(to, end)));
      // A run that ends at or before the route's end has no tail.
      if (to <= end) continue;
      // A run counts as not filled only when it lies wholly past the end, reaches the track's last
      // cell and holds the unfilled value; a run with that value which starts inside the route
      // keeps its number.
      const bool never_filled =
          unfilled && run.value == *unfilled && from >= end && run.to_cell == v_.last_cell;
      line("tail: " + (never_filled ? "not filled" : value) + "  from " + at(std::max(from, end)) +
           " to " + at(to));
    }
  }

  void profiles() {
    // Montagna passes no unfilled value, so its tail always shows the value.
    profile("Speed limit", v_.speed_limit, " km/h", 0);
    profile("Gradient", v_.gradient, " per mille", -100);
    profile("Adhesion", v_.adhesion, "", 0);
    profile("Montagna", v_.montagna, "", std::nullopt);
  }

  void plan() {
    heading("Geometry");
    // Without a line file there is no geometry to describe.
    if (!v_.geometry) {
      line("no line file");
      return;
    }
    const GeometryView& g = *v_.geometry;
    line("plan rows 0 to " + std::to_string(g.last_row) + ", points up to metre " +
         std::to_string(g.reached));
    line("total turn " + decimal(g.total_turn_degrees, 2) + " degrees (left positive)");
    // A plan with no smallest radius is reported as a straight line.
    line(g.smallest_radius ? "smallest radius " + decimal(*g.smallest_radius, 0) + " m"
                           : std::string("a straight line"));
    line("end point " + decimal(g.end_x, 3) + ", " + decimal(g.end_y, 3));
  }

  void cells() {
    heading("Cells");
    // The same clipped range as the JSON cells: the first cell is at least 0 and the last at most
    // the track's last cell.
    const auto [from, to] = r_.cells_shown(s_.cells);
    for (std::int64_t i = from; i <= to; ++i) {
      const TrackCell& c = *s_.cells.find(i);
      line("cell " + std::to_string(i) + ": kind " + std::to_string(c.kind) + ", values " +
           std::to_string(c.value1) + " " + std::to_string(c.value2) + " " +
           std::to_string(c.value3) + " " + std::to_string(c.value4) + ", timer " +
           std::to_string(c.timer) + ", approach " + std::to_string(c.approach) + ", montagna " +
           std::to_string(c.montagna_type) + ", speed limit " + std::to_string(c.speed_limit) +
           ", gradient " + std::to_string(c.gradient) + ", adhesion " + std::to_string(c.adhesion));
    }
  }

  void slots() {
    heading("Slots");
    for (std::size_t n = 0; n < s_.slots.size(); ++n) {
      const SlotRecord& r = s_.slots[n];
      // All fields are raw. The name is decoded with from_code_page's default, where the JSON form
      // passes Unassigned::kept, and line then passes it through terminal_text.
      line("slot " + std::to_string(n) + ": kind " + std::to_string(r.kind) + ", area " +
           std::to_string(r.area_start) + " " + std::to_string(r.area_end) + ", position " +
           std::to_string(r.position) + ", flag_a " + std::to_string(r.flag_a) + ", name \"" +
           from_code_page(r.name) + "\", num " + std::to_string(r.num_a) + " " +
           std::to_string(r.num_b) + " " + std::to_string(r.num_c) + " " + std::to_string(r.num_d) +
           " " + std::to_string(r.num_e) + ", bytes " + std::to_string(r.byte_a) + " " +
           std::to_string(r.byte_b) + ", extend_end " + std::to_string(r.extend_end) + ", flag_b " +
           std::to_string(r.flag_b) + ", time " + std::to_string(r.time_s));
    }
  }

  const CompiledScenario& s_;
  const InspectRequest& r_;
  ScenarioView v_;
  Chainage km_;
  FeatureWords words_;
  std::string out_;
};

}  // namespace

std::string inspect_text(const CompiledScenario& scenario, const InspectRequest& request) {
  // The report is a temporary, so its references to the scenario and the request only need to hold
  // for this call.
  return TextReport(scenario, request).text();
}

}  // namespace tracciato
