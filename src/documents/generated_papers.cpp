/*
 * Draws an author's train card and slowdown order from a compiled scenario and the extras read
 * from the papers text, then stages them as files. `generated_papers` first checks every place the
 * extras name against the whole route, then drops the stations marked as left off and builds the
 * timetable and slowdown rows from that shortened view. The route length comes from the scenario's
 * slots, and the origin and destination come from the timed run. The card is refused if it
 * outgrows a line table. `stage_generated_papers` takes the result and writes both papers,
 * returning their file names.
 */
#include "documents/generated_papers.h"

#include <algorithm>

#include "documents/paper_fault.h"
#include "documents/paper_layout.h"
#include "documents/slowdown_rows.h"
#include "documents/timetable_rows.h"
#include "model/chainage.h"
#include "model/scenario_view.h"
#include "platform/line_table.h"
#include "platform/path_text.h"

namespace tracciato {

namespace {

// The route as the papers show it: without the stations the text leaves off.
ScenarioView listed_view(const CompiledScenario& scenario, const PaperExtras& extras) {
  // Start from the full decoded route, then remove each station whose name the text lists under
  // `omessa`.
  ScenarioView view = view_of(scenario);
  std::erase_if(view.stations,
                [&](const StationView& s) { return extras.left_off.contains(s.name); });
  return view;
}

// Every place the text names must be a station of the route or a place the
// text adds: a misspelt name would otherwise leave its cell blank unseen.
void refuse_unknown_places(const ScenarioView& whole, const PaperExtras& extras) {
  // This gets the whole view, not the shortened one, so a text may still name a station it leaves
  // off, as `omessa` itself does.
  for (const PlaceNamed& named : extras.places_named) {
    const bool station = std::any_of(whole.stations.begin(), whole.stations.end(),
                                     [&](const StationView& s) { return s.name == named.name; });
    const bool landmark = std::any_of(extras.landmarks.begin(), extras.landmarks.end(),
                                      [&](const Landmark& l) { return l.name == named.name; });
    if (!station && !landmark) {
      throw PaperFault(
          PaperFaultCode::unreadable_extras,
          "no station of the route and no place of this text is named \"" + named.name + "\"",
          named.at);
    }
  }
}

// A run without an origin or destination leaves that title cell as an empty string rather than
// failing.
std::string name_of(const StationView* station) {
  return station != nullptr ? station->name : std::string();
}

// A paper is a line table, whose room is fixed.
void refuse_past_room(const std::vector<std::string>& lines, const std::string& paper) {
  // One entry fewer than the line table's capacity is allowed; with a capacity of N, N−1 lines
  // pass and N lines throw.
  const std::size_t room = line_table_capacity - 1;
  if (lines.size() > room) {
    throw PaperFault(PaperFaultCode::table_full,
                     "the " + paper + " runs to " + std::to_string(lines.size()) +
                         " lines; a paper holds at most " + std::to_string(room));
  }
}

std::string write_paper(const std::filesystem::path& path, const std::vector<std::string>& lines,
                        OutputTransaction& output) {
  std::string text;
  // Each line gets an LF so the joined text can be read back as lines by `LineTable::from_text`,
  // the same path the built-in papers take.
  for (const std::string& line : lines) text += line + "\n";
  std::string name = utf8_of(path.filename());
  write_line_table(output.stage(path), LineTable::from_text(text), name);
  return name;
}

}  // namespace

GeneratedPapers generated_papers(const CompiledScenario& scenario, const std::string& train_number,
                                 const PaperExtras& extras) {
  // The check runs before `listed_view` drops stations, so a left-off station still counts as
  // known.
  refuse_unknown_places(view_of(scenario), extras);
  const ScenarioView view = listed_view(scenario, extras);
  const Chainage chainage(scenario.slots);
  const TimedRun run = timed_run(view);
  // The braked percentage printed in the title is read from the quantities slot's `area_start` and
  // written with a trailing "%".
  const std::int32_t braked = scenario.slots[slot::quantities].area_start;
  const paper_layout::card::Title title{
      train_number,          name_of(run.origin),          name_of(run.destination),
      extras.rank_and_speed, std::to_string(braked) + "%", extras.classification,
      extras.blocked_mass};
  GeneratedPapers papers;
  papers.train_card = paper_layout::card::lines(title, timetable_rows({view, chainage, extras}));
  // Only the card is measured against the line table's room here, and this happens before the
  // slowdown order is drawn.
  refuse_past_room(papers.train_card, "train card");
  const SlowdownOrderRows order = slowdown_rows(view, chainage);
  papers.slowdown_order = paper_layout::order::lines(
      {train_number, name_of(run.origin), name_of(run.destination)}, order.rows, order.legend);
  return papers;
}

std::vector<std::string> stage_generated_papers(const GeneratedPapers& papers,
                                                const ScenarioIdentity& identity,
                                                const std::filesystem::path& folder,
                                                OutputTransaction& output) {
  // The names come back card first, then order, matching the order of staging.
  return {write_paper(folder / path_of(identity.train_card()), papers.train_card, output),
          write_paper(folder / path_of(identity.slowdown_order()), papers.slowdown_order, output)};
}

}  // namespace tracciato
