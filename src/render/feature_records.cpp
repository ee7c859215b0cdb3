/*
 * Builds each drawn feature's hover text as a single line from the FeatureWords helpers that the
 * inspect text also uses, so the page words cells, metres and kilometre readings the same way.
 */
#include "render/feature_records.h"

#include "platform/clock_text.h"

namespace tracciato {

std::string FeatureRecords::station(const StationView& s) const {
  return "Station " + s.name + " (slot " + std::to_string(s.slot) + ", kind " +
         std::to_string(s.kind) + ") at " + at(s.position) + "; area " +
         std::to_string(s.area_start) + " to " + std::to_string(s.area_end) + " m; " +
         (s.stop_cell ? "stop " + cell_at(*s.stop_cell) : std::string("no stop cell")) + "; time " +
         clock_text(s.time_s);
}

std::string FeatureRecords::signal(const SignalView& g) const {
  return "Signal, " + cell_at(g.cell) + "; left " + signal_side(g.sx, g.s1, g.s2, g.s3) +
         ", right " + signal_side(g.dx, g.d1, g.d2, g.d3) + ", rapp " + std::to_string(g.rapp) +
         ", timer " + std::to_string(g.timer) + "; boards in cells" + spaced_cells(g.board_cells);
}

std::string FeatureRecords::slowdown(const SlowdownView& w) const {
  // Unlike the text report, both lists are always written here, even when they are empty.
  return "Slowdown " + slowdown_stretch(w) + "; pre-warning cells" +
         spaced_cells(w.pre_warning_cells) + "; abbattimento points in cells" +
         spaced_cells(w.abbattimento_cells);
}

std::string FeatureRecords::speed_board(const SpeedBoardView& b) const {
  return "Speed-indicator board, " + cell_at(b.cell) + "; left " +
         board_side(b.left, b.left_stripes) + ", right " + board_side(b.right, b.right_stripes);
}

std::string FeatureRecords::signboard(const SignboardView& b) const {
  return "Signboard \"" + b.text + "\", " + cell_at(b.cell) + "; text in slot " +
         std::to_string(b.slot);
}

std::string FeatureRecords::abbattimento(std::int64_t cell, const TrackCell& c) const {
  // The kind without value gives no values; every other kind lists value1 to value4.
  if (c.kind == cell_kind::abbattimento_without_value) {
    return "Abbattimento point without value, " + abbattimento_at(cell);
  }
  return "Abbattimento point, " + abbattimento_at(cell) + "; values " + std::to_string(c.value1) +
         ", " + std::to_string(c.value2) + ", " + std::to_string(c.value3) + ", " +
         std::to_string(c.value4);
}

}  // namespace tracciato
