#include "lsp/record_fields.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <string_view>
#include <tuple>

#include "check/check_route.h"
#include "compile/compile_outcome.h"
#include "compile/memorizza_percorso.h"
#include "describe/reading_observer.h"
#include "describe/source_map.h"
#include "platform/line_ends.h"
#include "platform/path_text.h"

namespace tracciato {
namespace {

// A field's place in its text, as a key.
using Place = std::pair<int, int>;
Place place_of(LineColumn at) {
  return {at.line, at.column};
}

std::string_view without_trailing_blanks(std::string_view field) {
  const std::size_t last = field.find_last_not_of(" \t");
  return last == std::string_view::npos ? std::string_view{} : field.substr(0, last + 1);
}

FieldSpan span_of_text(LineColumn at, std::string_view field) {
  return {at, static_cast<int>(without_trailing_blanks(field).size())};
}

// A field the readers told of in a keyword's place, or before [generale];
// or the keyword of a record whose fault ended a reading, which a record of
// [generale] tells only once read.
struct HeardField {
  enum class Kind { keyword, comment, preamble, opening, last, stopped };
  Kind kind = Kind::keyword;
  std::string field;
  RecordPlace place = RecordPlace::train;
  std::optional<Record> record;
};

// A record's values, as record_values tells them.
struct HeardValues {
  LineColumn keyword_at;
  Record record = Record::route_length;
  std::vector<NumberRead> numbers;
  std::string text;
};

// By the keyword's line and column, the record, and its turn among the
// records of that keyword and kind (a progressive keyword may name three).
using RecordKey = std::tuple<int, int, Record, int>;

// What the readers told of one text, over every reading of it: of each
// field, what the first reading to reach it said.
struct HeardText {
  std::map<Place, HeardField> fields;
  std::map<RecordKey, HeardValues> records;
  std::map<Place, ReadRecord::Placement> positions;
  std::map<Place, int> curve_classes;                                  // by the keyword's place
  std::map<Place, std::pair<std::int64_t, std::int64_t>> curve_spans;  // by the start's
};

using Heard = std::array<HeardText, 2>;  // the line's, the train's

class Listener final : public ReadingObserver {
 public:
  explicit Listener(Heard& heard) : heard_(heard) {}

  void keyword(int text, LineColumn at, std::string_view field, RecordPlace place,
               std::optional<Record> record) override {
    told(text, at, {HeardField::Kind::keyword, std::string(field), place, record});
  }
  void comment(int text, LineColumn at, std::string_view field, RecordPlace place) override {
    told(text, at, {HeardField::Kind::comment, std::string(field), place, std::nullopt});
  }
  void last_field(int text, LineColumn at, std::string_view field, RecordPlace place) override {
    told(text, at, {HeardField::Kind::last, std::string(field), place, std::nullopt});
  }
  void preamble(int text, LineColumn at, std::string_view field, bool opens) override {
    const auto kind = opens ? HeardField::Kind::opening : HeardField::Kind::preamble;
    const RecordPlace place = text == 0 ? RecordPlace::line_general : RecordPlace::train;
    told(text, at, {kind, std::string(field), place, std::nullopt});
  }
  void position(int text, LineColumn at, std::int64_t metres, std::int64_t cell,
                Record /*record*/) override {
    if (HeardText* t = of(text)) {
      t->positions.try_emplace(place_of(at), ReadRecord::Placement{at, metres, cell});
    }
  }
  void curve(int text, LineColumn at, std::string_view /*field*/, int curve_class) override {
    if (HeardText* t = of(text)) t->curve_classes.try_emplace(place_of(at), curve_class);
  }
  void curve_span(int text, LineColumn at, std::int64_t start, std::int64_t end) override {
    if (HeardText* t = of(text)) t->curve_spans.try_emplace(place_of(at), start, end);
  }
  void record_values(int text, LineColumn keyword_at, Record record,
                     std::span<const NumberRead> numbers, std::string_view text_value) override {
    HeardText* t = of(text);
    if (t == nullptr) return;
    const int turn = turns_[{text, keyword_at.line, keyword_at.column, record}]++;
    t->records.try_emplace(
        RecordKey{keyword_at.line, keyword_at.column, record, turn},
        HeardValues{keyword_at, record, {numbers.begin(), numbers.end()}, std::string(text_value)});
  }

 private:
  HeardText* of(int text) {
    return text == 0 || text == 1 ? &heard_[static_cast<std::size_t>(text)] : nullptr;
  }
  void told(int text, LineColumn at, const HeardField& field) {
    if (HeardText* t = of(text)) t->fields.try_emplace(place_of(at), field);
  }

