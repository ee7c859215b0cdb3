#include "documents/timetable_rows.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>

namespace tracciato {

using namespace paper_layout;

std::string card_kilometres(std::int64_t reading) {
  const std::int64_t a = std::abs(reading);
  std::string metres = std::to_string(a % 1000);
  metres.insert(0, 3 - metres.size(), '0');
  return (reading < 0 ? "-" : "") + std::to_string(a / 1000) + "." + metres;
}

std::string card_time(std::int64_t seconds) {
  const std::int64_t minutes = seconds / 60;
  std::string mm = std::to_string(minutes % 60);
  mm.insert(0, 2 - mm.size(), '0');
  return std::to_string(minutes / 60 % 24) + "." + mm;
}

namespace {

constexpr std::int64_t default_dwell_s = 60;

struct Cells {
  std::string limit, km, place, times, recovery;
};

std::string row(const Cells& c) {
  return table_row(card::timetable(),
                   {format_cell(c.limit, card::speed), format_cell("", card::speed),
                    format_cell(c.km, card::kilometre), format_cell("", card::speed), c.place,
                    c.times, format_cell(c.recovery, card::recovery)});
}

template <typename Value>
Value told(const std::map<std::string, Value>& told_by_name, const std::string& name,
           Value otherwise) {
  const auto found = told_by_name.find(name);
  return found == told_by_name.end() ? otherwise : found->second;
}

// The origin leaves, the destination arrives, a station with a stop cell
// arrives and leaves, and any other is passed at its time, if it has one.
std::string times_of(const StationView& s, bool origin, bool destination,
                     const PaperExtras& extras) {
  const std::string blank_half = format_cell("", card::arrival);
  if (origin) return blank_half + format_cell(card_time(s.time_s), card::departure);
  if (destination) return format_cell(card_time(s.time_s), card::arrival) + blank_half;
  if (!s.stop_cell) {
    const std::string scenario_time = s.time_s == 0 ? "" : card_time(s.time_s);
    return format_cell(told(extras.passing_time, s.name, scenario_time), card::passing);
  }
  const std::int64_t stands = told(extras.dwell_s, s.name, default_dwell_s);
  return format_cell(card_time(s.time_s - stands), card::arrival) +
         format_cell(card_time(s.time_s), card::departure);
}

std::string place_of(const StationView& s) {
  try {
    return format_cell(s.name, card::station);
  } catch (const CellOverflow& overflow) {
    throw CellOverflow("station " + std::to_string(s.slot) + ": " + overflow.what());
  }
}

// The progressive that starts in the station's area, if one does.
std::optional<std::int64_t> progressive_in(const StationView& s, const TimetableInput& input) {
  for (const std::int64_t start : input.chainage.starts()) {
    if (s.area_start <= start && start <= s.area_end) return start;
  }
  return std::nullopt;
}

// A station where the progressive changes reads its position in the old
// progressive above the name, "------" beside it, the new reading below.
std::vector<std::string> station_group(const StationView& s, const std::string& limit,
                                       const std::string& times, const TimetableInput& input) {
  const Chainage& chainage = input.chainage;
  const std::optional<std::int64_t> start = progressive_in(s, input);
  const std::string recovery = told(input.extras.recovery, s.name, std::string());
  if (!start) {
    return {
        row({limit, card_kilometres(chainage.reading(s.position)), place_of(s), times, recovery})};
  }
  const std::int64_t before = chainage.reading(*start - 1) + (s.position - (*start - 1));
  const std::int64_t after = chainage.reading(*start) + (s.position - *start);
  const std::string no_place = format_cell("", card::station);
  const std::string no_time = format_cell("", card::passing);
  return {row({"", card_kilometres(before), no_place, no_time, ""}),
          row({limit, "------", place_of(s), times, recovery}),
          row({"", card_kilometres(after), no_place, no_time, ""})};
}

}  // namespace

card::RowGroups timetable_rows(const TimetableInput& input) {
  const ScenarioView& view = input.view;
  // The line speed from the start of each run whose value differs from the
  // run before; at a station's position it goes on the station's row.
  std::map<std::int64_t, int> speed_changes;
  for (std::size_t i = 0; i < view.speed_limit.size(); ++i) {
    if (i > 0 && view.speed_limit[i].value == view.speed_limit[i - 1].value) continue;
    speed_changes[profile_metres(view.speed_limit[i].from_cell)] = view.speed_limit[i].value;
  }
  std::vector<const StationView*> stations;
  for (const StationView& s : view.stations) stations.push_back(&s);
  std::stable_sort(
      stations.begin(), stations.end(),
      [](const StationView* a, const StationView* b) { return a->position < b->position; });

  card::RowGroups groups;
  auto next_change = speed_changes.begin();
  const auto add_changes_before = [&](std::int64_t metres) {
    for (; next_change != speed_changes.end() && next_change->first < metres; ++next_change) {
      groups.push_back({row({std::to_string(next_change->second),
                             card_kilometres(input.chainage.reading(next_change->first)),
                             format_cell("", card::station), format_cell("", card::passing), ""})});
    }
  };
  for (std::size_t i = 0; i < stations.size(); ++i) {
    const StationView& s = *stations[i];
    add_changes_before(s.position);
    std::string limit;
    if (next_change != speed_changes.end() && next_change->first == s.position) {
      limit = std::to_string((next_change++)->second);
    }
    groups.push_back(station_group(
        s, limit, times_of(s, i == 0, i + 1 == stations.size(), input.extras), input));
  }
  add_changes_before(view.route_length + 1);
  return groups;
}

}  // namespace tracciato
