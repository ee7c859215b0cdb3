// What the driver's papers show that the descriptions do not hold, read from
// the optional `<NAME>_<NUMBER>_carte.txt` beside them: lines of a key and
// its fields, read with the descriptions' own field reader. The compile step
// never reads this text, so it cannot change a compiled byte.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tracciato {

// One key of the text and the fields that follow it; described once here,
// read by the reader and by `check`, and listed in the reference.
struct PaperKey {
  std::string_view key;
  std::vector<std::string_view> fields;  // their names, for the messages
  std::string_view meaning;
};

const std::vector<PaperKey>& paper_keys();

struct PaperExtras {
  std::string rank_and_speed;  // the title box's right cell: "V160 B"
  std::string classification;
  std::string blocked_mass;
  // By station name as written in the train description.
  std::map<std::string, std::int64_t> dwell_s;
  std::map<std::string, std::string> passing_time;  // as printed: "12.25"
  std::map<std::string, std::string> recovery;      // as printed: "1.0"
};

// Throws ReadFailure at the field that cannot be read: an unknown key, a
// missing field, a number out of range.
PaperExtras read_paper_extras(std::string_view bytes);

}  // namespace tracciato
