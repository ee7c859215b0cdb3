#pragma once

#include <cstdint>
#include <optional>

#include "model/rounding.h"

namespace tracciato {

// Where a temporary slowdown lies in the cells: the one description of it
// that placing, viewing and comparing slowdowns share.

// The warning point stands this far before the start, when the start lies
// beyond warned_beyond.
inline constexpr std::int64_t warning_distance_m = 1200;
inline constexpr std::int64_t warned_beyond_m = 1500;
// The pre-warning marks just before the warning point, numbered from 1
// next to it.
inline constexpr std::int64_t pre_warning_marks = 4;

struct SlowdownCells {
  std::int64_t start = 0;               // the point cell of x
  std::int64_t end = 0;                 // the point cell of x + l
  std::optional<std::int64_t> warning;  // the point cell of x - 1200, when warned
  // The cell of mark 1, round((x - 1200) / 50); mark k lies k - 1 cells
  // before it. For x a multiple of 50 it is the cell just before the
  // warning point.
  std::int64_t first_mark = 0;

  std::int64_t mark(std::int64_t k) const { return first_mark - (k - 1); }
};

// A slowdown from x to x + l, as its record lays it.
constexpr SlowdownCells slowdown_cells(std::int64_t x, std::int64_t l) {
  const std::int64_t w = x - warning_distance_m;
  SlowdownCells cells;
  cells.start = point_cell(x);
  cells.end = point_cell(x + l);
  if (x > warned_beyond_m) cells.warning = point_cell(w);
  cells.first_mark = round_half_even_div(w, 50);
  return cells;
}

// In a compiled track, a slowdown's warning point lies this many cells
// before its start point (positions are multiples of 50 there), and mark k
// k cells before the warning point.
inline constexpr std::int64_t warning_cells_before_start = warning_distance_m / 50;

}  // namespace tracciato
