#include "documents/generated_papers.h"

#include "documents/paper_layout.h"
#include "documents/slowdown_rows.h"
#include "documents/timetable_rows.h"
#include "model/chainage.h"
#include "model/scenario_view.h"

namespace tracciato {

namespace {
// The run goes from the first to the last station with a time.
struct TimedRun {
  std::string origin;
  std::string destination;
};

TimedRun run_of(const ScenarioView& view) {
  TimedRun run;
  for (const StationView& s : view.stations) {
    if (s.time_s == 0 && !s.stop_cell) continue;
    if (run.origin.empty()) run.origin = s.name;
    run.destination = s.name;
  }
  return run;
}
}  // namespace

std::vector<std::string> train_card_lines(const CompiledScenario& scenario,
                                          const std::string& train_number,
                                          const PaperExtras& extras) {
  const ScenarioView view = view_of(scenario);
  const Chainage chainage(scenario.slots);
  const TimedRun run = run_of(view);
  const std::int32_t braked = scenario.slots[slot::quantities].area_start;
  const paper_layout::card::Title title{train_number,
                                        run.origin,
                                        run.destination,
                                        extras.rank_and_speed,
                                        std::to_string(braked) + "%",
                                        extras.classification,
                                        extras.blocked_mass};
  return paper_layout::card::lines(title, timetable_rows({view, chainage, extras}));
}

std::vector<std::string> slowdown_order_lines(const CompiledScenario& scenario,
                                              const std::string& train_number) {
  const ScenarioView view = view_of(scenario);
  const Chainage chainage(scenario.slots);
  const TimedRun run = run_of(view);
  return paper_layout::order::lines({train_number, run.origin, run.destination},
                                    slowdown_rows(view, chainage), {});
}

}  // namespace tracciato
