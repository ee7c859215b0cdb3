#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/chainage.h"
#include "model/scenario_view.h"

namespace tracciato {

// The words a feature is told in, wherever it is shown to a person: the
// inspect text and the drawn page's hover texts say the same things the
// same way. Each of them joins these with its own separators.
class FeatureWords {
 public:
  explicit FeatureWords(const Chainage& km) : km_(km) {}

  // "1600 m (km 1+600)"
  std::string at(std::int64_t m) const;
  // "cell 33, 1600 m (km 1+600)": a point feature's cell, where it stands.
  std::string cell_at(std::int64_t cell) const;
  // "cell 32, 1600 m (km 1+600)": an abbattimento point's cell.
  std::string abbattimento_at(std::int64_t cell) const;
  // "60 km/h from cell 33, … to cell 41, …; warning in cell 20, …", or
  // " (no end point)" in place of the end.
  std::string slowdown_stretch(const SlowdownView& w) const;

 private:
  const Chainage& km_;
};

// "1600 m"
std::string metres(std::int64_t m);
// `v` with `digits` decimals: "57.30"
std::string decimal(double v, int digits);

// "1: 4/5/0": one side of a signal, its kind and its three aspects.
std::string signal_side(int side, int first, int second, int third);
// "60/80/100 km/h, 2 stripes": one side of a speed-indicator board.
std::string board_side(const std::array<int, 3>& speeds, int stripes);
// " 12 14", each cell after a space, or " none".
std::string spaced_cells(const std::vector<std::int64_t>& cells);

}  // namespace tracciato
