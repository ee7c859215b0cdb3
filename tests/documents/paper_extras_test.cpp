// The `_carte.txt` text: what the papers need beyond the descriptions.
#include "documents/paper_extras.h"

#include <gtest/gtest.h>

#include "documents/paper_fault.h"

namespace tracciato {
namespace {

TEST(PaperExtras, ReadsEveryKeyWithCrLfOrLfAndNamesHoldingCommas) {
  // One record per line: the key, then fields split at commas, except the last field, which keeps
  // its commas, so "Cavalcavia Km.5,112" stays one name. CR LF and LF both end a line, and
  // trailing blanks are cut, so classificazione reads R. The empty fourth line is skipped but
  // still counted, and the last line needs no line break.
  const PaperExtras extras = read_paper_extras(
      "rango, V160 B\r\n"
      "classificazione, R  \n"
      "massa_bloccata, 280T\n"
      "\n"
      "posto, 1500, Posto di Blocco P103\n"
      "punto, 5100, Cavalcavia Km.5,112\n"
      "sosta, 90, LINDRA PORTA EST\n"
      "passaggio, 12.08+, Posto di Blocco P103\n"
      "recupero, 1.0, LINDRA PORTA EST\n"
      "marcia, 150, Cavalcavia Km.5,112\n"
      "rs, 140, Cavalcavia Km.5,112\n"
      "scritta, FONTEVIVA, Fonteviva\n"
      "omessa, VILLA SORVA");
  EXPECT_EQ(extras.rank_and_speed, "V160 B");
  EXPECT_EQ(extras.classification, "R");
  EXPECT_EQ(extras.blocked_mass, "280T");
  // posto gives a flush landmark, punto an indented one.
  ASSERT_EQ(extras.landmarks.size(), 2u);
  EXPECT_EQ(extras.landmarks[0].metres, 1500);
  EXPECT_EQ(extras.landmarks[0].name, "Posto di Blocco P103");
  EXPECT_FALSE(extras.landmarks[0].indented);
  EXPECT_EQ(extras.landmarks[1].name, "Cavalcavia Km.5,112");
  EXPECT_TRUE(extras.landmarks[1].indented);
  using Told = std::map<std::string, std::string>;
  EXPECT_EQ(extras.dwell_s, (std::map<std::string, std::int64_t>{{"LINDRA PORTA EST", 90}}));
  EXPECT_EQ(extras.passing_time, (Told{{"Posto di Blocco P103", "12.08+"}}));
  EXPECT_EQ(extras.recovery, (Told{{"LINDRA PORTA EST", "1.0"}}));
  EXPECT_EQ(extras.running_speed, (Told{{"Cavalcavia Km.5,112", "150"}}));
  EXPECT_EQ(extras.rs_speed, (Told{{"Cavalcavia Km.5,112", "140"}}));
  EXPECT_EQ(extras.written_name, (Told{{"FONTEVIVA", "Fonteviva"}}));
  EXPECT_EQ(extras.left_off, (std::set<std::string>{"VILLA SORVA"}));
  // Every name of a place, where it stands, for the papers to refuse one
  // the route does not have.
  std::vector<std::string> named;
  for (const PlaceNamed& p : extras.places_named) {
    named.push_back(p.name + " " + std::to_string(p.at.line) + ":" + std::to_string(p.at.column));
  }
  EXPECT_EQ(named, (std::vector<std::string>{"LINDRA PORTA EST 7:12", "Posto di Blocco P103 8:20",
                                             "LINDRA PORTA EST 9:16", "Cavalcavia Km.5,112 10:14",
                                             "Cavalcavia Km.5,112 11:10", "FONTEVIVA 12:10",
                                             "VILLA SORVA 13:9"}));
}

TEST(PaperExtras, ReadsTheDescriptionsCodePage) {
  const PaperExtras extras = read_paper_extras("posto, 200, Localit\xE0 Prato\n");
  EXPECT_EQ(extras.landmarks.at(0).name, "Localit\u00E0 Prato");
}

TEST(PaperExtras, AnEmptyTextLeavesEveryCellBlank) {
  const PaperExtras extras = read_paper_extras("");
  EXPECT_EQ(extras.rank_and_speed, "");
  EXPECT_TRUE(extras.landmarks.empty());
  EXPECT_TRUE(extras.dwell_s.empty());
}

TEST(PaperExtras, RefusesWhatCannotBeReadWhereItStands) {
  struct Case {
    std::string_view text;
    std::string what;
    LineColumn at;
  };
  const std::vector<Case> cases = {
      {"rango, V160 B\nvelocita, 160\n", "unknown key \"velocita\"", {2, 1}},
      {"sosta, un minuto, VALSORDA\n", "expected a whole number, found \"un\"", {1, 8}},
      {"sosta, 90000, VALSORDA\n", "90000 does not fit in 0..86400", {1, 8}},
      {"posto, -5, Posto di Blocco\n", "-5 does not fit in 0..1000000", {1, 8}},
      {"rango\n", "\"rango\" needs a value after it", {1, 1}},
      {"marcia, 120\n", "the text ends where a value was expected", {1, 9}},
      {"posto, 1500,\nrango, R\n", "a place needs a name after its metres", {1, 13}},
  };
  for (const Case& c : cases) {
    try {
      read_paper_extras(c.text);
      ADD_FAILURE() << c.text;
    } catch (const PaperFault& fault) {
      EXPECT_EQ(fault.code(), PaperFaultCode::unreadable_extras);
      EXPECT_EQ(fault.what(), c.what) << c.text;
      ASSERT_TRUE(fault.where().has_value()) << c.text;
      EXPECT_EQ(*fault.where(), c.at) << c.text;
    }
  }
}

}  // namespace
}  // namespace tracciato
