// The rows of the slowdown order for a compiled route: one per slowdown, in
// the order the scenario holds them, naming where it lies, the kilometre
// reading where it starts, its speed and its length.
#pragma once

#include <string>
#include <vector>

#include "model/chainage.h"
#include "model/scenario_view.h"

namespace tracciato {

// "BRENZOLA" when the slowdown reaches into a station's area, otherwise
// the stations before and after it: "BRENZOLA - CALDIROSSO".
std::string slowdown_place(const ScenarioView& view, const SlowdownView& slowdown);

// Throws paper_layout::CellOverflow naming the slowdown whose place is too
// long, paper_layout::order::TableFull for more than the order's rows
// (when drawn).
std::vector<std::string> slowdown_rows(const ScenarioView& view, const Chainage& chainage);

}  // namespace tracciato
