#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace tracciato {

// The words of the two descriptions: every record the readers recognise,
// how they recognise it, and what each of its values means. The readers,
// the checker's keyword suggestions and warnings, and the reference all
// draw on this one table.

// Where a record stands: the [generale] section of the line text, the
// feature records after it, or the train text.
enum class RecordPlace { line_general, line_features, train };

// The records, each in the order its reader tests it.
enum class Record {
  route_length,
  progressive,
  scenery,
  signal_repetition,
  gradient,
  curve,
  montagna,
  speed_board,
  signboard,
  braked_mass,
  cars,
  speed,
  adhesion,
  clock,
  sand,
  signal,
  slowdown,
  abbattimento,
  station,
};
inline constexpr std::size_t record_count = static_cast<std::size_t>(Record::station) + 1;

// How a value is read: a number of that width or a text to the line end.
enum class Width { u8, i16, i32, text };

// How a number is kept in the compiled files, so that a value outside the
// range its stored form holds can be told as what the file holds instead.
struct StoredForm {
  enum class Kind {
    whole,     // kept as read: the range is what the reader accepts
    low_bits,  // round(value / divisor) + offset, cut to its low `bits`
    packed,    // a digit of a word shared with other fields (RecordEntry::words)
    clock,     // a part of a time of day: hours 0-23, minutes and seconds 0-59
    other,     // kept in a form of its own, told in the field's meaning
  };
  Kind kind = Kind::whole;
  int bits = 0;
  bool is_signed = false;  // the low bits read back with a sign
  std::int64_t offset = 0;
  std::int64_t divisor = 1;
};

struct FieldEntry {
  std::string_view name;  // as the readers and the reference call it
  Width width;
  std::string_view unit;     // "m", "km/h", "‰", or "" for a plain number
  std::string_view meaning;  // one line
  // The values the stored form holds as written: outside them a value
  // wraps, spills into the digits of the value it is packed with, or is
  // refused by the reader. A text's bounds are its length in bytes.
  std::int64_t least;
  std::int64_t most;
  StoredForm stored = {};
  // Where the compiled files keep the value and how, one line: an author
  // reads it to know what a number the tool does not interpret becomes.
  std::string_view stored_as = {};
  // The values the built-in route writes, so that an author who copies
  // one knows where it came from.
  std::string_view builtin = {};

  // The entry with its place in the compiled files and its built-in values.
  constexpr FieldEntry kept(std::string_view where, std::string_view values) const {
    FieldEntry entry = *this;
    entry.stored_as = where;
    entry.builtin = values;
    return entry;
  }
};

// A word of the compiled files that holds several fields, each times its
// weight: value4 = 10 * rapp + 3 * sx + dx, or counted in units of 5 km/h,
// round((100 * vas + vad) / 5). Its terms stand greatest weight first, the
// last of weight 1; unused terms have no field. It reads back digit by
// digit, each quotient cut toward zero and times the unit.
struct PackedWord {
  std::string_view name;
  struct Term {
    int field = -1;  // an index into the record's fields
    std::int64_t weight = 0;
  };
  std::array<Term, 3> terms;
  StoredForm stored;  // how the whole word is kept
  std::int64_t unit = 1;
};

struct RecordEntry {
  Record record;
  RecordPlace place;
  // What the checker says a field was read as ("pendenza", "sfondo").
  std::string_view name;
  // What messages call one ("gradient", "speed-indicator board").
  std::string_view noun;
  // The keyword as the reference spells it, N or Xn standing for the
  // variable part ("sfondo N", "curvaXn").
  std::string_view keyword;
  // Fragments a keyword field must all hold, anywhere in it.
  std::array<std::string_view, 2> fragments;
  // The variable part: what the reader picks by the first (or, for the
  // progressives, by each) of these the field holds, tested in this order.
  std::span<const std::string_view> variants;
  bool needs_variant;  // a field without one names no record
  bool any_case;       // the fragments ignore the case of ASCII letters
  // The spellings an author is expected to write, lower case.
  std::span<const std::string_view> spellings;
  std::span<const FieldEntry> fields;
  std::string_view section;  // of docs/formats.md
  std::span<const PackedWord> words = {};
};

// Every record, in reading order: by place, then as each reader tests them.
std::span<const RecordEntry> all_records();
// The records of one place, in the order their reader tests them.
std::span<const RecordEntry> records_of(RecordPlace place);
const RecordEntry& entry_of(Record record);
// The word a field is packed into, if it is.
const PackedWord* word_of(const RecordEntry& entry, int field);

// Whether a keyword field names the record.
bool names_record(const RecordEntry& entry, std::string_view token);
// Whether the field holds the variant, with the record's letter case.
bool holds_variant(const RecordEntry& entry, std::string_view token, std::string_view variant);

// The records of one place a keyword field names; a field may name more
// than one, each read in turn.
class NamedRecords {
 public:
  NamedRecords(RecordPlace place, std::string_view token);
  bool has(Record record) const { return named_[static_cast<std::size_t>(record)]; }
  // The first in reading order, which is what an observer is told.
  std::optional<Record> first() const { return first_; }

 private:
  std::array<bool, record_count> named_{};
  std::optional<Record> first_;
};

}  // namespace tracciato
