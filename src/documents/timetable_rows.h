// The rows of the train card's timetable for a compiled route: one group per
// station in route order and one per change of the line speed, each at its
// kilometre reading through the progressives.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "documents/paper_extras.h"
#include "documents/paper_layout.h"
#include "model/chainage.h"
#include "model/scenario_view.h"

namespace tracciato {

// "k.mmm", the card's form of a kilometre reading in metres: 4318 → "4.318".
std::string card_kilometres(std::int64_t reading);
// "h.mm", the card's form of a time of day: 12:05:00 → "12.05".
std::string card_time(std::int64_t seconds);

struct TimetableInput {
  const ScenarioView& view;
  const Chainage& chainage;
  // The scenario holds only when a train leaves a station: how long it
  // stands there (one minute unless told), the passing times of stations
  // without a stop and the recovery times come from here.
  const PaperExtras& extras;
};

// Throws paper_layout::CellOverflow naming the station whose name is too long.
paper_layout::card::RowGroups timetable_rows(const TimetableInput& input);

}  // namespace tracciato
