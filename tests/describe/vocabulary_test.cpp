/*
 * Checks the record vocabulary against the reference text and against field-name lookup.
 * reference_records parses every record row of the reference into its keyword and field names, and
 * the first test matches them to all_records in both directions, in field order. The second
 * requires each record's section to be a heading of the reference. The third feeds field names
 * from each place of a description to NamedRecords and compares the records it names, in
 * all_records order, and the first of them.
 */
#include "describe/vocabulary.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/reference_text.h"

namespace tracciato {
namespace {

// The reference's record tables: rows whose first cell is a record as
// written, "`keyword, field, field`", keyed by the keyword.
std::map<std::string, std::vector<std::string>> reference_records() {
  std::map<std::string, std::vector<std::string>> records;
  std::istringstream lines(reference_text());
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("| `")) continue;
    // The record runs from just after the opening backtick at column 3 to the next backtick.
    const std::size_t end = line.find('`', 3);
    std::istringstream parts(line.substr(3, end - 3));
    std::vector<std::string> words;
    // Each comma-separated part loses its leading spaces.
    for (std::string part; std::getline(parts, part, ',');) {
      words.push_back(part.substr(part.find_first_not_of(' ')));
    }
    // A field table's row holds a single name in backticks, so it gives fewer than two words.
    if (words.size() < 2) continue;  // a field table's row, not a record's
    const std::string keyword = words.front();
    words.erase(words.begin());
    // A keyword written in two rows keeps the fields of the later row.
    records[keyword] = words;
  }
  return records;
}

TEST(Vocabulary, TheReferenceNamesEveryRecordsFieldsInFileOrder) {
  auto documented = reference_records();
  for (const RecordEntry& entry : all_records()) {
    const std::string keyword(entry.keyword);
    const auto found = documented.find(keyword);
    ASSERT_NE(found, documented.end()) << keyword << " is missing from the reference";
    std::vector<std::string> fields;
    for (const FieldEntry& field : entry.fields) fields.emplace_back(field.name);
    EXPECT_EQ(found->second, fields) << keyword;
    // Matched keywords are removed, so whatever remains is in the reference but known to no
    // record.
    documented.erase(found);
  }
  for (const auto& [keyword, fields] : documented) {
    ADD_FAILURE() << keyword << " is in the reference but no reader knows it";
  }
}

TEST(Vocabulary, EverySectionItNamesIsAHeadingOfTheReference) {
  const std::string text = reference_text();
  for (const RecordEntry& entry : all_records())
    EXPECT_TRUE(is_reference_heading(text, entry.section)) << entry.section;
}

// A field names the records whose fragments it holds, the first in reading
// order being what the checker is told.
TEST(Vocabulary, AFieldNamesEveryRecordWhoseFragmentsItHolds) {
  const struct {
    RecordPlace place;
    const char* field;
    std::vector<Record> named;
  } cases[] = {
      {RecordPlace::line_general, "Lunghezza Percorso", {Record::route_length}},
      {RecordPlace::line_general, "progressiva chilometrica due", {Record::progressive}},
      {RecordPlace::line_general, "progressiva", {}},                   // no variant
      {RecordPlace::line_general, "Progressiva chilometrica uno", {}},  // exact letters
      {RecordPlace::line_general, "sfondo", {Record::scenery}},
      {RecordPlace::line_general, "ripetizione segnali", {Record::signal_repetition}},
      {RecordPlace::line_features, "CURVAD3", {Record::curve}},
      {RecordPlace::line_features,
       "cartello_indicatori_vmax",
       {Record::speed_board, Record::signboard}},
      {RecordPlace::line_features, "indicatore", {}},
      {RecordPlace::train, "velocit\xE0", {Record::speed}},
      {RecordPlace::train, "massa frenata", {Record::braked_mass}},
      {RecordPlace::train, "segnale di stazione", {Record::signal, Record::station}},
      {RecordPlace::train, "pendenza", {}},  // a line record
  };
  // Records are collected in all_records order, so each expected list follows that order, and its
  // front is what first() must return.
  for (const auto& c : cases) {
    const NamedRecords named(c.place, c.field);
    std::vector<Record> got;
    for (const RecordEntry& entry : all_records()) {
      if (named.has(entry.record)) got.push_back(entry.record);
    }
    EXPECT_EQ(got, c.named) << c.field;
    // When no record is named, first() must be empty.
    EXPECT_EQ(named.first(), c.named.empty() ? std::nullopt : std::optional(c.named.front()))
        << c.field;
  }
}

}  // namespace
}  // namespace tracciato
