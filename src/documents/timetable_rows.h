// The rows of the train card's timetable for a compiled route: one group per
// station in route order, one per place the `_carte.txt` text adds, one per
// change of the line speed and one per change of progressive outside a
// station, each at its kilometre reading through the progressives.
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

// The train's run, from the first to the last station in route order that
// has a time or a stop cell: the card's and the order's origin and
// destination. Null where no station has either.
struct TimedRun {
  const StationView* origin = nullptr;
  const StationView* destination = nullptr;
};
TimedRun timed_run(const ScenarioView& view);

struct TimetableInput {
  const ScenarioView& view;
  const Chainage& chainage;
  // The scenario holds only when a train leaves a station: how long it
  // stands there (one minute unless told), the passing times of stations
  // without a stop, the recovery times, the extra places and columns come
  // from here.
  const PaperExtras& extras;
};

// Throws PaperFault naming the station or place whose name is too long.
paper_layout::card::RowGroups timetable_rows(const TimetableInput& input);

}  // namespace tracciato
