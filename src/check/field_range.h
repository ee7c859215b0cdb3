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

}  // namespace tracciato
