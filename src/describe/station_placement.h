#pragma once

#include <cstdint>

#include "model/scenario_model.h"
#include "model/slot_record.h"

namespace tracciato {

// Where a station lays itself once its fields are read: its area around its
// position, which the kind decides, and for most kinds a stop cell at the
// end of the area with approach boards before it.

// A value outside 32 bits, as the reader refuses it (error 25).
std::int32_t checked_32(std::int64_t value, const char* what);

// Sets the area from the position and the length, clearing the flags the
// length and the slot clear. Each kind stores its fields in an order of its
// own: a value outside 32 bits throws with the fields before it stored.
void set_station_area(SlotRecord& s, std::int64_t length, bool first_station);

// The stop cell at the end of the area, for kinds below 25.
bool lays_stop_cell(const SlotRecord& s);
std::int64_t stop_cell_of(const SlotRecord& s);

// The four approach boards before the stop cell, those beyond cell 1, for
// the kinds that have them.
void lay_station_boards(CellArray& cells, const SlotRecord& s);

}  // namespace tracciato
