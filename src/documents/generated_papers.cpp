#include "documents/generated_papers.h"

#include "documents/paper_layout.h"
#include "documents/slowdown_rows.h"
#include "documents/timetable_rows.h"
#include "model/chainage.h"
#include "model/scenario_identity.h"
#include "model/scenario_view.h"
#include "platform/line_table.h"
#include "platform/path_text.h"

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
void write_paper(const std::filesystem::path& path, const std::vector<std::string>& lines,
                 OutputTransaction& output) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  write_line_table(output.stage(path), LineTable::from_text(text), utf8_of(path.filename()));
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

void write_generated_papers(const CompiledScenario& scenario, const ScenarioModel& model,
                            const PaperExtras& extras, const std::filesystem::path& folder,
                            OutputTransaction& output) {
  const ScenarioIdentity identity = ScenarioIdentity::of(model);
  write_paper(folder / path_of(identity.train_card()),
              train_card_lines(scenario, identity.train_number, extras), output);
  write_paper(folder / path_of(identity.slowdown_order()),
              slowdown_order_lines(scenario, identity.train_number), output);
}

}  // namespace tracciato
