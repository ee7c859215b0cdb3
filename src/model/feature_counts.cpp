#include "model/feature_counts.h"

namespace tracciato {
namespace {

std::int64_t count(const auto& items) {
  return static_cast<std::int64_t>(items.size());
}

}  // namespace

FeatureCounts counts_of(const ScenarioView& view) {
  return {count(view.stations),     count(view.signals),    count(view.slowdowns),
          count(view.speed_boards), count(view.signboards), count(view.abbattimento_cells)};
}

std::string counts_text(const FeatureCounts& counts) {
  return std::to_string(counts.stations) + " stations, " + std::to_string(counts.signals) +
         " signals, " + std::to_string(counts.slowdowns) + " slowdowns, " +
         std::to_string(counts.speed_boards) + " speed-indicator boards, " +
         std::to_string(counts.signboards) + " signboards, " +
         std::to_string(counts.abbattimento_points) + " abbattimento points";
}

}  // namespace tracciato
