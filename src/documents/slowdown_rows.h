// The rows of the slowdown order for a compiled route: one per slowdown, in
// the order the scenario holds them, naming where it lies, the kilometre
// reading where it starts, its speed and its length.
#pragma once

#include <string>
#include <vector>

#include "model/chainage.h"
#include "model/scenario_view.h"

namespace tracciato {

// Where a slowdown lies: in a station's area when it reaches into it, the
// order then naming the station alone, or else between the stations before
// and after it.
struct SlowdownPlace {
  std::string text;  // "BRENZOLA", or "BRENZOLA - CALDIROSSO"
  const StationView* within = nullptr;
};
SlowdownPlace slowdown_place(const ScenarioView& view, const SlowdownView& slowdown);

struct SlowdownOrderRows {
  std::vector<std::string> rows;
  // " B - Interessa anche la stazione di BRENZOLA" for each station a
  // slowdown reaches into, whose rows carry the prescription B.
  std::vector<std::string> legend;
};

// Throws PaperFault naming the slowdown whose place is too long. The
// order's table refuses more rows than it has when drawn.
SlowdownOrderRows slowdown_rows(const ScenarioView& view, const Chainage& chainage);

}  // namespace tracciato
