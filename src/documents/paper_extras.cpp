/*
 * Reads the papers text, one key per line, into a `PaperExtras`. Each key is looked up in a single
 * table that pairs its `PaperKey` description with a store function. That function reads the
 * line's remaining fields and records them in the extras. Names of stations and places are also
 * logged with the field they came from, so that `generated_papers` can later refuse unknown ones
 * at that position. A `ReadFailure` anywhere is rethrown as a `PaperFault` carrying a position.
 */
#include "documents/paper_extras.h"

#include <algorithm>
#include <functional>

#include "documents/paper_fault.h"
#include "platform/code_page.h"

namespace tracciato {

namespace {
// The longest a train stands at a station, and the longest route: a day,
// and the million metres a route may run.
constexpr std::int64_t longest_dwell_s = std::int64_t{24} * 3600;
// These bound the numbers: a dwell may run from 0 to 86400 seconds, and a landmark may sit from
// metre 0 to metre 1,000,000.
constexpr std::int64_t longest_route_m = 1'000'000;

// A field as UTF-8 without its trailing blanks: the text is written in the
// descriptions' code page, and the papers are drawn in UTF-8.
std::string trimmed(std::string bytes) {
  while (!bytes.empty() && (bytes.back() == ' ' || bytes.back() == '\t')) bytes.pop_back();
  // Only trailing spaces and tabs are cut, so "Fonteviva \t" becomes "Fonteviva", while leading
  // blanks pass into the conversion unchanged.
  return from_code_page(bytes);
}

// A place is named last on its line, so that its name may hold a comma.
std::string place(FieldReader& reader, PaperExtras& extras) {
  // The name takes the rest of the line, and its field is logged so that a later unknown-place
  // fault can point at it.
  std::string name = trimmed(reader.rest_of_line());
  extras.places_named.push_back({name, reader.last_field()});
  return name;
}

using Store = std::function<void(FieldReader&, PaperExtras&)>;

// Keeps a value printed on the row of the place named after it.
Store by_place(std::map<std::string, std::string> PaperExtras::*told) {
  // The value comes first and the place after it, so "passaggio 12.08+ Fonteviva" sets
  // `passing_time["Fonteviva"]` to "12.08+". A later line for the same place overwrites the
  // earlier one.
  return [told](FieldReader& reader, PaperExtras& extras) {
    std::string value = trimmed(reader.text());
    (extras.*told)[place(reader, extras)] = std::move(value);
  };
}

Store landmark(bool indented) {
  return [indented](FieldReader& reader, PaperExtras& extras) {
    // A landmark is not added to `places_named`, because it is itself one of the places the text
    // adds that other keys may name.
    const std::int64_t metres = reader.number(0, longest_route_m);
    std::string name = trimmed(reader.rest_of_line());
    // An empty name is refused with no position given; the position falls back to the last field
    // read in `read_paper_extras`.
    if (name.empty()) throw ReadFailure("a place needs a name after its metres");
    extras.landmarks.push_back({metres, std::move(name), indented, reader.last_field()});
  };
}

Store text_of(std::string PaperExtras::*told) {
  return [told](FieldReader& reader, PaperExtras& extras) {
    // A single-text key takes the whole rest of the line, and a repeated key keeps only its last
    // value.
    extras.*told = trimmed(reader.rest_of_line());
  };
}

struct KeyReading {
  PaperKey key;
  Store store;
};

const std::vector<KeyReading>& key_readings() {
  // The keys are found by a linear search in this order, and `paper_keys` lists them in the same
  // order.
  static const std::vector<KeyReading> readings = {
      {{"rango", {"text"}, "the rank and top speed in the title box's right cell, e.g. V160 B"},
       text_of(&PaperExtras::rank_and_speed)},
      {{"classificazione", {"text"}, "the train's classification, e.g. R"},
       text_of(&PaperExtras::classification)},
      {{"massa_bloccata", {"text"}, "the blocked mass, e.g. 280T"},
       text_of(&PaperExtras::blocked_mass)},
      {{"posto",
        {"metres", "name"},
        "a place written like a station at a route metre, counted as in the descriptions: a "
        "block post, a junction. A change of the line speed at that metre goes on its row"},
       landmark(false)},
      {{"punto",
        {"metres", "name"},
        "a place written indented, as the card writes junctions and overpasses; otherwise as "
        "posto"},
       landmark(true)},
      {{"sosta",
        {"seconds", "station"},
        "how long the train stands at a station: its arrival is that much before the time of "
        "the train description (60 if not given)"},
       [](FieldReader& reader, PaperExtras& extras) {
         // For example, "sosta 90 Fonteviva" makes the train stand 90 seconds; a value above 86400
         // is refused by the reader.
         const std::int64_t seconds = reader.number(0, longest_dwell_s);
         extras.dwell_s[place(reader, extras)] = seconds;
       }},
      {{"passaggio",
        {"time", "place"},
        "the passing time of a station without a stop or of a place, as printed: 12.08+"},
       by_place(&PaperExtras::passing_time)},
      {{"recupero",
        {"minutes", "place"},
        "the recovery time printed on a place's row (the destination's on a row below it): 1.0"},
       by_place(&PaperExtras::recovery)},
      {{"marcia", {"speed", "place"}, "the Vel. Marc. column on a place's row"},
       by_place(&PaperExtras::running_speed)},
      {{"rs", {"speed", "place"}, "the No Rs column on a place's row"},
       by_place(&PaperExtras::rs_speed)},
      {{"scritta",
        {"station", "name"},
        "how the card writes a station's name, e.g. a halt in small letters: Fonteviva"},
       [](FieldReader& reader, PaperExtras& extras) {
         // The station is a single field and the written form takes the rest of the line, so only
         // the written form may hold a comma. Only the station is checked as a known place.
         const std::string station = trimmed(reader.text());
         extras.places_named.push_back({station, reader.last_field()});
         extras.written_name[station] = trimmed(reader.rest_of_line());
       }},
      {{"omessa", {"station"}, "a station the card does not list"},
       [](FieldReader& reader, PaperExtras& extras) {
         // `left_off` is a set, so naming the same station twice leaves it once.
         extras.left_off.insert(place(reader, extras));
       }},
  };
  return readings;
}

void read_line(FieldReader& reader, PaperExtras& extras) {
  const std::string key = trimmed(reader.text());
  // An empty key with nothing after it is a blank line and is skipped; an empty key followed by
  // more fields falls through as an unknown key "".
  if (key.empty() && reader.at_line_start()) return;  // a blank line
  const auto& readings = key_readings();
  const auto found = std::find_if(readings.begin(), readings.end(),
                                  [&](const KeyReading& k) { return k.key.key == key; });
  if (found == readings.end()) {
    throw ReadFailure("unknown key \"" + key + "\"", reader.last_field());
  }
  // A key alone on its line is refused before its store runs, so each store can rely on at least
  // one more field.
  if (reader.at_line_start()) throw ReadFailure("\"" + key + "\" needs a value after it");
  found->store(reader, extras);
  // Whatever the store leaves unread on the line is refused, and the message gives the key's
  // documented field count, such as one for "rango".
  if (!reader.at_line_start() && !reader.at_end()) {
    throw ReadFailure("\"" + key + "\" takes " + std::to_string(found->key.fields.size()) +
                      " field" + (found->key.fields.size() == 1 ? "" : "s") +
                      "; this line has more");
  }
}
}  // namespace

const std::vector<PaperKey>& paper_keys() {
  // Built once from the readings table, keeping the same order and copying only the descriptions.
  static const std::vector<PaperKey> keys = [] {
    std::vector<PaperKey> all;
    for (const KeyReading& k : key_readings()) all.push_back(k.key);
    return all;
  }();
  return keys;
}

PaperExtras read_paper_extras(std::string_view bytes) {
  FieldReader reader(bytes);
  PaperExtras extras;
  try {
    while (!reader.at_end()) read_line(reader, extras);
  } catch (const ReadFailure& failure) {
    // A failure that carries no position of its own is placed at the last field the reader took.
    throw PaperFault(PaperFaultCode::unreadable_extras, failure.what(),
                     failure.where().value_or(reader.last_field()));
  }
  return extras;
}

}  // namespace tracciato
