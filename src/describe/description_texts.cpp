/*
 * Produces the built-in line and train descriptions as bytes by passing their texts through a line
 * table. Each is staged under the file name that the scenario's identity gives for it.
 */
#include "describe/description_texts.h"

#include "describe/builtin_scenario.h"
#include "model/scenario_identity.h"
#include "platform/line_table.h"
#include "platform/path_text.h"

namespace tracciato {

std::string builtin_line_bytes() {
  return line_table_bytes(LineTable::from_text(builtin_line_text()));
}

std::string builtin_train_bytes() {
  return line_table_bytes(LineTable::from_text(builtin_train_text()));
}

void dati_linea(const ScenarioModel& model, const std::filesystem::path& folder,
                OutputTransaction& output) {
  // The name comes from the model's identity, so the file name follows the scenario while the
  // content is always the built-in text.
  output.stage(folder / path_of(ScenarioIdentity::of(model).line_text()))
      .write(builtin_line_bytes());
}

void dati_treno(const ScenarioModel& model, const std::filesystem::path& folder,
                OutputTransaction& output) {
  output.stage(folder / path_of(ScenarioIdentity::of(model).train_text()))
      .write(builtin_train_bytes());
}

}  // namespace tracciato