  Heard& heard_;
  std::map<std::tuple<int, int, int, Record>, int> turns_;  // of this reading
};

// A reading of the pair, and the record whose fault ended it, if one did.
struct Reading {
  std::optional<SourceLocation> stopped_at;
  std::size_t work = 0;  // bytes of text read, and a sixteenth a plan row
};

Reading read_once(const std::array<std::filesystem::path, 2>& names,
                  const std::array<std::string, 2>& texts, Heard& heard, SlotTable& slots) {
  ScenarioModel model;
  SourceMap map;
  Listener listener(heard);
  const std::string& line = texts[0];
  const std::string& train = texts[1];
  const DescriptionSources sources{names[0], names[1], &line, &train};
  const CompileOutcome outcome =
      compile_outcome(model, [&] { compile_scenario(model, true, sources, map, &listener); });
  slots = model.slots;
  Reading reading{std::nullopt, texts[0].size() + texts[1].size()};
  if (model.plan) reading.work += static_cast<std::size_t>(model.plan->last_row() + 1) / 16;
  // A fault that leaves no track (a route length that cannot be read) stops
  // the build too: reading on past it is what shows the rest.
  if (outcome.diagnostic) reading.stopped_at = model.fault.record;
  return reading;
}

// A request comes at each keystroke: a text with many faults is read again
// for a few of them, not for all.
constexpr int most_readings = 100;
constexpr std::size_t reading_budget = std::size_t{4} << 20;

// The text from the start of the field at `at` on.
std::string_view from_field(const SourceText& source, LineColumn at) {
  const std::string_view line = source.line(at.line);
  const auto offset = static_cast<std::size_t>(line.data() - source.bytes().data()) +
                      static_cast<std::size_t>(at.column - 1);
  return source.bytes().substr(std::min(offset, source.bytes().size()));
}

// A place found by a reader started at `origin`, in the whole text.
LineColumn moved_by(LineColumn origin, LineColumn found) {
  if (found.line == 1) return {origin.line, origin.column + found.column - 1};
  return {origin.line + found.line - 1, found.column};
}

// The field at `at`, read as the readers read a text field.
std::string field_text(const SourceText& source, LineColumn at) {
  try {
    FieldReader reader(from_field(source, at));
    return reader.text();
  } catch (const ReadFailure&) {
    return {};
  }
}

// Where a record's text value starts: it follows the record's last number.
LineColumn field_after_number(const SourceText& source, LineColumn number_at) {
  FieldReader reader(from_field(source, number_at));
  reader.number(std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max());
  reader.text();
  return moved_by(number_at, reader.last_field());
}

std::optional<std::size_t> text_field_of(const RecordEntry& entry) {
  for (std::size_t f = 0; f < entry.fields.size(); ++f) {
    if (entry.fields[f].width == Width::text) return f;
  }
  return std::nullopt;
}

void place_keyword(ReadRecord& record, const HeardText& heard, const SourceText& source,
                   LineColumn at) {
  const auto told = heard.fields.find(place_of(at));
  const bool heard_whole =
      told != heard.fields.end() && told->second.kind != HeardField::Kind::stopped;
  record.keyword_text = heard_whole ? told->second.field : field_text(source, at);
  record.keyword = span_of_text(at, record.keyword_text);
  record.keyword_text = std::string(without_trailing_blanks(record.keyword_text));
  record.last_line = at.line;
  if (const auto c = heard.curve_classes.find(place_of(at)); c != heard.curve_classes.end()) {
    record.curve_class = c->second;
  }
}

void place_text_value(ReadRecord& record, const SourceText& source) {
  if (!text_field_of(record.entry()) || record.numbers.empty()) return;
  const LineColumn at = field_after_number(source, record.numbers.back().at);
  record.text_span = span_of_text(at, record.text);
  record.last_line = std::max(record.last_line, at.line);
}

// What became of the values: the cell a position laid, a curve's metres.
void note_outcome(ReadRecord& record, const HeardText& heard) {
  for (const NumberRead& n : record.numbers) {
    record.last_line = std::max(record.last_line, n.at.line);
    const auto laid = heard.positions.find(place_of(n.at));
    if (laid != heard.positions.end() && !record.placement) record.placement = laid->second;
  }
  if (record.numbers.empty()) return;
  const auto curve = heard.curve_spans.find(place_of(record.numbers.front().at));
  if (curve != heard.curve_spans.end()) record.curve_metres = curve->second;
}

ReadRecord record_read(const HeardValues& values, const HeardText& heard,
                       const SourceText& source) {
  ReadRecord record;
  record.record = values.record;
  record.read_whole = true;
  record.numbers = values.numbers;
  record.text = values.text;
  place_keyword(record, heard, source, values.keyword_at);
  place_text_value(record, source);
  note_outcome(record, heard);
  return record;
}

// The values of a record whose reading failed, read as its reader reads
// them, a field at a time in the vocabulary's order and width, up to the
// field that failed: where the values went is what its author wants to see.
void read_up_to_failure(ReadRecord& record, const SourceText& source) {
  const LineColumn from = record.keyword.at;
  FieldReader reader(from_field(source, from));
  std::vector<NumberRead> numbers;
  reader.keep_numbers(&numbers);
  try {
    reader.text();  // the keyword
    for (const FieldEntry& field : record.entry().fields) {
      switch (field.width) {
        case Width::u8:
          reader.u8();
          break;
        case Width::i16:
          reader.i16();
          break;
        case Width::i32:
          reader.i32();
          break;
        case Width::text:
          record.text = reader.text();
          record.text_span = span_of_text(moved_by(from, reader.last_field()), record.text);
          break;
      }
    }
  } catch (const ReadFailure&) {
    // The reader stopped here too.
  }
  for (NumberRead& n : numbers) n.at = moved_by(from, n.at);
  record.numbers = std::move(numbers);
}

// The record a field told at `at` names, if any: the readers say so of a
// keyword; the keyword of a record that stopped a reading of [generale] is
// looked up as its reader looks it up.
std::optional<Record> record_named(const HeardField& field, const SourceText& source, LineColumn at,
                                   RecordPlace stopped_place) {
  if (field.kind == HeardField::Kind::keyword) return field.record;
  if (field.kind != HeardField::Kind::stopped) return std::nullopt;
  return NamedRecords(stopped_place, field_text(source, at)).first();
}

// Records whose keyword was told but whose values were not: their reading
// failed. A record of [generale] is told only once read, so one that
// failed is known by the fault that ended the reading at it.
void add_unread_records(std::vector<ReadRecord>& records, const HeardText& heard,
                        const SourceText& source, RecordPlace stopped_place) {
  std::set<Place> read;
  for (const ReadRecord& r : records) read.insert(place_of(r.keyword.at));
  for (const auto& [place, field] : heard.fields) {
    if (read.contains(place)) continue;
    const LineColumn at{place.first, place.second};
    const auto named = record_named(field, source, at, stopped_place);
    if (!named) continue;
    ReadRecord record;
    record.record = *named;
    place_keyword(record, heard, source, at);
    read_up_to_failure(record, source);
    note_outcome(record, heard);
    records.push_back(std::move(record));
  }
}

bool is_section_header(std::string_view field) {
  return field.find('[') != std::string_view::npos && field.find(']') != std::string_view::npos;
}

FieldRole role_of(const HeardField& field) {
  switch (field.kind) {
    case HeardField::Kind::comment:
      return FieldRole::comment;
    case HeardField::Kind::opening:
      return FieldRole::section;
    case HeardField::Kind::preamble:
      return FieldRole::skipped;
    case HeardField::Kind::stopped:
      return FieldRole::keyword;
    default:
      return is_section_header(field.field) ? FieldRole::section : FieldRole::skipped;
  }
}

void add_record_fields(std::map<Place, ReadField>& fields, const std::vector<ReadRecord>& records) {
  for (std::size_t r = 0; r < records.size(); ++r) {
    const ReadRecord& record = records[r];
    const int index = static_cast<int>(r);
    fields.try_emplace(place_of(record.keyword.at),
                       ReadField{FieldRole::keyword, record.keyword, index});
    for (std::size_t f = 0; f < record.numbers.size(); ++f) {
      const NumberRead& n = record.numbers[f];
      fields.try_emplace(place_of(n.at), ReadField{FieldRole::number, FieldSpan{n.at, n.width},
                                                   index, static_cast<int>(f)});
    }
    if (record.text_span) {
      const auto field = static_cast<int>(*text_field_of(record.entry()));
      fields.try_emplace(place_of(record.text_span->at),
                         ReadField{FieldRole::text, *record.text_span, index, field});
    }
  }
}

// Every field in text order; of two that overlap, which no reading of one
// text gives, the first is kept.
std::vector<ReadField> in_text_order(const std::map<Place, ReadField>& fields) {
  std::vector<ReadField> ordered;
  for (const auto& [place, field] : fields) {
    const bool overlaps =
        !ordered.empty() && ordered.back().span.at.line == field.span.at.line &&
        ordered.back().span.at.column + ordered.back().span.length > field.span.at.column;
    if (!overlaps) ordered.push_back(field);
  }
  return ordered;
}

std::vector<ReadField> fields_of(const std::vector<ReadRecord>& records, const HeardText& heard,
                                 const SourceText& source) {
  std::map<Place, ReadField> fields;
  add_record_fields(fields, records);
  for (const auto& [place, told] : heard.fields) {
    const LineColumn at{place.first, place.second};
    const std::string field =
        told.kind == HeardField::Kind::stopped ? field_text(source, at) : told.field;
    const FieldSpan span = span_of_text(at, field);
    // An empty field (an empty line, a line blanked to read past a fault)
    // shows nothing.
    if (span.length > 0) fields.try_emplace(place, ReadField{role_of(told), span});
  }
  return in_text_order(fields);
}

// Where [generale] opens, and the section header that closes it.
void find_general_section(FileReading& file, const HeardText& heard) {
  for (const auto& [place, field] : heard.fields) {
    const LineColumn at{place.first, place.second};
    if (field.kind == HeardField::Kind::opening && !file.general_opens) file.general_opens = at;
    const bool closes = field.kind == HeardField::Kind::keyword && !field.record &&
                        field.place == RecordPlace::line_general && is_section_header(field.field);
    if (closes && !file.general_ends) file.general_ends = at;
  }
}

// Where a record of the text stands whose reading stopped before its
// keyword was told: in [generale] of the line text, in the train text.
RecordPlace stopped_place(Side side) {
  return side == Side::train ? RecordPlace::train : RecordPlace::line_general;
}

FileReading file_reading(const HeardText& heard, std::string bytes,
                         const std::filesystem::path& name, Side side) {
  FileReading file;
  file.source = std::make_shared<const SourceText>(utf8_of(name), std::move(bytes));
  for (const auto& [key, values] : heard.records) {
    file.records.push_back(record_read(values, heard, *file.source));
  }
  add_unread_records(file.records, heard, *file.source, stopped_place(side));
  std::stable_sort(file.records.begin(), file.records.end(),
                   [](const ReadRecord& a, const ReadRecord& b) {
                     return place_of(a.keyword.at) < place_of(b.keyword.at);
                   });
  file.fields = fields_of(file.records, heard, *file.source);
  find_general_section(file, heard);
  const std::string_view text = file.source->bytes();
  for (std::size_t start = 0; start != std::string_view::npos;
       start = next_line_start(text, start)) {
    ++file.last_line;
  }
  return file;
}

}  // namespace

bool FieldSpan::holds(TextPosition place) const {
  const int first = at.column - 1;
  return place.line == at.line - 1 && place.character >= first && place.character <= first + length;
}

const ReadField* FileReading::field_at(TextPosition place) const {
  for (const ReadField& field : fields) {
    if (field.span.holds(place)) return &field;
  }
  return nullptr;
}

std::string_view FileReading::text_of(const FieldSpan& span) const {
  return source->line(span.at.line)
      .substr(static_cast<std::size_t>(span.at.column - 1), static_cast<std::size_t>(span.length));
}

std::array<std::filesystem::path, 2> reading_names(const DescriptionPair& pair) {
  if (pair.line.path != pair.train.path) return {pair.line.path, pair.train.path};
  return {std::filesystem::path("line description"), std::filesystem::path("train description")};
}

PairReading read_pair(const DescriptionPair& pair) {
  const auto names = reading_names(pair);
  std::array<std::string, 2> texts{pair.line.text, pair.train.text};
  Heard heard;
  SlotTable slots{};
  std::set<std::tuple<std::string, int, int>> stepped_over;
  std::size_t spent = 0;
  for (int n = 0; n < most_readings; ++n) {
    const Reading reading = read_once(names, texts, heard, slots);
    if (!reading.stopped_at) break;
    const SourceLocation& at = *reading.stopped_at;
    const std::size_t text = at.file == utf8_of(names[1]) ? 1 : 0;
    heard[text].fields.try_emplace(Place{at.line, at.column},
                                   HeardField{HeardField::Kind::stopped, {}, {}, std::nullopt});
    spent += reading.work;
    if (spent + reading.work > reading_budget) break;
    if (!stepped_over.emplace(at.file, at.line, at.column).second) break;
    remove_record(texts[text], at);
  }
  PairReading pair_reading;
  pair_reading.chainage = Chainage(slots);
  pair_reading.files[0] = file_reading(heard[0], pair.line.text, names[0], Side::line);
  pair_reading.files[1] = file_reading(heard[1], pair.train.text, names[1], Side::train);
  return pair_reading;
}

}  // namespace tracciato
