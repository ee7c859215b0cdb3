#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "describe/field_reader.h"
#include "describe/vocabulary.h"
#include "lsp/description_pair.h"
#include "model/chainage.h"
#include "platform/source_text.h"

namespace tracciato {

// The one reading of a pair of descriptions that every feature of the
// language server draws on: the pair compiled in memory, as `check` and
// `compile` compile it, with an observer that notes what the readers meet
// and where. Nothing here reads a description of its own accord: a field
// is what the readers said it was.

// Where a field stands: its line and first column as the readers count
// them (from 1, in bytes), and its length in bytes, trailing blanks left
// out. A field never runs over a line end.
struct FieldSpan {
  LineColumn at;
  int length = 0;

  // Whether the place lies on the field, its end included, where a cursor
  // just after the last character still stands on it.
  bool holds(TextPosition place) const;
};

// What a field is to the readers.
enum class FieldRole {
  keyword,  // names a record
  number,   // a value of a record
  text,     // a record's text value: a station's name, a signboard's text
  section,  // a section header, [generale] included
  comment,  // skipped where a keyword could stand, for the hyphen it holds
  skipped,  // read and passed over: before [generale], naming no record,
            // left over after a record's values, or the text's last field
};

struct ReadField {
  FieldRole role = FieldRole::skipped;
  FieldSpan span;
  int record = -1;  // keyword, number, text: an index into FileReading::records
  int field = -1;   // number, text: the index of its entry in the record's fields
};

// A record the readers named, and what they read of it.
struct ReadRecord {
  Record record = Record::route_length;
  FieldSpan keyword;
  std::string keyword_text;  // as written, in the code page
  // Its values were read to the end; a record whose reading failed keeps
  // its keyword alone.
  bool read_whole = false;
  std::vector<NumberRead> numbers;  // in the order of the vocabulary's fields
  std::optional<FieldSpan> text_span;
  std::string text;  // its text value, as stored
  // Where it was laid: its position field, the metres and the cell.
  struct Placement {
    LineColumn at;
    std::int64_t metres = 0;
    std::int64_t cell = 0;
  };
  std::optional<Placement> placement;
  int curve_class = 0;                                                // a curve's, when read
  std::optional<std::pair<std::int64_t, std::int64_t>> curve_metres;  // from, to
  int last_line = 0;                                                  // of its last field read

  const RecordEntry& entry() const { return entry_of(record); }
};

struct FileReading {
  std::shared_ptr<const SourceText> source;
  std::vector<ReadRecord> records;          // in text order
  std::vector<ReadField> fields;            // in text order, none overlapping
  std::optional<LineColumn> general_opens;  // the field that opened [generale]
  // Of the line text: the section header that closed [generale].
  std::optional<LineColumn> general_ends;

  int last_line = 0;  // the number of the text's last line

  // The field under the place, if any.
  const ReadField* field_at(TextPosition place) const;
  // The bytes a span covers.
  std::string_view text_of(const FieldSpan& span) const;
};

struct PairReading {
  std::array<FileReading, 2> files;  // the line's, the train's
  Chainage chainage{SlotTable{}};    // the line's progressives, as read

  const FileReading& file(Side side) const { return files[side == Side::line ? 0 : 1]; }
};

// Reads the pair. When a fault ends the reading, the record it stands at is
// blanked out and the pair read again, as `check` does to see past it, so
// that what follows is read too; what each reading told first is kept.
PairReading read_pair(const DescriptionPair& pair);

// The names the two texts are read under: the pair's own paths, or two of
// their own should both be one path.
std::array<std::filesystem::path, 2> reading_names(const DescriptionPair& pair);

}  // namespace tracciato
