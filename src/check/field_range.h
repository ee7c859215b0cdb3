#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "describe/field_reader.h"
#include "describe/vocabulary.h"

namespace tracciato {

// A number the compiled files cannot hold as written.
struct RangeSlip {
  std::size_t field;  // an index into the record's fields
  std::string message;
};

// The numbers of one record, in field order, that its stored form would
// change: what is written, the range kept faithfully, and what the files
// hold instead, read back.
std::vector<RangeSlip> range_slips(const RecordEntry& entry, std::span<const NumberRead> numbers);

// What the compiled files keep of field `f` of a record read whole, for a
// field not kept as read: "value4 = 10 * rapp + 3 * sx + dx is stored as 7,
// which reads back as rapp = 0, sx = 2, dx = 1", "it is stored as 94 (the
// low 8 bits of gradient + 100), which reads back as -6", or, of a part of
// a time, "its time reads 12:05:00". Empty for a field kept as read.
std::string stored_value(const RecordEntry& entry, std::size_t f,
                         std::span<const NumberRead> numbers);

}  // namespace tracciato
