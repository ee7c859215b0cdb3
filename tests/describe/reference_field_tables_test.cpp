#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "describe/vocabulary.h"
#include "support/reference_text.h"

namespace tracciato {
namespace {

// A packed word as the reference writes it: "10·rapp + 3·sx + dx".
std::string word_formula(const RecordEntry& entry, const PackedWord& word) {
  std::string formula;
  for (const PackedWord::Term& term : word.terms) {
    if (term.field < 0) continue;
    if (!formula.empty()) formula += " + ";
    if (term.weight != 1) formula += std::to_string(term.weight) + "·";
    formula += entry.fields[static_cast<std::size_t>(term.field)].name;
  }
  return formula;
}

// The values the stored form holds as written, and the word it shares.
std::string faithful_range(const RecordEntry& entry, int field) {
  const FieldEntry& f = entry.fields[static_cast<std::size_t>(field)];
  std::string range = std::to_string(f.least) + ".." + std::to_string(f.most);
  if (f.width == Width::text) range += " bytes";
  if (const PackedWord* word = word_of(entry, field)) {
    range += ", shares `" + std::string(word->name) + "` = " + word_formula(entry, *word);
  }
  return range;
}

std::string_view width_name(Width width) {
  switch (width) {
    case Width::u8:
      return "u8";
    case Width::i16:
      return "i16";
    case Width::i32:
      return "i32";
    case Width::text:
      return "text";
  }
  return "?";
}

// A record's field table, exactly as the reference must hold it.
std::string field_table(const RecordEntry& entry) {
  std::string table = "Fields of `" + std::string(entry.keyword) + "`:\n\n";
  table +=
      "| field | read as | unit | meaning | stored as | stored faithfully | built-in route |\n";
  table += "|---|---|---|---|---|---|---|\n";
  for (std::size_t i = 0; i < entry.fields.size(); ++i) {
    const FieldEntry& f = entry.fields[i];
    table += "| `" + std::string(f.name) + "` | " + std::string(width_name(f.width)) + " | " +
             std::string(f.unit.empty() ? "—" : f.unit) + " | " + std::string(f.meaning) + " | " +
             std::string(f.stored_as) + " | " + faithful_range(entry, static_cast<int>(i)) + " | " +
             std::string(f.builtin) + " |\n";
  }
  return table;
}

// The text of a section, from its heading to the blank line before the
// next heading of level 2 or 3; its own deeper subsections are part of it.
std::string section_text(const std::string& text, std::string_view section) {
  for (const char* level : {"\n## ", "\n### "}) {
    const std::string start = level + std::string(section);
    for (std::size_t at = text.find(start); at != std::string::npos;
         at = text.find(start, at + 1)) {
      const char next = text[at + start.size()];
      if (next != '\n' && next != ' ') continue;
      const std::size_t end = std::min(text.find("\n## ", at + 1), text.find("\n### ", at + 1));
      return text.substr(at, end == std::string::npos ? std::string::npos : end + 1 - at);
    }
  }
  return {};
}

TEST(VocabularyReference, EveryFieldTellsWhereItIsStoredAndWhatTheBuiltInRouteWrites) {
  for (const RecordEntry& entry : all_records()) {
    for (const FieldEntry& f : entry.fields) {
      EXPECT_FALSE(f.stored_as.empty()) << entry.keyword << " " << f.name;
      EXPECT_FALSE(f.builtin.empty()) << entry.keyword << " " << f.name;
    }
  }
}

// The reference's field tables are the vocabulary's: a failure shows the
// table to paste under the record's section.
TEST(VocabularyReference, EachRecordsSectionHoldsItsFieldTable) {
  const std::string text = reference_text();
  for (const RecordEntry& entry : all_records()) {
    const std::string section = section_text(text, entry.section);
    ASSERT_FALSE(section.empty()) << entry.section;
    const std::string table = field_table(entry);
    EXPECT_NE(section.find("\n" + table + "\n"), std::string::npos)
        << "section " << entry.section << " should hold:\n\n"
        << table;
  }
}

}  // namespace
}  // namespace tracciato
