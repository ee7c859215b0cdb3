#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "check/finding_tally.h"
#include "check/record_judge.h"
#include "check/warning_table.h"
#include "describe/reading_observer.h"
#include "describe/source_map.h"
#include "model/scenario_model.h"
#include "platform/diagnostic.h"

namespace tracciato {

// Listens to the readers and hands on the warnings of warning_table.h
// that their observations give.
class WarningWatch : public ReadingObserver {
 public:
  // Hands each warning to `tally` as it is heard, placed in the texts of
  // `map` (the map the compile reads into); keeps none itself.
  WarningWatch(FindingTally& tally, const SourceMap& map)
      : tally_(&tally),
        map_(&map),
        judge_(map, [this](HeardWarning heard) { tally_->add_warning(std::move(heard), *map_); }) {}

  void keyword(int text, LineColumn at, std::string_view field, RecordPlace place,
               std::optional<Record> record) override;
  void values_unread(int text, LineColumn at) override;
  void comment(int text, LineColumn at, std::string_view field, RecordPlace place) override;
  void preamble(int text, LineColumn at, std::string_view field, bool opens) override;
  void empty_value(int text, LineColumn at) override;
  void curve(int text, LineColumn at, std::string_view field, int curve_class) override;
  void curve_span(int text, LineColumn at, std::int64_t start, std::int64_t end) override;
  void position(int text, LineColumn at, std::int64_t metres, std::int64_t cell,
                Record record) override;
  void signboard_text(int text, LineColumn at, std::string_view value) override;
  void record_values(int text, LineColumn keyword_at, Record record,
                     std::span<const NumberRead> numbers, std::string_view text_value) override;
  void replaced(int text, LineColumn at, std::int64_t cell, std::string_view what,
                const std::optional<Note>& laid_by) override;

  // The warnings only the whole reading tells: features beyond the route's
  // end, missing sections, the texts' encoding; once, when the compile is
  // done. `read_clean`: the compile recorded no fault, so what the train
  // lacks is truly missing.
  void reading_done(const ScenarioModel& model, bool read_clean);

 private:
  void add(Warning warning, int text, LineColumn at, std::string message,
           std::optional<std::int64_t> position_m = std::nullopt, std::vector<Note> notes = {});

  FindingTally* tally_;
  const SourceMap* map_;
  RecordJudge judge_;
  std::map<Record, std::int64_t> furthest_;  // of each kind of record, in m
  std::optional<std::int64_t> curve_end_;    // of the last curve, in m
  std::vector<bool> opened_;                 // per text: whether its [generale] was found
  bool in_run_ = false;                      // within a run of skipped fields
  std::pair<int, int> last_record_{-1, 0};   // the text and line of the last record read
};

}  // namespace tracciato
