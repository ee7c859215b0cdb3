// What the driver's papers show that the descriptions do not hold, read from
// the optional `<NAME>_<NUMBER>_carte.txt` beside them: one line for each
// fact, a key and its fields separated by commas, the last field running to
// the end of the line so that it may hold a comma ("Cavalcavia Km.5,112").
// The compile step never reads this text, so it cannot change a compiled byte.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "describe/field_reader.h"

namespace tracciato {

// One key of the text and the fields that follow it; described once here,
// read by the reader and by `check`, and listed in the reference.
struct PaperKey {
  std::string_view key;
  std::vector<std::string_view> fields;  // their names, for the reference
  std::string_view meaning;
};

const std::vector<PaperKey>& paper_keys();

// A place of the card the descriptions do not know: a block post, a
// junction, an overpass.
struct Landmark {
  std::int64_t metres = 0;  // along the route, as the descriptions count
  std::string name;
  // Written indented, as the card writes junctions and overpasses;
  // otherwise written like a station.
  bool indented = false;
  LineColumn at;  // where the text names it
};

// Where a line of the text names a place, so that a name the route and the
// card do not have is refused where it stands.
struct PlaceNamed {
  std::string name;
  LineColumn at;
};

struct PaperExtras {
  std::string rank_and_speed;  // the title box's right cell: "V160 B"
  std::string classification;
  std::string blocked_mass;
  std::vector<Landmark> landmarks;
  // By the name of a station, as written in the train description, or of a
  // landmark.
  std::map<std::string, std::int64_t> dwell_s;
  std::map<std::string, std::string> passing_time;   // as printed: "12.25"
  std::map<std::string, std::string> recovery;       // as printed: "1.0"
  std::map<std::string, std::string> running_speed;  // Vel. Marc.
  std::map<std::string, std::string> rs_speed;       // No Rs
  std::map<std::string, std::string> written_name;   // a station's name as the card writes it
  std::set<std::string> left_off;                    // stations the card does not list
  std::vector<PlaceNamed> places_named;
};

// Throws PaperFault (unreadable_extras) at the field that cannot be read:
// an unknown key, a missing or extra field, a number out of range.
PaperExtras read_paper_extras(std::string_view bytes);

}  // namespace tracciato
