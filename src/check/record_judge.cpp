/*
 * Judges each record as the readers report it and, once the reading is done, the records against
 * one another. `record` checks every field's range, then hands records with enough numbers to the
 * line or train judge by their place. Those judges warn at once about single values and about
 * clashes with what came just before, and they keep what the later checks need: route length,
 * progressives, last gradient and profile records, speeds, slowdowns, signals, stations, clock and
 * timed stations. `reading_done` must follow the last `record`; it compares these against one
 * another and against the model's slots. Every warning leaves through `hear` or `hear_position` to
 * the `hear_` callback, while notes are placed at once through the source map.
 */
#include "check/record_judge.h"

#include <algorithm>

#include "check/field_range.h"
#include "model/feature_words.h"
#include "model/slot_record.h"
#include "platform/clock_text.h"

namespace tracciato {
namespace {

// Hours, minutes and seconds to seconds of the day: 1, 30, 5 gives 3600 + 1800 + 5 = 5405.
std::int64_t seconds_of(std::int64_t h, std::int64_t m, std::int64_t s) {
  return h * 3600 + m * 60 + s;
}

// Trims only trailing blanks before quoting; a name of blanks alone becomes "".
std::string quoted_name(std::string_view name) {
  const std::size_t last = name.find_last_not_of(" \t");
  return "\"" + std::string(name.substr(0, last == std::string_view::npos ? 0 : last + 1)) + "\"";
}

std::string the(Record record) {
  return "the " + std::string(entry_of(record).noun);
}

// The fields of a station's timetable time, in the station's fields.
constexpr std::size_t station_hours = 13;
// Field 1 of a station holds its kind, which `station` compares with 25.
constexpr std::size_t station_kind = 1;

}  // namespace

// Field ranges are checked even for a short record. Further judging needs min(fields, 2) numbers,
// so the judges may read n[0] and, for records with two or more fields, n[1]: a five-field record
// with one number read is range-checked only.
void RecordJudge::record(int text, LineColumn keyword_at, Record record,
                         std::span<const NumberRead> numbers, std::string_view text_value) {
  const RecordEntry& entry = entry_of(record);
  field_ranges(text, entry, numbers);
  if (numbers.size() < std::min<std::size_t>(entry.fields.size(), 2)) return;
  judge(text, keyword_at, record, numbers, text_value);
}

void RecordJudge::field_ranges(int text, const RecordEntry& entry,
                               std::span<const NumberRead> numbers) {
  for (RangeSlip& slip : range_slips(entry, numbers)) {
    // The warning stands at the field that slipped and carries that field's value.
    hear(Warning::field_range, {text, numbers[slip.field].at, numbers[slip.field].value},
         std::move(slip.message));
  }
}

void RecordJudge::judge(int text, LineColumn /*keyword_at*/, Record record,
                        std::span<const NumberRead> numbers, std::string_view text_value) {
  if (entry_of(record).place == RecordPlace::train) {
    judge_train_record(text, record, numbers, text_value);
  } else {
    judge_line_record(text, record, numbers);
  }
}

void RecordJudge::judge_line_record(int text, Record record, std::span<const NumberRead> n) {
  switch (record) {
    case Record::route_length:
      route_length_ = Told{text, n[0].at, n[0].value};
      // The latest route length replaces any earlier one. Features read before it are not checked
      // against the line end, because `in_the_tail` returns false until a route length is known.
      return;
    case Record::progressive:
      progressives_.push_back({{text, n[0].at, n[0].value}, n[1].value});
      return;
    case Record::signal_repetition:
      // An end of 0 is not checked.
      if (n[1].value != 0) in_the_tail(text, n[1].at, "the signal repetition's end", n[1].value);
      return;
    case Record::speed_board:
    case Record::signboard:
      in_the_tail(text, n[0].at, the(record), n[0].value);
      return;
    case Record::gradient: {
      plausible(text, n[1], plausible_gradient);
      const Told here{text, n[0].at, n[0].value};
      // Only the gradient just before is compared, so two equal positions with another gradient
      // between them go unnoticed.
      if (last_gradient_ && last_gradient_->value == here.value) {
        hear_position(Warning::same_position, here,
                      "a second gradient at " + metres(here.value) +
                          ": it takes the place of the one before, which is lost",
                      {note_at(*last_gradient_, "the gradient it replaces")});
      }
      last_gradient_ = here;
      in_the_tail(text, n[0].at, the(record), n[0].value);
      return;
    }
    case Record::curve:
      in_the_tail(text, n[0].at, the(record), n[0].value);
      return;
    case Record::montagna:
      // Guarded, because a montagna with a single number read still reaches here.
      if (n.size() > 1 && n[1].value < n[0].value) {
        hear(Warning::reversed_span, {text, n[1].at, n[1].value},
             "the montagna ends at " + metres(n[1].value) + ", before it starts at " +
                 metres(n[0].value) + ": it lays nothing");
      }
      in_the_tail(text, n[0].at, the(record), n[0].value);
      return;
    default:
      return;
  }
}

void RecordJudge::judge_train_record(int text, Record record, std::span<const NumberRead> n,
                                     std::string_view text_value) {
  switch (record) {
    case Record::braked_mass:
      plausible(text, n[0], plausible_braked_mass);
      return;
    case Record::cars:
      plausible(text, n[0], plausible_cars);
      return;
    case Record::speed:
    case Record::adhesion:
      profile_record(text, record, n);
      return;
    case Record::clock:
      clock(text, n);
      return;
    case Record::signal:
      signals_.push_back({text, n[0].at, n[0].value});
      in_the_tail(text, n[0].at, the(record), n[0].value);
      return;
    case Record::slowdown:
      // Here the end is start plus length: start 1200 and n[2] 300 give an end at 1500. The end is
      // checked only when the start is not beyond the line, so a slowdown draws one warning at
      // most.
      if (n.size() < 3) return;
      slowdowns_.push_back({{text, n[0].at, n[0].value}, n[1].value, n[0].value + n[2].value});
      if (!in_the_tail(text, n[0].at, the(record), n[0].value)) {
        in_the_tail(text, n[2].at, "the slowdown's end point", n[0].value + n[2].value);
      }
      return;
    case Record::station:
      // Positions are stored in reading order, which `signals_in_stations` pairs with the station
      // slots.
      stations_.push_back({text, n[0].at, n[0].value});
      in_the_tail(text, n[0].at, the(record), n[0].value);
      station(text, n, text_value);
      return;
    default:
      return;
  }
}

// A profile holds 0 before its first record, and a record in the cell of
// the one before takes its place.
void RecordJudge::profile_record(int text, Record record, std::span<const NumberRead> n) {
  const bool speed = record == Record::speed;
  const std::string noun(entry_of(record).noun);
  // Each profile keeps its own last record: index 0 for speed, 1 for adhesion.
  std::optional<Told>& last = last_profile_.at(speed ? 0 : 1);
  const Told here{text, n[0].at, n[0].value};
  // A first record at 0 m, or below it, draws no warning.
  if (!last && here.value > 0) {
    hear_position(Warning::profile_start, here,
                  "the first " + noun + " record starts at " + metres(here.value) +
                      ": the track before it gets 0; start the profile with a record at 0 m");
  }
  if (last && last->value == here.value) {
    hear_position(Warning::same_position, here,
                  "a second " + noun + " record at " + metres(here.value) +
                      ": it takes the place of the one before, which is lost",
                  {note_at(*last, "the record it replaces")});
  }
  last = here;
  // Adhesion records stop here: only speed records feed the slowdown check.
  if (!speed) return;
  plausible(text, n[1], plausible_line_speed);
  speeds_.push_back({here.value, n[1].value});
}

void RecordJudge::clock(int text, std::span<const NumberRead> n) {
  if (n.size() < 3) return;
  // If any of the three fields is out of range, which `field_ranges` has already reported, the
  // clock told before is kept.
  for (std::size_t i = 0; i < 3; ++i) {
    const FieldEntry& f = entry_of(Record::clock).fields[i];
    if (n[i].value < f.least || n[i].value > f.most) return;  // told of as out of range
  }
  clock_ = Told{text, n[0].at, seconds_of(n[0].value, n[1].value, n[2].value)};
}

void RecordJudge::station(int text, std::span<const NumberRead> n, std::string_view name) {
  // The timetable time is fields 13 to 15, so at least 16 numbers are needed.
  if (n.size() < station_hours + 3) return;
  const std::int64_t seconds =
      seconds_of(n[station_hours].value, n[station_hours + 1].value, n[station_hours + 2].value);
  if (seconds == 0) return;  // a station passed without a time
  const Told time{text, n[station_hours].at, seconds};
  // From kind 25 upward, the warning's text says, no stop cell is laid.
  if (n[station_kind].value >= 25) {
    hear(Warning::passing_time, time,
         "a station of kind " + std::to_string(n[station_kind].value) +
             " lays no stop cell, so the train does not stop at " + quoted_name(name) +
             ", yet it has the timetable time " + clock_text(seconds));
  }
  const auto fields = entry_of(Record::station).fields;
  bool impossible = false;
  // The time is impossible when hour, minute or second lies outside its field's limits, for
  // example minute 75.
  for (std::size_t i = station_hours; i < station_hours + 3; ++i) {
    impossible = impossible || n[i].value < fields[i].least || n[i].value > fields[i].most;
  }
  station_time(time, name, impossible);
}

// Stations stand in route order; a time that goes back is a wrong time.
// One impossible time (75 minutes) is told of by itself and is not held
// against the stations after it.
void RecordJudge::station_time(const Told& time, std::string_view name, bool impossible) {
  // The first timed station is recorded even when its time is impossible, for the clock check.
  if (!first_timed_) first_timed_ = TimedStation{time, std::string(name)};
  if (impossible) return;
  // After a time that goes back, the latest good time is kept. With 8:00, 7:50 and 8:10, only 7:50
  // is reported, and 8:10 is compared with 8:00.
  if (latest_timed_ && time.value < latest_timed_->time.value) {
    hear(Warning::order, time,
         "the time " + clock_text(time.value) + " of " + quoted_name(name) + " is earlier than " +
             clock_text(latest_timed_->time.value) + " of " + quoted_name(latest_timed_->name) +
             ", a station before it on the route: one of the two times is wrong",
         {note_at(latest_timed_->time, quoted_name(latest_timed_->name) + " has the time " +
                                           clock_text(latest_timed_->time.value))});
    return;
  }
  latest_timed_ = TimedStation{time, std::string(name)};
}

bool RecordJudge::in_the_tail(int text, LineColumn at, std::string_view what,
                              std::int64_t metres_at) {
  // A feature exactly at the route length is not in the tail.
  if (!route_length_ || metres_at <= route_length_->value) return false;
  // The track runs 7000 m past the line end. With a route length of 12000, a feature at 15000 is
  // in the tail, and one at 20000 lies past the track end at 19000.
  const std::int64_t track_end = route_length_->value + 7000;
  const std::string where = metres_at <= track_end
                                ? "the end of the line, in the track's 7000 m tail"
                                : "the end of the track itself, at " + metres(track_end);
  hear_position(Warning::beyond_line_end, {text, at, metres_at},
                std::string(what) + " at " + metres(metres_at) + " stands beyond " + where,
                route_length_note());
  return true;
}

std::vector<Note> RecordJudge::route_length_note() const {
  if (!route_length_) return {};
  return {note_at(*route_length_, "the line ends at " + metres(route_length_->value))};
}

// Both limits are inclusive.
void RecordJudge::plausible(int text, const NumberRead& number, const PlausibleLimit& limit) {
  if (number.value >= limit.least && number.value <= limit.most) return;
  const std::string unit = limit.unit.empty() ? "" : " " + std::string(limit.unit);
  hear(Warning::implausible, {text, number.at, number.value},
       std::string(limit.what) + " of " + std::to_string(number.value) + unit +
           " is beyond what any route has (" + std::to_string(limit.least) + " to " +
           std::to_string(limit.most) + unit + "): a digit too many?");
}

// The cross-checks run in this order, once the whole reading is done.
void RecordJudge::reading_done(const ScenarioModel& model) {
  progressive_tie(model);
  slowdowns_against_line_speed();
  clock_against_first_station();
  signals_in_stations(model);
}

// Two progressives with the greatest start leave none greater than both
// others: all three are switched off.
void RecordJudge::progressive_tie(const ScenarioModel& model) {
  // If any of the three progressive slots has a nonzero area, they were laid in force, so no tie
  // is reported.
  for (const int s : {slot::progressive_tre, slot::progressive_due, slot::progressive_uno}) {
    const SlotRecord& p = model.slots[static_cast<std::size_t>(s)];
    if (p.area_start != 0 || p.area_end != 0) return;  // ordered and in force
  }
  for (std::size_t b = 1; b < progressives_.size(); ++b) {
    for (std::size_t a = 0; a < b; ++a) {
      const Told& first = progressives_[a].start;
      const Told& second = progressives_[b].start;
      // Ties at 0 are skipped. Only the first tied pair found is reported.
      if (first.value != second.value || first.value == 0) continue;
      hear_position(Warning::progressive_tie, second,
                    "two kilometric progressives start at " + metres(second.value) +
                        ": none starts after both others, so all three are switched off",
                    {note_at(first, "the other progressive starting at " + metres(first.value))});
      return;
    }
  }
}

void RecordJudge::slowdowns_against_line_speed() {
  // The stable sort keeps reading order among equal starts, so the entry before `after` is the
  // last one read there. With speeds 100 from 0 and 80 from 5000, a slowdown to 90 at 6000 finds
  // 80 and draws a warning.
  std::stable_sort(speeds_.begin(), speeds_.end(),
                   [](const Speed& a, const Speed& b) { return a.from < b.from; });
  for (const Slowdown& w : slowdowns_) {
    const auto after = std::upper_bound(speeds_.begin(), speeds_.end(), w.start.value,
                                        [](std::int64_t x, const Speed& s) { return x < s.from; });
    // A slowdown before the first speed record has no line speed to compare with.
    if (after == speeds_.begin()) continue;
    const std::int64_t line = std::prev(after)->speed;
    if (w.speed < line) continue;
    hear_position(Warning::implausible, w.start,
                  "the slowdown to " + std::to_string(w.speed) + " km/h at " +
                      metres(w.start.value) + " is not below the line speed there, " +
                      std::to_string(line) + " km/h");
  }
}

void RecordJudge::clock_against_first_station() {
  // A clock equal to the first station's time draws no warning.
  if (!clock_ || !first_timed_ || clock_->value <= first_timed_->time.value) return;
  hear(Warning::implausible, *clock_,
       "the clock starts at " + clock_text(clock_->value) + ", after the time " +
           clock_text(first_timed_->time.value) + " of the first timed station, " +
           quoted_name(first_timed_->name),
       {note_at(first_timed_->time, quoted_name(first_timed_->name) + " has the time " +
                                        clock_text(first_timed_->time.value))});
}

// The stations fill their slots in the order they are read.
void RecordJudge::signals_in_stations(const ScenarioModel& model) {
  // Only as many stations as there are station slots between `first_station` and `first_signboard`
  // are compared.
  const std::size_t count =
      std::min<std::size_t>(stations_.size(), slot::first_signboard - slot::first_station);
  for (const Told& signal : signals_) {
    for (std::size_t k = 0; k < count; ++k) {
      const SlotRecord& st = model.slots[slot::first_station + k];
      // The area is exclusive: a signal exactly at a station end is not reported, and each signal
      // is reported against one station at most.
      if (signal.value <= st.area_start || signal.value >= st.area_end) continue;
      hear_position(Warning::signal_in_station, signal,
                    "the signal at " + metres(signal.value) +
                        " stands inside the area of the station " + quoted_name(st.name) +
                        ", between its ends at " + metres(st.area_start) + " and " +
                        metres(st.area_end),
                    {note_at(stations_[k], "the station " + quoted_name(st.name))});
      break;
    }
  }
}

void RecordJudge::hear(Warning warning, const Told& at, std::string message,
                       std::vector<Note> notes) {
  // Without position metres, unlike `hear_position`, which passes `at.value`.
  hear_({warning, at.text, at.at, std::move(message), std::nullopt, std::move(notes)});
}

void RecordJudge::hear_position(Warning warning, const Told& at, std::string message,
                                std::vector<Note> notes) {
  hear_({warning, at.text, at.at, std::move(message), at.value, std::move(notes)});
}

// The note's place is looked up at once, unlike the warning's own place.
Note RecordJudge::note_at(const Told& at, std::string message) const {
  return {map_->locate(at.text, at.at), std::move(message)};
}

}  // namespace tracciato
