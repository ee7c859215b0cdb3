#include "documents/timetable_rows.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <utility>

namespace tracciato {

using namespace paper_layout;

std::string card_kilometres(std::int64_t reading) {
  const std::int64_t a = std::abs(reading);
  std::string metres = std::to_string(a % 1000);
  metres.insert(0, 3 - metres.size(), '0');
  return (reading < 0 ? "-" : "") + std::to_string(a / 1000) + "." + metres;
}

std::string card_time(std::int64_t seconds) {
  constexpr std::int64_t day = std::int64_t{24} * 3600;
  // An arrival a dwell before a departure just after midnight is the day before.
  const std::int64_t minutes = (seconds % day + day) % day / 60;
  std::string mm = std::to_string(minutes % 60);
  mm.insert(0, 2 - mm.size(), '0');
  return std::to_string(minutes / 60 % 24) + "." + mm;
}

namespace {

constexpr std::int64_t default_dwell_s = 60;

// The stations in route order.
std::vector<const StationView*> listed_stations(const ScenarioView& view) {
  std::vector<const StationView*> stations;
  for (const StationView& s : view.stations) stations.push_back(&s);
  std::stable_sort(
      stations.begin(), stations.end(),
      [](const StationView* a, const StationView* b) { return a->position < b->position; });
  return stations;
}

}  // namespace

TimedRun timed_run(const ScenarioView& view) {
  TimedRun run;
  for (const StationView* s : listed_stations(view)) {
    if (s->time_s == 0 && !s->stop_cell) continue;
    if (run.origin == nullptr) run.origin = s;
    run.destination = s;
  }
  return run;
}

namespace {

// The cells of one timetable row before they are formatted.
// The place and time cells come formatted; `label` names the row when a
// value of the papers text is too wide for its column.
struct Cells {
  std::string limit, running, km, rs, place, times, recovery, label;
};

std::string row(const Cells& c) {
  const std::string what = "the row of " + c.label;
  return table_row(
      card::timetable(),
      {format_cell(c.limit, card::speed, what), format_cell(c.running, card::speed, what),
       format_cell(c.km, card::kilometre, what), format_cell(c.rs, card::speed, what), c.place,
       c.times, format_cell(c.recovery, card::recovery, what)});
}

std::string told(const std::map<std::string, std::string>& told_by_name, const std::string& name) {
  const auto found = told_by_name.find(name);
  return found == told_by_name.end() ? std::string() : found->second;
}

// A place of the card: a station, a landmark of the `_carte.txt` text, or a
// bare change of the line speed or of the progressive.
struct Place {
  std::int64_t metres = 0;
  int order = 0;  // among places at one metre: changes, stations, landmarks
  const StationView* station = nullptr;
  const Landmark* landmark = nullptr;
  std::optional<int> speed = std::nullopt;             // a new line speed here, for Vel. Lim.
  std::optional<std::int64_t> restart = std::nullopt;  // a progressive starts here
};

// The line speed from the start of each run whose value differs from the
// run before, within the route.
std::map<std::int64_t, int> speed_changes(const ScenarioView& view) {
  std::map<std::int64_t, int> changes;
  for (std::size_t i = 0; i < view.speed_limit.size(); ++i) {
    if (i > 0 && view.speed_limit[i].value == view.speed_limit[i - 1].value) continue;
    const std::int64_t metres = profile_metres(view.speed_limit[i].from_cell);
    if (metres < view.route_length) changes[metres] = view.speed_limit[i].value;
  }
  return changes;
}

bool in_area(const StationView& s, std::int64_t metres) {
  return s.area_start <= metres && metres <= s.area_end;
}

// Every place in route order. A speed change at a station's or landmark's
// metre goes on its row; a progressive that starts in a station's area goes
// on the station's rows.
std::vector<Place> places_of(const TimetableInput& input) {
  const std::vector<const StationView*> stations = listed_stations(input.view);
  std::vector<Place> places;
  places.reserve(stations.size() + input.extras.landmarks.size());
  for (const StationView* s : stations) {
    places.push_back({.metres = s->position, .order = 1, .station = s});
  }
  for (const Landmark& l : input.extras.landmarks) {
    places.push_back({.metres = l.metres, .order = 2, .landmark = &l});
  }
  for (const std::int64_t start : input.chainage.starts()) {
    const auto holder = std::find_if(stations.begin(), stations.end(),
                                     [&](const StationView* s) { return in_area(*s, start); });
    if (holder != stations.end()) {
      auto& p = *std::find_if(places.begin(), places.end(),
                              [&](const Place& q) { return q.station == *holder; });
      p.restart = start;
    } else {
      places.push_back({.metres = start, .restart = start});
    }
  }
  for (const auto& change : speed_changes(input.view)) {
    const auto at = std::find_if(places.begin(), places.end(), [&](const Place& p) {
      return p.metres == change.first && (p.station != nullptr || p.landmark != nullptr);
    });
    if (at != places.end() && !at->speed) {
      at->speed = change.second;
    } else {
      places.push_back({.metres = change.first, .speed = change.second});
    }
  }
  std::stable_sort(places.begin(), places.end(), [](const Place& a, const Place& b) {
    return a.metres != b.metres ? a.metres < b.metres : a.order < b.order;
  });
  return places;
}

class Timetable {
 public:
  explicit Timetable(const TimetableInput& input) : input_(input), run_(timed_run(input.view)) {}

