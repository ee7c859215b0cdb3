/*
 * Builds the Markdown of a hover for one place in one file of the pair. It reads the pair, finds
 * the field at the place, and then takes one of two paths. On a keyword, it gives one summary for
 * each record the keyword names: the record's noun and keyword, its fields with their units, and a
 * curve class when there is one. On any other field, it names that field and its meaning, the
 * value as read, where a position laid the record or where a curve runs, and how the value is
 * kept. After either, it appends each finding of check that sits exactly at the field's start, and
 * the field's span becomes the hover's range.
 */
#include "lsp/hover.h"

#include <optional>
#include <string>
#include <vector>

#include "check/check_route.h"
#include "check/field_range.h"
#include "lsp/protocol_terms.h"
#include "lsp/record_fields.h"
#include "model/scenario_view.h"
#include "platform/path_text.h"

namespace tracciato {
namespace {

// For example, 1200 gives "1200 m".
std::string metres(std::int64_t m) {
  return std::to_string(m) + " m";
}

// "`posizione` (m)", or "`sx`" for a plain number.
std::string field_name(const FieldEntry& field) {
  std::string name = "`" + std::string(field.name) + "`";
  if (!field.unit.empty()) name += " (" + std::string(field.unit) + ")";
  return name;
}

// "**signal** `segnale`": the record as messages and the reference name it.
std::string record_title(const RecordEntry& entry) {
  return "**" + std::string(entry.noun) + "** " + code_span(utf8_text(entry.keyword));
}

// For a record whose fields are `a` and `b` in metres, this gives "**noun** `keyword`, 2 fields:
// `a`, `b` (m)". The class line appears only when curve_class is above zero.
std::string keyword_summary(const ReadRecord& record) {
  const RecordEntry& entry = record.entry();
  std::string text = record_title(entry) + ", " + std::to_string(entry.fields.size()) +
                     (entry.fields.size() == 1 ? " field" : " fields") + ":";
  for (std::size_t f = 0; f < entry.fields.size(); ++f) {
    text += (f == 0 ? " " : ", ") + field_name(entry.fields[f]);
  }
  if (record.curve_class > 0) {
    text += "\n\nRead as class " + std::to_string(record.curve_class) + ".";
  }
  return text + "\n\nSee docs/formats.md, " + std::string(entry.section) + ".";
}

// Where a position took the record: its cell, and the line's kilometre.
std::string placement_text(const ReadRecord::Placement& laid, const Chainage& chainage) {
  // Begins with a comma because it continues the "Value: …" sentence of number_value. The cell's
  // span runs from point_metres to profile_metres of that cell.
  return ", at km " + chainage.at(laid.metres) + "; laid from cell " + std::to_string(laid.cell) +
         ", which holds metres " + std::to_string(point_metres(laid.cell)) + " to " +
         std::to_string(profile_metres(laid.cell)) + ".";
}

std::string curve_text(const std::pair<std::int64_t, std::int64_t>& span,
                       const Chainage& chainage) {
  // span.first is where the curve starts and span.second where it runs to, both in metres.
  return ", at km " + chainage.at(span.first) + "; the curve runs to " + metres(span.second) +
         ", km " + chainage.at(span.second) + ", and lays no cell.";
}

// Only the number read at the placement's own place names the cell it laid. The curve's run is
// given on field 0, and only when the placement did not already answer. A width of 0 means the
// value was read from an empty field.
std::string number_value(const ReadRecord& record, std::size_t f, const Chainage& chainage) {
  const NumberRead& n = record.numbers[f];
  const FieldEntry& field = record.entry().fields[f];
  std::string text = "Value: " + code_span(std::to_string(n.value));
  if (!field.unit.empty()) text += " " + std::string(field.unit);
  if (n.width == 0) text += ", the field being empty";
  if (record.placement && record.placement->at == n.at) {
    return text + placement_text(*record.placement, chainage);
  }
  if (f == 0 && record.curve_metres) return text + curve_text(*record.curve_metres, chainage);
  return text + ".";
}

std::string text_value(const ReadRecord& record) {
  if (record.text.empty()) return "Value: none, the field being empty.";
  return "Value: " + code_span(utf8_text(record.text)) + ".";
}

// A field index below numbers.size() is a number; any index past them is read as the record's
// text.
std::string value_summary(const ReadRecord& record, std::size_t f, const Chainage& chainage) {
  const RecordEntry& entry = record.entry();
  const FieldEntry& field = entry.fields[f];
  std::string text =
      record_title(entry) + ", field " + std::to_string(f + 1) + " of " +
      std::to_string(entry.fields.size()) + ": " + field_name(field) + "\n\n" +
      std::string(field.meaning) + "\n\n" +
      (f < record.numbers.size() ? number_value(record, f, chainage) : text_value(record));
  if (!field.stored_as.empty()) text += "\n\nKept in: " + std::string(field.stored_as) + ".";
  // An empty result from stored_value adds nothing.
  const std::string stored = stored_value(entry, f, record.numbers);
  if (!stored.empty()) text += "\n\nIn the files, " + stored + ".";
  return text;
}

// What `check` finds at the field that starts at `at`.
std::vector<Diagnostic> findings_at(const DescriptionPair& pair, Side side, LineColumn at) {
  // Index 0 of the names is the line's file and index 1 the train's. The whole check runs over
  // both texts, and the findings are then kept by file name, line and column.
  const auto names = reading_names(pair);
  CheckRequest request;
  request.line = names[0];
  request.train = names[1];
  request.scenario = pair.scenario;
  request.train_number = pair.train_number;
  const std::string file = utf8_of(names[side == Side::line ? 0 : 1]);
  std::vector<Diagnostic> found;
  for (Diagnostic& d :
       check_text_findings(request, {pair.line.text, pair.train.text}).diagnostics) {
    // A diagnostic without a place is never shown in a hover.
    if (d.at && d.at->file == file && d.at->line == at.line && d.at->column == at.column) {
      found.push_back(std::move(d));
    }
  }
  return found;
}

std::string finding_text(const Diagnostic& d) {
  const bool error = d.severity == Severity::error;
  // An error is tagged with its code, for example "[error 12]"; a warning is tagged with its name,
  // as "[-Wname]".
  const std::string tag = error ? "[error " + std::to_string(d.code) + "]" : "[-W" + d.name + "]";
  return std::string(error ? "**error**: " : "**warning**: ") + valid_utf8(d.message) + " " +
         code_span(tag);
}

// Of each record the keyword names, once: a progressive keyword may name
// the same record three times over.
std::string keyword_text(const FileReading& file, const ReadField& field) {
  std::string text;
  std::optional<Record> last;
  for (const ReadRecord& record : file.records) {
    // A record is matched by its keyword's place. It is dropped only when it equals the record
    // summarised just before it.
    if (!(record.keyword.at == field.span.at) || record.record == last) continue;
    last = record.record;
    // A horizontal rule separates the summaries when there are several.
    if (!text.empty()) text += "\n\n---\n\n";
    text += keyword_summary(record);
  }
  return text;
}

}  // namespace

nlohmann::json hover(const DescriptionPair& pair, Side side, TextPosition at) {
  if (pair.file(side).stand_in) return nullptr;
  const PairReading reading = read_pair(pair);
  const FileReading& file = reading.file(side);
  const ReadField* field = file.field_at(at);
  // A field whose record is below 0 belongs to no record, so it gets no hover.
  if (field == nullptr || field->record < 0) return nullptr;
  std::string text = field->role == FieldRole::keyword
                         ? keyword_text(file, *field)
                         : value_summary(file.records[static_cast<std::size_t>(field->record)],
                                         static_cast<std::size_t>(field->field), reading.chainage);
  for (const Diagnostic& d : findings_at(pair, side, field->span.at)) {
    text += "\n\n" + finding_text(d);
  }
  // The range is the field's whole span, so the editor marks the full field and not only the
  // character under the pointer.
  return {{"contents", {{"kind", "markdown"}, {"value", text}}},
          {"range", range_json(field->span)}};
}

}  // namespace tracciato
