#pragma once

#include <string>

#include "describe/records.h"
#include "model/scenario_model.h"
#include "model/slowdown_geometry.h"

namespace tracciato {

// Lays a signal in the cell of its position and its four boards 2, 4, 6 and
// 8 cells before it; error 16 when the signal's cell is taken. A tempo from 1
// to 100 is raised to 101 in the record. True when the signal was laid.
bool memo_segnale(ScenarioModel& model, SignalRecord& r);

// What a slowdown laid, and where.
struct LaidSlowdown {
  SlowdownCells cells;
  bool points = false;  // its warning (when warned), start and end points
  bool marks = false;   // its four pre-warning marks
  // Laid as the record asks: a refusal of the marks leaves the points.
  bool whole(const SlowdownRecord& r) const {
    return points && (marks || !cells.warning || r.f_ta == 0);
  }
};

// Lays a temporary slowdown: its warning point 1200 m before the start
// (beyond 1500 m), start and end points, and with f_ta the four pre-warning
// cells. Errors 17 to 20 name the cell that was taken.
LaidSlowdown memo_rallentamento(ScenarioModel& model, const SlowdownRecord& r);

// Which point of the slowdown found its cell taken (error 17 to 20), that
// cell, and where the point lies from the slowdown's start: the error
// record keeps the start, which is not where the clash is.
std::string slowdown_clash(const ScenarioModel& model, const SlowdownRecord& r,
                           const SlowdownCells& at);

}  // namespace tracciato