  card::RowGroups rows() const {
    card::RowGroups groups;
    for (const Place& p : places_of(input_)) groups.push_back(group(p));
    return groups;
  }

 private:
  // The origin leaves, the destination arrives, a station with a stop cell
  // arrives and leaves, and any other place is passed at its time, if it
  // has one.
  std::string times_of(const StationView& s) const {
    // A time of 0:00:00 is no time, as `check` reads it.
    const bool timed = s.time_s != 0;
    const std::string blank_half = format_cell("", card::arrival);
    if (timed && &s == run_.origin) {
      return blank_half + format_cell(card_time(s.time_s), card::departure);
    }
    if (timed && &s == run_.destination) {
      return format_cell(card_time(s.time_s), card::arrival) + blank_half;
    }
    if (!s.stop_cell || !timed) {
      std::string passing = told(input_.extras.passing_time, s.name);
      if (passing.empty() && timed) passing = card_time(s.time_s);
      return format_cell(passing, card::passing);
    }
    const auto dwell = input_.extras.dwell_s.find(s.name);
    const std::int64_t stands =
        dwell == input_.extras.dwell_s.end() ? default_dwell_s : dwell->second;
    return format_cell(card_time(s.time_s - stands), card::arrival) +
           format_cell(card_time(s.time_s), card::departure);
  }

  Cells cells_of(const Place& p) const {
    const PaperExtras& extras = input_.extras;
    Cells c;
    if (p.speed) c.limit = std::to_string(*p.speed);
    c.km = card_kilometres(input_.chainage.reading(p.metres));
    c.label = "km " + c.km;
    c.place = format_cell("", card::station);
    c.times = format_cell("", card::passing);
    std::string name;
    if (p.station != nullptr) {
      name = p.station->name;
      const std::string written = told(extras.written_name, name);
      c.place = format_cell(written.empty() ? name : written, card::station,
                            "station " + std::to_string(p.station->slot));
      c.times = times_of(*p.station);
    } else if (p.landmark != nullptr) {
      name = p.landmark->name;
      const bool indented = p.landmark->indented;
      c.place = format_cell(name, indented ? card::landmark : card::station, {}, p.landmark->at);
      c.times = format_cell(told(extras.passing_time, name), card::passing);
    }
    if (!name.empty()) {
      c.label = name;
      c.running = told(extras.running_speed, name);
      c.rs = told(extras.rs_speed, name);
      c.recovery = told(extras.recovery, name);
    }
    return c;
  }

  // A place where the progressive changes reads its metre in the old
  // progressive above, "------" beside its name, the new reading below.
  // The destination's recovery time stands on a row of its own below it.
  std::vector<std::string> group(const Place& p) const {
    Cells c = cells_of(p);
    std::vector<std::string> rows;
    Cells below = blank();
    if (p.station != nullptr && p.station == run_.destination) {
      std::swap(c.recovery, below.recovery);
    }
    if (p.restart) {
      const Chainage& chainage = input_.chainage;
      const std::int64_t start = *p.restart;
      Cells above = blank();
      above.km = card_kilometres(chainage.reading(start - 1) + (p.metres - (start - 1)));
      below.km = card_kilometres(chainage.reading(start) + (p.metres - start));
      c.km = "------";
      rows.push_back(row(above));
    }
    rows.push_back(row(c));
    if (!below.km.empty() || !below.recovery.empty()) rows.push_back(row(below));
    return rows;
  }

  static Cells blank() {
    return {"", "", "", "", format_cell("", card::station), format_cell("", card::passing), "", ""};
  }

  const TimetableInput& input_;
  TimedRun run_;
};

}  // namespace

card::RowGroups timetable_rows(const TimetableInput& input) {
  return Timetable(input).rows();
}

}  // namespace tracciato
