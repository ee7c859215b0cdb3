#include "model/scenario_identity.h"

#include "model/scenario_model.h"
#include "platform/code_page.h"

namespace tracciato {

ScenarioIdentity ScenarioIdentity::of(const ScenarioModel& model) {
  return {from_code_page(model.scenario_name, Unassigned::kept),
          from_code_page(model.train_number, Unassigned::kept)};
}

void ScenarioIdentity::name(ScenarioModel& model) const {
  model.scenario_name = to_code_page(scenario, "the scenario name");
  model.train_number = to_code_page(train_number, "the train number");
}

std::string ScenarioIdentity::with_train(std::string_view ending) const {
  return scenario + "_" + train_number + std::string(ending);
}

std::string ScenarioIdentity::line_file() const {
  return scenario + std::string(line_file_ending);
}
std::string ScenarioIdentity::scenario_file() const {
  return with_train(scenario_file_ending);
}
std::string ScenarioIdentity::track_file() const {
  return with_train(track_file_ending);
}

std::string ScenarioIdentity::line_text() const {
  return scenario + "_linea.txt";
}
std::string ScenarioIdentity::train_text() const {
  return with_train("-.txt");
}

std::string ScenarioIdentity::notes() const {
  return with_train("_note.txt");
}
std::string ScenarioIdentity::slowdown_order() const {
  return with_train("_rallentamenti.txt");
}
std::string ScenarioIdentity::train_card() const {
  return with_train("_scheda_treno.txt");
}

std::string ScenarioIdentity::page() const {
  return with_train(".html");
}

}  // namespace tracciato
