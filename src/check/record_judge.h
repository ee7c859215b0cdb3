#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "check/finding_tally.h"
#include "check/plausibility.h"
#include "describe/field_reader.h"
#include "describe/source_map.h"
#include "describe/vocabulary.h"
#include "model/scenario_model.h"

namespace tracciato {

// Judges the values of whole records, as the readers tell them: values the
// stored form cannot hold (-Wfield-range), values no route has
// (-Wimplausible), and records that undo one another or fall where the
// route has no room for them. Keeps a few numbers of each kind of record,
// and one entry per signal, slowdown and speed record.
class RecordJudge {
 public:
  using Hear = std::function<void(HeardWarning)>;
  RecordJudge(const SourceMap& map, Hear hear) : map_(&map), hear_(std::move(hear)) {}

  void record(int text, LineColumn keyword_at, Record record, std::span<const NumberRead> numbers,
              std::string_view text_value);
  // A note at the route length, for a feature that lies beyond it.
  std::vector<Note> route_length_note() const;
  // What only the whole reading tells, once.
  void reading_done(const ScenarioModel& model);

 private:
  // A record's value and where it was written.
  struct Told {
    int text = -1;
    LineColumn at;
    std::int64_t value = 0;
  };
  struct Progressive {
    Told start;
    std::int64_t offset = 0;
  };
  struct Slowdown {
    Told start;
    std::int64_t speed = 0;
    std::int64_t end = 0;
  };
  struct TimedStation {
    Told time;
    std::string name;
  };

  void field_ranges(int text, const RecordEntry& entry, std::span<const NumberRead> numbers);
  void judge(int text, LineColumn keyword_at, Record record, std::span<const NumberRead> numbers,
             std::string_view text_value);
  void judge_line_record(int text, Record record, std::span<const NumberRead> numbers);
  void judge_train_record(int text, Record record, std::span<const NumberRead> numbers,
                          std::string_view text_value);
  void profile_record(int text, Record record, std::span<const NumberRead> numbers);
  void station(int text, std::span<const NumberRead> numbers, std::string_view name);
  void station_time(const Told& time, std::string_view name, bool impossible);
  void clock(int text, std::span<const NumberRead> numbers);
  // Whether a feature at `metres` lies beyond the route length, told of.
  bool in_the_tail(int text, LineColumn at, std::string_view what, std::int64_t metres);
  void plausible(int text, const NumberRead& number, const PlausibleLimit& limit);

  void progressive_tie(const ScenarioModel& model);
  void slowdowns_against_line_speed();
  void clock_against_first_station();
  void signals_in_stations(const ScenarioModel& model);

  void hear(Warning warning, const Told& at, std::string message, std::vector<Note> notes = {});
  // The same for a warning about a position: `at` holds its metres.
  void hear_position(Warning warning, const Told& at, std::string message,
                     std::vector<Note> notes = {});
  Note note_at(const Told& at, std::string message) const;

  const SourceMap* map_;
  Hear hear_;
  std::optional<Told> route_length_;
  std::vector<Progressive> progressives_;
  std::optional<Told> last_gradient_;
  std::array<std::optional<Told>, 2> last_profile_;  // speed, adhesion
  struct Speed {
    std::int64_t from = 0;  // m
    std::int64_t speed = 0;
  };
  std::vector<Speed> speeds_;
  std::vector<Slowdown> slowdowns_;
  std::vector<Told> signals_;
  std::vector<Told> stations_;  // their positions, in the order read
  std::optional<Told> clock_;
  std::optional<TimedStation> first_timed_;
  std::optional<TimedStation> latest_timed_;
};

}  // namespace tracciato
