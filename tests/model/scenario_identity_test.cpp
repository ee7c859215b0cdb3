#include "model/scenario_identity.h"

#include <gtest/gtest.h>

#include "model/scenario_model.h"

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
      {id.page(), "Orvale_Sud_2206.html"},
  };
  for (const auto& [formed, expected] : names) EXPECT_EQ(formed, expected);
}

}  // namespace
}  // namespace tracciato
