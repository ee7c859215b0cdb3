/*
 * Guesses whether a description text is a line or a train description. It reads each line's first
 * field and counts how many name a train record and how many name a line record in the vocabulary.
 * Lines whose keyword holds a hyphen are skipped.
 */
#include "describe/description_kind.h"

#include "describe/vocabulary.h"
#include "platform/line_ends.h"

namespace tracciato {
namespace {

// The first field of the line that starts at `at`: a record's keyword.
std::string_view first_field(std::string_view text, std::size_t at) {
  std::size_t end = at;
  while (end < text.size() && text[end] != ',' && line_end_at(text, end) == 0) ++end;
  return text.substr(at, end - at);
}

bool names_a_record(RecordPlace place, std::string_view field) {
  return NamedRecords(place, field).first().has_value();
}

}  // namespace

DescriptionKind description_kind(std::string_view text) {
  int line_records = 0;
  int train_records = 0;
  for (std::size_t at = 0; at < text.size(); at = next_line_start(text, at)) {
    const std::string_view field = first_field(text, at);
    if (field.find('-') != std::string_view::npos) continue;  // a comment, as the readers skip
    // A keyword that names a train record counts only as train, even if it also names a line
    // record.
    if (names_a_record(RecordPlace::train, field)) {
      ++train_records;
    } else if (names_a_record(RecordPlace::line_general, field) ||
               names_a_record(RecordPlace::line_features, field)) {
      ++line_records;
    }
  }
  // A tie gives unclear, and so does a text with no recognised records at all.
  if (line_records == train_records) return DescriptionKind::unclear;
  return line_records > train_records ? DescriptionKind::line : DescriptionKind::train;
}

}  // namespace tracciato
