/*
 * Derives a station's area from its kind, position and length, refuses any bound outside 32 bits,
 * and lays approach boards before the stop cell that ends the area. set_station_area must run
 * first, since stop_cell_of and lay_station_boards read the area_end it stores.
 */
#include "describe/station_placement.h"

#include <limits>
#include <string>

#include "describe/field_reader.h"
#include "model/rounding.h"

namespace tracciato {
namespace {

// Kinds 5 and 6 end their area 150 m past the position; 7 and 8 lay it on
// both sides; neither extends its end.
bool ends_past_position(std::uint8_t kind) {
  return kind == 5 || kind == 6;
}
bool lays_both_sides(std::uint8_t kind) {
  return kind == 7 || kind == 8;
}

}  // namespace

std::int32_t checked_32(std::int64_t value, const char* what) {
  if (value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::int32_t>::max()) {
    // The check runs on the 64-bit value, so a position plus 150 that passes 2147483647 throws
    // here instead of wrapping.
    throw ReadFailure(std::string(what) + ", " + std::to_string(value) +
                      ", does not fit in -2147483648..2147483647");
  }
  return static_cast<std::int32_t>(value);
}

void set_station_area(SlotRecord& s, std::int64_t length, bool first_station) {
  const std::int64_t p = s.position;
  const auto area = [](std::int64_t metres) { return checked_32(metres, "the station area"); };
  if (ends_past_position(s.kind)) {
    s.area_end = area(p + 150);
    s.area_start = area(p - length);
    s.extend_end = 0;
  } else if (lays_both_sides(s.kind)) {
    s.area_start = area(p - length);
    s.area_end = area(p + length);
    s.extend_end = 0;
  } else {
    // Other kinds centre the area on the position through doubled sums: position 1000 and length
    // 300 give round(1700/2) = 850 and round(2300/2) = 1150, and a non-zero extend_end makes the
    // end round(2400/2) = 1200.
    s.area_start = area(round_half_even_div(2 * p - length, 2));
    s.area_end = area(round_half_even_div(2 * p + length + (s.extend_end != 0 ? 100 : 0), 2));
  }
  // Both clears come after the area is set, so a first station whose extend_end was non-zero keeps
  // the 50 m it added to its end.
  if (length < 600) s.flag_b = 0;
  if (first_station) {
    s.extend_end = 0;
    s.flag_b = 0;
  }
}

bool lays_stop_cell(const SlotRecord& s) {
  return s.kind < 25;
}

std::int64_t stop_cell_of(const SlotRecord& s) {
  // An area ending at 1150 m gives round(1150/50) - 1 = 22.
  return round_half_even_div(s.area_end, 50) - 1;
}

void lay_station_boards(CellArray& cells, const SlotRecord& s) {
  // Kinds 5 and 6, and kinds from 25 up, lay no boards.
  if (!lays_stop_cell(s) || ends_past_position(s.kind)) return;
  const std::int64_t stop_cell = stop_cell_of(s);
  for (int j = 1; j <= 4; ++j) {
    // Approach 81 goes nearest the stop and 84 farthest; a stop in cell 4 lays only 81 and 82, in
    // cells 3 and 2.
    if (stop_cell - j <= 1) continue;
    if (TrackCell* board = cells.find(stop_cell - j)) {
      board->approach = static_cast<std::uint8_t>(80 + j);
    }
  }
}

}  // namespace tracciato
