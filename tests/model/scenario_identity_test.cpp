#include "model/scenario_identity.h"

#include <gtest/gtest.h>

#include "model/scenario_model.h"
#include "platform/code_page.h"

namespace tracciato {
namespace {

// Every name a scenario's files take, from one identity: the writers and
// the readers of each file rely on these bytes alone.
TEST(ScenarioIdentityTest, NamesEveryFileOfTheScenario) {
  ScenarioModel model;
  model.scenario_name = "Orvale_Sud";
  model.train_number = "2206";
  const ScenarioIdentity id = ScenarioIdentity::of(model);
  const std::pair<std::string, const char*> names[] = {
      {id.line_file(), "Orvale_Sud_linea.dat"},
      {id.scenario_file(), "Orvale_Sud_2206.sim"},
      {id.track_file(), "Orvale_Sud_2206.dat"},
      {id.line_text(), "Orvale_Sud_linea.txt"},
      {id.train_text(), "Orvale_Sud_2206-.txt"},
      {id.notes(), "Orvale_Sud_2206_note.txt"},
      {id.slowdown_order(), "Orvale_Sud_2206_rallentamenti.txt"},
      {id.train_card(), "Orvale_Sud_2206_scheda_treno.txt"},
      {id.paper_extras(), "Orvale_Sud_2206_carte.txt"},
      {id.page(), "Orvale_Sud_2206.html"},
  };
  for (const auto& [formed, expected] : names) EXPECT_EQ(formed, expected);
}

// Inside the compiled files a name is text of the descriptions' code page;
// as a file name it is the system's text (UTF-8 here): e with a grave
// accent is the byte E8 inside, the bytes C3 A8 outside.
TEST(ScenarioIdentityTest, ANameIsCodePageTextInsideAndTheSystemsTextOutside) {
  ScenarioModel model;
  ScenarioIdentity{"Prad\xC3\xA8", "7\xC3\xA8"}.name(model);
  EXPECT_EQ(model.scenario_name, "Prad\xE8");
  EXPECT_EQ(model.train_number, "7\xE8");
  const ScenarioIdentity back = ScenarioIdentity::of(model);
  EXPECT_EQ(back.scenario_file(), "Prad\xC3\xA8_7\xC3\xA8.sim");
  EXPECT_EQ(back.line_file(), "Prad\xC3\xA8_linea.dat");
}

TEST(ScenarioIdentityTest, ANameTheCodePageCannotHoldIsRefusedByItsCharacter) {
  const struct {
    ScenarioIdentity identity;
    const char* message;
  } cases[] = {
      {{"Prad\xC4\x9Bk", "7"},
       "character \xC4\x9B (U+011B) has no byte in the Windows-1252 code page in the scenario "
       "name"},
      {{"Pradek", "7\xE2\x84\x96"},
       "character \xE2\x84\x96 (U+2116) has no byte in the Windows-1252 code page in the train "
       "number"},
  };
  for (const auto& c : cases) {
    ScenarioModel model;
    try {
      c.identity.name(model);
      ADD_FAILURE() << c.message;
    } catch (const EncodingError& failure) {
      EXPECT_STREQ(failure.what(), c.message);
    }
  }
}

// Every name the identity forms reads back to that identity, and a name
// of neither form to nothing: the scenario and the train number are never
// empty, and the number is what follows the last underscore.
TEST(ScenarioIdentityTest, AFileNameReadsBackToTheIdentityThatFormedIt) {
  const ScenarioIdentity id{"Orvale_Sud", "2206"};
  const std::pair<std::string, const char*> cases[] = {
      {id.line_text(), "line text Orvale_Sud"},
      {id.train_text(), "train text Orvale_Sud 2206"},
      {id.line_file(), "line file Orvale_Sud"},
      {id.scenario_file(), "scenario file Orvale_Sud 2206"},
      {id.track_file(), "track file Orvale_Sud 2206"},
      {"Prad\xC3\xA8_linea-.txt", "train text Prad\xC3\xA8 linea"},
      {"A_B_7x.sim", "scenario file A_B 7x"},
      {"_linea.txt", ""},
      {"_linea.dat", ""},
      {"S_linea.TXT", ""},
      {"S_1.txt", ""},
      {"S-.txt", ""},
      {"_1-.txt", ""},
      {"S_-.txt", ""},
      {"S.sim", ""},
      {"S_.dat", ""},
      {"S_1.html", ""},
  };
  const char* kinds[] = {"line text", "train text", "line file", "scenario file", "track file"};
  for (const auto& [name, expected] : cases) {
    const auto named = named_file(name);
    const std::string read =
        named ? kinds[static_cast<int>(named->kind)] + (" " + named->scenario) +
                    (named->train_number.empty() ? "" : " " + named->train_number)
              : "";
    EXPECT_EQ(read, expected) << name;
  }
}

}  // namespace
}  // namespace tracciato
