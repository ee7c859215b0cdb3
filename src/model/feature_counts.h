#pragma once

#include <cstdint>
#include <string>

#include "model/scenario_view.h"

namespace tracciato {

// How many of each feature a scenario holds, as its summaries give them.
struct FeatureCounts {
  std::int64_t stations = 0;
  std::int64_t signals = 0;
  std::int64_t slowdowns = 0;
  std::int64_t speed_boards = 0;
  std::int64_t signboards = 0;
  std::int64_t abbattimento_points = 0;
};

FeatureCounts counts_of(const ScenarioView& view);

// "2 stations, 5 signals, 1 slowdown, 3 speed-indicator boards,
// 0 signboards, 4 abbattimento points"
std::string counts_text(const FeatureCounts& counts);

}  // namespace tracciato
