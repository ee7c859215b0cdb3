/*
 * Tests the keyword lookups. nearest_keyword offers a keyword of the record's place within two
 * edits, and near_general_header spots a misspelt general header. written_as_keyword tells whether
 * a field is a whole keyword of its place, and keyword_run_into_value splits a keyword joined to
 * its number by a blank.
 */
#include "check/keyword_spellings.h"

#include <gtest/gtest.h>

namespace tracciato {
namespace {

// Short names for the places the cases below use.
constexpr auto general = RecordPlace::line_general;
constexpr auto features = RecordPlace::line_features;
constexpr auto train = RecordPlace::train;

// Blanks around a field and capital letters are ignored, and a swap such as segnael or a missing
// letter is within reach. A near spelling of a keyword of another place gets no suggestion.
TEST(KeywordSpellings, NamesTheKeywordOfItsPlaceWithinTwoEditsAndNothingFarther) {
  const struct {
    const char* field;
    RecordPlace place;
    std::optional<std::string_view> keyword;
  } cases[] = {
      {"pendeza", features, "pendenza"},
      {"  Stazone ", train, "stazione"},
      {"rallentameto", train, "rallentamento"},
      {"segnael", train, "segnale"},
      {"curvsd3", features, "curvad3"},
      {"velocità", train, "velocita"},
      {"sfondo uo", general, "sfondo uno"},
      {"lunghezza percoso", general, "lunghezza percorso"},
      // A keyword of another place is not offered.
      {"pendeza", train, std::nullopt},
      {"stazone", features, std::nullopt},
      {"nota", train, std::nullopt},
      {"pendolino rapido", features, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(nearest_keyword(c.field, c.place), c.keyword) << c.field;
  EXPECT_TRUE(near_general_header("[general]"));
  EXPECT_TRUE(near_general_header("[Generali]"));
  // [curve], another header, is not taken for the general one.
  EXPECT_FALSE(near_general_header("[curve]"));
}

// A keyword counts only as the whole trimmed field. A longer field holding it, a part of a
// keyword, or a keyword of another place is not written as one.
TEST(KeywordSpellings, AKeywordIsWrittenWholeAndAlone) {
  const struct {
    const char* field;
    RecordPlace place;
    bool written;
  } cases[] = {
      {"pendenza", features, true},
      {" Pendenza ", features, true},
      {"curvas2", features, true},
      {"curvad12", features, true},  // its class is judged apart
      {"curva3", features, true},
      {"velocit\xE0", train, true},
      {"percentuale massa frenata", train, true},
      {"ripetizione segnali 4 codici", general, true},
      {"nota: da qui la pendenza sale", features, false},
      {"pendenza_max", features, false},
      {"curvatura", features, false},
      {"stazione", features, false},
      {"massa frenata", train, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(written_as_keyword(c.field, c.place), c.written) << c.field;
  }
}

// The number must follow the keyword after blanks or tabs, only the first number is taken, and the
// keyword keeps the case it was written in. A trailing blank with nothing after it, a word that is
// not a number, or a keyword of another place gives nothing.
TEST(KeywordSpellings, AKeywordRunIntoANumberByABlankIsFoundWithBothParts) {
  using Parts = std::optional<std::pair<std::string, std::string>>;
  const struct {
    const char* field;
    RecordPlace place;
    Parts parts;
  } cases[] = {
      {"stazione 4500", train, std::pair("stazione", "4500")},
      {" Pendenza\t5000\t8", features, std::pair("Pendenza", "5000")},
      {"curvad2  -300", features, std::pair("curvad2", "-300")},
      // A keyword's own blank is not where the comma was meant.
      {"lunghezza percorso 68000", general, std::pair("lunghezza percorso", "68000")},
      {"nota: pendenza 5", features, std::nullopt},
      {"pendenza sale 5", features, std::nullopt},
      {"stazione ", train, std::nullopt},
      {"stazione 4500", features, std::nullopt},
  };
  for (const auto& c : cases) {
    const auto found = keyword_run_into_value(c.field, c.place);
    // Turns the found parts into the same optional pair so that one EXPECT_EQ covers both
    // outcomes.
    EXPECT_EQ(found ? Parts(std::pair(found->keyword, found->value)) : std::nullopt, c.parts)
        << c.field;
  }
}

}  // namespace
}  // namespace tracciato
