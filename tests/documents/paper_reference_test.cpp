// The reference lists the papers text's keys and the papers' faults as the
// program describes them, in the same order and words.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "documents/paper_extras.h"
#include "documents/paper_fault.h"
#include "support/reference_text.h"

namespace tracciato {
namespace {

// The rows of the first table after `heading`.
std::vector<std::string> table_rows_after(const std::string& text, const std::string& heading) {
  std::vector<std::string> rows;
  std::istringstream lines(text.substr(text.find(heading)));
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("|---")) continue;
    if (!line.starts_with("| ")) {
      if (!rows.empty()) break;  // the table has ended
      continue;
    }
    rows.push_back(line);
  }
  if (!rows.empty()) rows.erase(rows.begin());  // the heading row
  return rows;
}

TEST(PaperReference, ListsEveryKeyOfThePapersText) {
  std::vector<std::string> expected;
  for (const PaperKey& k : paper_keys()) {
    std::string fields;
    for (const std::string_view f : k.fields)
      fields += (fields.empty() ? "" : ", ") + std::string(f);
    expected.push_back("| `" + std::string(k.key) + "` | " + fields + " | " +
                       std::string(k.meaning) + " |");
  }
  EXPECT_EQ(table_rows_after(reference_text(), "### 9.2 The papers text"), expected);
}

TEST(PaperReference, ListsEveryFaultOfThePapers) {
  std::vector<std::string> expected;
  for (const PaperFaultInfo& f : paper_fault_codes()) {
    expected.push_back("| " + std::to_string(static_cast<int>(f.code)) + " | " +
                       std::string(f.meaning) + " |");
  }
  EXPECT_EQ(table_rows_after(reference_text(), "### 9.3 Faults of the papers"), expected);
  // Each fault's note points to a section the reference has.
  for (const PaperFaultInfo& f : paper_fault_codes()) {
    EXPECT_TRUE(is_reference_heading(reference_text(), f.section)) << f.section;
  }
}

}  // namespace
}  // namespace tracciato
