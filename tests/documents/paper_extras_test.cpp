// The `_carte.txt` text: what the papers need beyond the descriptions.
#include "documents/paper_extras.h"

#include <gtest/gtest.h>

#include "describe/field_reader.h"

namespace tracciato {
namespace {

TEST(PaperExtras, ReadsEveryKeyInAnyOrderWithCrLfOrLf) {
  const PaperExtras extras = read_paper_extras(
      "rango, V160 B\r\n"
      "classificazione, R\n"
      "massa_bloccata, 280T\n"
      "sosta, LINDRA PORTA EST, 90\n"
      "passaggio, FONTEVIVA, 12.25\n"
      "recupero, LINDRA PORTA EST, 1.0\n");
  EXPECT_EQ(extras.rank_and_speed, "V160 B");
  EXPECT_EQ(extras.classification, "R");
  EXPECT_EQ(extras.blocked_mass, "280T");
  EXPECT_EQ(extras.dwell_s, (std::map<std::string, std::int64_t>{{"LINDRA PORTA EST", 90}}));
  EXPECT_EQ(extras.passing_time, (std::map<std::string, std::string>{{"FONTEVIVA", "12.25"}}));
  EXPECT_EQ(extras.recovery, (std::map<std::string, std::string>{{"LINDRA PORTA EST", "1.0"}}));
}

TEST(PaperExtras, AnEmptyTextLeavesEveryCellBlank) {
  const PaperExtras extras = read_paper_extras("");
  EXPECT_EQ(extras.rank_and_speed, "");
  EXPECT_TRUE(extras.dwell_s.empty());
}

TEST(PaperExtras, RefusesAnUnknownKeyAndABadNumberWhereTheyStand) {
  struct Case {
    std::string_view text;
    std::string what;
    LineColumn at;
  };
  const std::vector<Case> cases = {
      {"rango, V160 B\nvelocita, 160\n", "unknown key \"velocita\"", {2, 1}},
      {"sosta, VALSORDA, un minuto\n", "expected a whole number, found \"un\"", {1, 18}},
  };
  for (const Case& c : cases) {
    try {
      read_paper_extras(c.text);
      ADD_FAILURE() << c.text;
    } catch (const ReadFailure& failure) {
      EXPECT_EQ(failure.what(), c.what);
      ASSERT_TRUE(failure.where().has_value()) << c.text;
      EXPECT_EQ(*failure.where(), c.at) << c.text;
    }
  }
}

}  // namespace
}  // namespace tracciato
