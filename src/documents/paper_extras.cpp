#include "documents/paper_extras.h"

#include <algorithm>

#include "describe/field_reader.h"

namespace tracciato {

const std::vector<PaperKey>& paper_keys() {
  static const std::vector<PaperKey> keys = {
      {"rango", {"text"}, "the rank and top speed in the title box, e.g. V160 B"},
      {"classificazione", {"text"}, "the train's classification"},
      {"massa_bloccata", {"text"}, "the blocked mass, e.g. 280T"},
      {"sosta", {"station", "seconds"}, "how long the train stands at a station (60 if not given)"},
      {"passaggio", {"station", "time"}, "the passing time printed for a station without a stop"},
      {"recupero", {"station", "minutes"}, "the recovery time printed beside a station"},
  };
  return keys;
}

namespace {
// The longest a train stands at a station: a day.
constexpr std::int64_t longest_dwell_s = std::int64_t{24} * 3600;

void store(PaperExtras& extras, std::string_view key, FieldReader& reader) {
  if (key == "rango") {
    extras.rank_and_speed = reader.text();
  } else if (key == "classificazione") {
    extras.classification = reader.text();
  } else if (key == "massa_bloccata") {
    extras.blocked_mass = reader.text();
  } else if (key == "sosta") {
    const std::string station = reader.text();
    extras.dwell_s[station] = reader.number(0, longest_dwell_s);
  } else if (key == "passaggio") {
    const std::string station = reader.text();
    extras.passing_time[station] = reader.text();
  } else if (key == "recupero") {
    const std::string station = reader.text();
    extras.recovery[station] = reader.text();
  }
}
}  // namespace

PaperExtras read_paper_extras(std::string_view bytes) {
  FieldReader reader(bytes);
  PaperExtras extras;
  while (!reader.at_end()) {
    const std::string key = reader.text();
    const auto& keys = paper_keys();
    if (std::none_of(keys.begin(), keys.end(), [&](const PaperKey& k) { return k.key == key; })) {
      throw ReadFailure("unknown key \"" + key + "\"", reader.last_field());
    }
    store(extras, key, reader);
  }
  return extras;
}

}  // namespace tracciato
