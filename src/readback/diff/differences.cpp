// The comparison in order; the route, the stretch features and profiles, the
// geometry and the raw fields that no message tells; and the two reports.

#include "readback/diff/differences.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <string_view>
#include <utility>

#include "platform/json_writer.h"
#include "platform/terminal_text.h"
#include "readback/diff/comparison.h"
#include "readback/diff/words.h"

namespace tracciato {
namespace diff {

// A stretch profile, compared cell by cell.
struct Profile {
  // The label the difference carries.
  std::string_view what;
  // The text that opens each message.
  std::string_view words;
  // The cell field claimed in both ledgers for each differing cell.
  std::size_t field;
  // Turns the raw field into the value the message shows.
  int (*value)(const TrackCell&);
  std::string_view unit;
};

namespace {

// The speed limit field is shown times 5, so 12 reads 60 km/h. The gradient is offset by 100, so
// 103 reads 3 ‰ and 97 reads -3 ‰.
constexpr std::array<Profile, 4> profiles = {{
    {"speed limit", "speed limit", cf::speed_limit,
     [](const TrackCell& c) { return c.speed_limit * 5; }, " km/h"},
    {"gradient", "gradient", cf::gradient, [](const TrackCell& c) { return c.gradient - 100; },
     " ‰"},
    {"adhesion", "adhesion", cf::adhesion, [](const TrackCell& c) { return int{c.adhesion}; }, ""},
    {"montagna", "montagna type", cf::montagna_type,
     [](const TrackCell& c) { return int{c.montagna_type}; }, ""},
}};

std::string profile_value(const Profile& p, int v) {
  // Only a montagna type of 0 is shown as none; a 0 in the other profiles stays a number.
  if (p.field == cf::montagna_type && v == 0) return "none";
  return std::to_string(v);
}

bool same_element(const PlanValue& x, const PlanValue& y) {
  // Values of different alternatives never match, whatever they hold.
  if (x.index() != y.index()) return false;
  // Bit for bit, as the file holds them: NaN is itself, 0 is not -0.
  if (const double* d = std::get_if<double>(&x)) {
    return std::bit_cast<std::uint64_t>(*d) == std::bit_cast<std::uint64_t>(std::get<double>(y));
  }
  return x == y;
}

bool same_row(const TrackPlan& a, const TrackPlan& b, std::int64_t row) {
  // A row present in only one plan counts as differing, so a longer plan differs at its first
  // extra row.
  if (!a.contains(row) || !b.contains(row)) return false;
  return same_element(a.at(row, 0), b.at(row, 0)) && same_element(a.at(row, 1), b.at(row, 1));
}

}  // namespace

// The order matters: the point and stretch families claim fields in the ledgers first, so cells()
// and slots() at the end report only what no earlier message has told.
std::vector<Difference> Comparison::run() {
  route();
  stations();
  signals();
  slowdowns();
  speed_boards();
  signboards();
  abbattimento();
  for (const Profile& p : profiles) profile(p);
  fillers();
  geometry();
  cells();
  slots();
  return std::move(out_);
}

void Comparison::route() {
  // The route length is the quantities slot's area_end. When it changes, both sides claim that
  // field, so slots() does not report it again.
  const std::int32_t from = a_.slot(slot::quantities).area_end;
  const std::int32_t to = b_.slot(slot::quantities).area_end;
  if (from != to) {
    say("route", std::nullopt, "route length " + change(std::to_string(from), metres(to)));
    a_.ledger.claim_slot(slot::quantities, sf::area_end, true);
    b_.ledger.claim_slot(slot::quantities, sf::area_end, true);
  }
  // The cells past the shorter track are told by this alone.
  const std::int64_t last_a = a_.scenario.cells.last();
  const std::int64_t last_b = b_.scenario.cells.last();
  // This is compared apart from the route length, since profile() and cells() look only as far as
  // the shorter track.
  if (last_a != last_b) {
    say("route", std::nullopt,
        "track cells " + change("0–" + std::to_string(last_a), "0–" + std::to_string(last_b)));
  }
}

// Cells that hold a point in one version only, in one message each way.
void Comparison::points_added_or_removed(std::string_view what, const std::string& noun,
                                         const CellSplit& s) {
  // Each message is placed at its first cell. One cell takes the singular noun, and two or more
  // add s.
  if (!s.only_b.empty()) {
    say(what, abbattimento_metres(s.only_b.front()),
        noun + (s.only_b.size() == 1 ? "" : "s") + " added in " + stretch_cells(s.only_b));
  }
  if (!s.only_a.empty()) {
    say(what, abbattimento_metres(s.only_a.front()),
        noun + (s.only_a.size() == 1 ? "" : "s") + " removed from " + stretch_cells(s.only_a));
  }
}

void Comparison::abbattimento() {
  const CellSplit s = split(a_.view.abbattimento_cells, b_.view.abbattimento_cells);
  points_added_or_removed("abbattimento", "abbattimento point", s);
  // Cells in one version only are claimed as told by the added or removed message.
  for (const std::int64_t c : s.only_a) claim_abbattimento(a_, c, true);
  for (const std::int64_t c : s.only_b) claim_abbattimento(b_, c, true);
  // A listed cell whose kind is no longer abbattimento shows as none, so a change of kind reads as
  // a change of value.
  const auto value = [](const TrackCell& c) {
    return c.kind == cell_kind::abbattimento ? std::to_string(c.value1) : std::string("none");
  };
  for (const std::int64_t c : s.both) {
    const std::string from = value(a_.at(c));
    const std::string to = value(b_.at(c));
    if (from != to) {
      say("abbattimento", abbattimento_metres(c),
          "abbattimento point at " + cell_with_metres(c, abbattimento_metres(c)) + ": value " +
              change(from, to));
    }
    claim_abbattimento(a_, c, from != to);
    claim_abbattimento(b_, c, from != to);
  }
}

void Comparison::fillers() {
  // Each track is scanned for filler cells up to its own last cell.
  const auto cells_of = [](const Side& side) {
    std::vector<std::int64_t> out;
    for (std::int64_t c = 0; c <= side.scenario.cells.last(); ++c) {
      if (side.at(c).kind == cell_kind::montagna_filler) out.push_back(c);
    }
    return out;
  };
  const CellSplit s = split(cells_of(a_), cells_of(b_));
  points_added_or_removed("montagna", "montagna filler", s);
  // Only the kind field is claimed for fillers added or removed.
  for (const std::int64_t c : s.only_a) a_.ledger.claim_cell(c, cf::kind, true);
  for (const std::int64_t c : s.only_b) b_.ledger.claim_cell(c, cf::kind, true);
}

// Cells where the profile differs, as runs of one value in each version.
void Comparison::profile(const Profile& p) {
  // Only cells both tracks have are compared; route() tells of the rest.
  const std::int64_t last = std::min(a_.scenario.cells.last(), b_.scenario.cells.last());
  std::int64_t from = -1;
  std::pair<int, int> run;
  // The loop runs one cell past last with the pair (0, 0), which never differs, so a run still
  // open at the end is closed and reported.
  for (std::int64_t c = 0; c <= last + 1; ++c) {
    const std::pair<int, int> here =
        c <= last ? std::pair(p.value(a_.at(c)), p.value(b_.at(c))) : std::pair(0, 0);
    const bool differs = here.first != here.second;
    // A run ends where the values stop differing or turn to another differing pair. For example,
    // 60→80 over cells 10–14 and then 60→90 from 15 give two messages.
    if (from >= 0 && (!differs || here != run)) {
      say(p.what, profile_metres(from),
          std::string(p.words) + " " +
              change(profile_value(p, run.first), profile_value(p, run.second)) +
              std::string(p.unit) + " over " + std::to_string(profile_metres(from)) + "–" +
              metres(profile_metres(c)));
      from = -1;
    }
    // A new run may start on the very cell that closed the one before.
    if (differs && from < 0) {
      from = c;
      run = here;
    }
    // Every differing cell is claimed on both sides, so cells() does not list the field again.
    if (differs) {
      a_.ledger.claim_cell(c, p.field, true);
      b_.ledger.claim_cell(c, p.field, true);
    }
  }
}

namespace {

// Where the route ends on the plan: its point at the route length, or the
// last point it reaches short of that.
std::pair<double, double> route_end_point(const Side& side) {
  // The row is capped by how far the geometry reached, for a plan that stops short of the route
  // length. It is read only for a side that has a plan.
  const std::int64_t row = std::min(side.view.route_length, side.view.geometry->reached);
  return {side.scenario.plan->number(row, 0), side.scenario.plan->number(row, 1)};
}

// How far a change of geometry moves the end of the route: what an author
// who bent a curve wants to know first.
std::string route_end_moved(const Side& a, const Side& b) {
  const auto [ax, ay] = route_end_point(a);
  const auto [bx, by] = route_end_point(b);
  // The straight distance between the two end points.
  const double distance = std::hypot(bx - ax, by - ay);
  // A NaN or infinite coordinate in either plan makes the distance unmeasurable.
  if (!std::isfinite(distance)) return "the end of the route cannot be measured";
  if (distance == 0.0) return "the end of the route stays where it was";
  // Below 0.005 m the two-decimal figure would round to 0.00, so a phrase stands instead.
  if (distance < 0.005) return "the end of the route moves less than 0.01 m";
  return "the end of the route moves " + decimal(distance, 2) + " m";
}

}  // namespace

void Comparison::geometry() {
  const std::optional<TrackPlan>& a = a_.scenario.plan;
  const std::optional<TrackPlan>& b = b_.scenario.plan;
  if (!a && !b) return;
  // When only one version has a line file, its presence is the only geometry message.
  if (!a || !b) {
    say("geometry", std::nullopt,
        a ? "the first has a line file, the second has none"
          : "the second has a line file, the first has none");
    return;
  }
  // Rows are walked to the longer plan's last row. Only the first differing row is reported, with
  // how far the route's end moves.
  const std::int64_t last = std::max(a->last_row(), b->last_row());
  for (std::int64_t row = 0; row <= last; ++row) {
    if (!same_row(*a, *b, row)) {
      say("geometry", row,
          "geometry differs from metre " + std::to_string(row) + " on; " + route_end_moved(a_, b_));
      return;
    }
  }
}

// Every field that differs in a cell both versions have and that no
// message above tells.
void Comparison::cells() {
  // Cells past the shorter track are left to route().
  const std::int64_t last = std::min(a_.scenario.cells.last(), b_.scenario.cells.last());
  for (std::int64_t c = 0; c <= last; ++c) {
    // Whole-cell equality skips unchanged cells without visiting their fields.
    if (a_.at(c) == b_.at(c)) continue;
    std::string changes;
    for (std::size_t f = 0; f < cell_fields.size(); ++f) {
      const int from = cell_fields[f].value(a_.at(c));
      const int to = cell_fields[f].value(b_.at(c));
      // A field is skipped when its values match, or when told() holds for each side's claim and
      // whether that side's value is zero.
      if (from == to || told(a_.ledger.cell(c, f), from == 0, b_.ledger.cell(c, f), to == 0)) {
        continue;
      }
      // All untold fields of one cell join, separated by commas, into a single message.
      changes +=
          (changes.empty() ? "" : ", ") + std::string(cell_fields[f].name) + " " + change(from, to);
    }
    if (!changes.empty()) {
      say("cell", point_metres(c), "cell " + std::to_string(c) + ": " + changes);
    }
  }
}

void Comparison::slots() {
  for (std::size_t n = 0; n < static_cast<std::size_t>(slot_count); ++n) {
    // Whole-slot equality skips unchanged slots without visiting their fields.
    if (a_.scenario.slots[n] == b_.scenario.slots[n]) continue;
    std::string changes;
    for (std::size_t f = 0; f < slot_fields.size(); ++f) {
      const std::string from = slot_fields[f].raw(a_.scenario.slots[n]);
      const std::string to = slot_fields[f].raw(b_.scenario.slots[n]);
      // The name field is text, so its zero is the empty string; the other fields are numbers as
      // text, with zero as "0".
      const std::string zero = f == sf::name ? "" : "0";
      if (from == to ||
          told(a_.ledger.slot(n, f), from == zero, b_.ledger.slot(n, f), to == zero)) {
        continue;
      }
      // Names are quoted, and meaning() adds its words for field f of slot n.
      const bool text = f == sf::name;
      changes += (changes.empty() ? "" : ", ") + std::string(slot_fields[f].name) + " " +
                 change(text ? quoted_slot_text(from) : from, text ? quoted_slot_text(to) : to) +
                 meaning(static_cast<int>(n), f);
    }
    if (!changes.empty()) say("slot", std::nullopt, "slot " + std::to_string(n) + ": " + changes);
  }
}

}  // namespace diff

namespace {

// For example, 1 difference, 2 differences.
std::string counted(std::size_t n, const char* what) {
  return std::to_string(n) + " " + what + (n == 1 ? "" : "s");
}

}  // namespace

std::vector<Difference> scenario_differences(const CompiledScenario& a, const CompiledScenario& b) {
  return diff::Comparison(a, b).run();
}

// The same comparison, with a view of a passed in beside it.
std::vector<Difference> scenario_differences(const CompiledScenario& a, const ScenarioView& a_view,
                                             const CompiledScenario& b) {
  return diff::Comparison(a, a_view, b).run();
}

std::string diff_report_text(const std::vector<Difference>& found) {
  // An empty list reports identical, with no count.
  if (found.empty()) return "identical\n";
  std::string text;
  // A message may quote a name or a signboard text: its control characters
  // never reach the terminal (JSON escapes them instead).
  for (const Difference& d : found) text += terminal_text(d.message) + "\n";
  // The count of differences closes the report.
  return text + counted(found.size(), "difference") + "\n";
}

std::string diff_report_json(const std::vector<Difference>& found) {
  // Each difference becomes one object of what, position_m and message, one object per line of the
  // array.
  return json_output([&found](JsonWriter& json) {
    json.begin_array(JsonLayout::one_per_line);
    for (const Difference& d : found) {
      json.begin_object();
      json.member("what", d.what);
      json.member("position_m", d.position_m);
      json.member("message", d.message);
      json.end_object();
    }
    json.end_array();
  });
}

}  // namespace tracciato
