#include "check/warning_table.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/reference_text.h"

namespace tracciato {
namespace {

// The names a document's table of warnings lists, in its order: rows that
// start with a backquoted name after the heading.
std::vector<std::string> listed_warnings(const std::string& text, const std::string& after) {
  std::vector<std::string> names;
  std::istringstream lines(text.substr(text.find(after)));
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("| `")) {
      if (!names.empty()) break;  // the table has ended
      continue;
    }
    names.push_back(line.substr(3, line.find('`', 3) - 3));
  }
  return names;
}

// The reference and the README list every warning, in the table's order,
// and the reference explains each where its hint points.
TEST(WarningTable, TheReferenceAndTheReadmeListEveryWarningInOrder) {
  std::vector<std::string> names;
  for (const WarningEntry& w : all_warnings()) names.emplace_back(w.name);
  const std::string reference = reference_text();
  EXPECT_EQ(listed_warnings(reference, "## 8. Warnings of check"), names);
  EXPECT_EQ(listed_warnings(checkout_text("README.md"), "| name | what it finds |"), names);
  for (const WarningEntry& w : all_warnings()) {
    EXPECT_TRUE(is_reference_heading(reference, w.section)) << w.section;
  }
}

TEST(WarningTable, NamesLeadBackToTheirWarnings) {
  for (const WarningEntry& w : all_warnings()) EXPECT_EQ(warning_named(w.name), w.warning);
  EXPECT_EQ(warning_named("off_grid"), std::nullopt);
  EXPECT_EQ(warning_named(""), std::nullopt);
}

}  // namespace
}  // namespace tracciato
