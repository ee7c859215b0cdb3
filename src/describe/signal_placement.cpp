#include "describe/signal_placement.h"

#include "model/error_record.h"
#include "model/low_bits.h"
#include "model/rounding.h"
#include "model/slowdown_geometry.h"

namespace tracciato {

bool memo_segnale(ScenarioModel& model, SignalRecord& r) {
  const std::int64_t i = point_cell(r.posizione);
  TrackCell* signal = claim_free_cell(model, i, ErrorCode::signal_cell_taken, r.posizione);
  if (signal == nullptr) return false;
  signal->kind = cell_kind::signal;
  signal->value4 = low_16(10 * std::int64_t{r.rapp} + 3 * std::int64_t{r.sx} + r.dx);
  signal->value1 = low_16(10 * std::int64_t{r.s1} + r.d1);
  signal->value2 = low_16(10 * std::int64_t{r.s2} + r.d2);
  signal->value3 = low_16(10 * std::int64_t{r.s3} + r.d3);
  if (r.tempo >= 1 && r.tempo <= 100) r.tempo = 101;
  signal->timer = r.sx == 2 ? low_8(r.tempo) : 0;
  // Boards that would stand before the start of the track are dropped.
  for (std::int64_t b = 1; b <= 4; ++b) {
    if (TrackCell* board = model.cells->find(i - 2 * b)) {
      board->approach = low_8(10 * (3 * std::int64_t{r.sx} + r.dx) + b);
    }
  }
  return true;
}

namespace {

// The values of a slowdown's points, once all three cells are claimed.
void write_points(const SlowdownRecord& r, TrackCell& start, TrackCell& end, TrackCell* warning) {
  // End before start: when both fall in one cell it ends as the start.
  end.kind = cell_kind::slowdown_end;
  if (r.d_v != 0) end.value2 = low_16(r.d_v);
  start.kind = cell_kind::slowdown_start;
  if (r.d_v != 0) start.value2 = low_16(r.d_v);
  if (warning != nullptr) {
    warning->kind = cell_kind::slowdown_warning;
    if (r.d_v != 0) warning->value2 = low_16(r.d_v);
    warning->value1 = low_16(r.v);
  }
  for (TrackCell* point : {&start, &end}) point->value1 = low_16(r.v);
  for (TrackCell* point : {&start, &end}) point->value3 = low_16(r.f_tt);
}

// The four pre-warning marks, laid only when all four cells are free
// (error 20 otherwise).
bool lay_marks(ScenarioModel& model, const SlowdownRecord& r, const SlowdownCells& at) {
  for (std::int64_t k = 1; k <= pre_warning_marks; ++k) {
    if (claim_free_cell(model, at.mark(k), ErrorCode::pre_warning_cell_taken, r.x) == nullptr) {
      return false;
    }
  }
  for (std::int64_t k = 1; k <= pre_warning_marks; ++k) {
    TrackCell& cell = *model.cells->find(at.mark(k));
    cell.kind = cell_kind::pre_warning;
    cell.value1 = low_16(k);
    if (r.d_v != 0) cell.value2 = low_16(k);
  }
  return true;
}

}  // namespace

LaidSlowdown memo_rallentamento(ScenarioModel& model, const SlowdownRecord& r) {
  LaidSlowdown laid{slowdown_cells(r.x, r.l)};
  const SlowdownCells& at = laid.cells;
  TrackCell* warning = nullptr;
  if (at.warning) {
    warning = claim_free_cell(model, *at.warning, ErrorCode::warning_cell_taken, r.x);
    if (warning == nullptr) return laid;
  }
  TrackCell* start = claim_free_cell(model, at.start, ErrorCode::slowdown_start_taken, r.x);
  if (start == nullptr) return laid;
  // Also an end beyond the track: such a cell is never free.
  TrackCell* end = claim_free_cell(model, at.end, ErrorCode::slowdown_end_taken, r.x);
  if (end == nullptr) return laid;
  write_points(r, *start, *end, warning);
  laid.points = true;
  if (!at.warning || r.f_ta == 0) return laid;
  laid.marks = lay_marks(model, r, at);
  return laid;
}

}  // namespace tracciato
