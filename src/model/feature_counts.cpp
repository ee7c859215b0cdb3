/*
 * Counts each feature list of a scenario view and writes the counts as one sentence, each count
 * before its noun and the six joined by commas.
 */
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
  // Only a count of exactly 1 keeps the noun singular; every other count, 0 included, takes an
  // "s", so 0 gives "0 signboards".
  const auto counted = [](std::int64_t n, const std::string& noun) {
    return std::to_string(n) + " " + noun + (n == 1 ? "" : "s");
  };
  return counted(counts.stations, "station") + ", " + counted(counts.signals, "signal") + ", " +
         counted(counts.slowdowns, "slowdown") + ", " +
         counted(counts.speed_boards, "speed-indicator board") + ", " +
         counted(counts.signboards, "signboard") + ", " +
         counted(counts.abbattimento_points, "abbattimento point");
}

}  // namespace tracciato
