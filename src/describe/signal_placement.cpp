#include "describe/signal_placement.h"

#include <utility>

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

namespace {

std::string from_start(std::int64_t distance) {
  const std::int64_t apart = distance < 0 ? -distance : distance;
  return std::to_string(apart) + " m " + (distance < 0 ? "before" : "after") +
         " the slowdown's start";
}

// The point that found its cell taken, as the error's code tells it, and
// where that point lies. Each ends naming the start, which the error
// record's position that follows is.
std::pair<std::string, std::string> clashing_point(ErrorCode code, const SlowdownRecord& r,
                                                   std::int64_t mark) {
  const std::int64_t warning_m = std::int64_t{r.x} - warning_distance_m;
  const std::string warning_at =
      " at " + std::to_string(warning_m) + " m, " + from_start(-warning_distance_m);
  switch (code) {
    case ErrorCode::warning_cell_taken:
      return {"the warning point", "," + warning_at};
    case ErrorCode::slowdown_start_taken:
      return {"the start point", ", at the slowdown's start"};
    case ErrorCode::slowdown_end_taken:
      return {"the end point",
              ", at " + std::to_string(std::int64_t{r.x} + r.l) + " m, " + from_start(r.l)};
    default:
      return {"pre-warning mark " + std::to_string(mark),
              ", before the warning point" + warning_at};
  }
}

}  // namespace

std::string slowdown_clash(const ScenarioModel& model, const SlowdownRecord& r,
                           const SlowdownCells& at) {
  const std::int64_t cell = model.fault.cell.value_or(0);
  const auto [point, where] =
      clashing_point(static_cast<ErrorCode>(model.error_code), r, at.first_mark - cell + 1);
  std::string clash = point + " would fall in cell " + std::to_string(cell);
  if (!model.cells->contains(cell)) {
    clash += " (the track ends at cell " + std::to_string(model.cells->last()) + ")";
  }
  return clash + where;
}

}  // namespace tracciato
