#include "check/warning_table.h"

#include <gtest/gtest.h>

#include <string>

#include "support/reference_text.h"

namespace tracciato {
namespace {

// The reference lists every warning by name and explains it where the
// table's hint points.
TEST(WarningTable, EveryWarningIsInTheReferenceAndItsSectionIsAHeading) {
  const std::string text = reference_text();
  for (const WarningSpec& w : all_warnings()) {
    EXPECT_NE(text.find("`" + std::string(w.name) + "`"), std::string::npos) << w.name;
    EXPECT_TRUE(is_reference_heading(text, w.section)) << w.section;
  }
}

TEST(WarningTable, NamesLeadBackToTheirWarnings) {
  for (const WarningSpec& w : all_warnings()) EXPECT_EQ(warning_named(w.name), w.warning);
  EXPECT_EQ(warning_named("off_grid"), std::nullopt);
  EXPECT_EQ(warning_named(""), std::nullopt);
}

}  // namespace
}  // namespace tracciato
