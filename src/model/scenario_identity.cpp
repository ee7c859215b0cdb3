#include "model/scenario_identity.h"

#include "model/scenario_model.h"

namespace tracciato {

ScenarioIdentity ScenarioIdentity::of(const ScenarioModel& model) {
  return {model.scenario_name, model.train_number};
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
