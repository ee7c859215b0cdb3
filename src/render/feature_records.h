#pragma once

#include <string>

#include "model/feature_words.h"
#include "model/scenario_view.h"

namespace tracciato {

// The hover text of each drawn feature: its decoded record, with the cell,
// the route metres and the kilometre reading, in the words inspect uses.
class FeatureRecords : public FeatureWords {
 public:
  using FeatureWords::FeatureWords;

  std::string station(const StationView& s) const;
  std::string signal(const SignalView& g) const;
  std::string slowdown(const SlowdownView& w) const;
  std::string speed_board(const SpeedBoardView& b) const;
  std::string signboard(const SignboardView& b) const;
  std::string abbattimento(std::int64_t cell, const TrackCell& c) const;
};

}  // namespace tracciato
