/*
 * Formats the phrases that describe features: metres, cells, slowdowns, signal sides, board sides
 * and cell lists. FeatureWords holds a Chainage reference that adds the km form to each metre
 * figure, and every cell phrase is built on at().
 */
#include "model/feature_words.h"

#include <cstdio>

namespace tracciato {

std::string metres(std::int64_t m) {
  return std::to_string(m) + " m";
}

std::string decimal(double v, int digits) {
  std::array<char, 64> text{};
  (void)std::snprintf(text.data(), text.size(), "%.*f", digits, v);
  return text.data();
}

std::string FeatureWords::at(std::int64_t m) const {
  return metres(m) + " (km " + km_.at(m) + ")";
}

std::string FeatureWords::cell_at(std::int64_t cell) const {
  return "cell " + std::to_string(cell) + ", " + at(point_metres(cell));
}

std::string FeatureWords::abbattimento_at(std::int64_t cell) const {
  return "cell " + std::to_string(cell) + ", " + at(abbattimento_metres(cell));
}

std::string FeatureWords::slowdown_stretch(const SlowdownView& w) const {
  std::string text = std::to_string(w.speed) + " km/h from " + cell_at(w.start_cell);
  // A slowdown with no end cell gets " (no end point)" in place of the " to …" part; the warning
  // part is added only when a warning cell exists.
  text += w.end_cell ? " to " + cell_at(*w.end_cell) : std::string(" (no end point)");
  if (w.warning_cell) text += "; warning in " + cell_at(*w.warning_cell);
  return text;
}

std::string signal_side(int side, int first, int second, int third) {
  return std::to_string(side) + ": " + std::to_string(first) + "/" + std::to_string(second) + "/" +
         std::to_string(third);
}

std::string board_side(const std::array<int, 3>& speeds, int stripes) {
  return std::to_string(speeds[0]) + "/" + std::to_string(speeds[1]) + "/" +
         std::to_string(speeds[2]) + " km/h, " + std::to_string(stripes) + " stripes";
}

std::string spaced_cells(const std::vector<std::int64_t>& cells) {
  std::string text;
  for (const std::int64_t c : cells) text += " " + std::to_string(c);
  // An empty list gives " none", keeping the leading space so that callers append either result
  // after a label in the same way.
  return text.empty() ? " none" : text;
}

}  // namespace tracciato
