/*
 * Builds every file name of a scenario from its name and train number, and reads a file name back
 * into its kind and identity. The line's files are named <scenario><ending> and the train's files
 * <scenario>_<train><ending>. named_file tries each known ending in turn and splits what stands
 * before it to match. The model keeps the names in the code page, so of() and name() convert at
 * that boundary.
 */
#include "model/scenario_identity.h"

#include <array>

#include "model/scenario_model.h"
#include "platform/code_page.h"

namespace tracciato {
namespace {

// The scenario's name alone, before a line's ending.
std::optional<NamedFile> line_named(ScenarioFileKind kind, std::string_view stem) {
  // A name that is only the ending leaves an empty stem and is refused.
  if (stem.empty()) return std::nullopt;
  return NamedFile{kind, std::string(stem), {}};
}

// <scenario>_<train> before a train's ending.
std::optional<NamedFile> train_named(ScenarioFileKind kind, std::string_view stem) {
  // The split is at the last underscore, so the scenario name may itself hold underscores: the
  // stem "a_b_12" gives scenario "a_b" and train "12".
  const std::size_t cut = stem.rfind('_');
  // An underscore at either end of the stem, or none at all, would leave the scenario or the train
  // empty, so the name is refused.
  if (cut == std::string_view::npos || cut == 0 || cut + 1 == stem.size()) return std::nullopt;
  return NamedFile{kind, std::string(stem.substr(0, cut)), std::string(stem.substr(cut + 1))};
}

}  // namespace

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
  return scenario + std::string(line_text_ending);
}
std::string ScenarioIdentity::train_text() const {
  return with_train(train_text_ending);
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

std::string ScenarioIdentity::paper_extras() const {
  return with_train("_carte.txt");
}

std::string ScenarioIdentity::page() const {
  return with_train(".html");
}

std::optional<NamedFile> named_file(std::string_view file_name) {
  // The line file's name ends as a track file's does too: it is tried first.
  struct Form {
    std::string_view ending;
    ScenarioFileKind kind;
    bool of_line;
  };
  // The first ending that matches wins: "rome_linea.dat" is read as the line file of "rome", not
  // as the track file of scenario "rome" and train "linea".
  const std::array<Form, 5> forms = {{
      {line_text_ending, ScenarioFileKind::line_text, true},
      {train_text_ending, ScenarioFileKind::train_text, false},
      {line_file_ending, ScenarioFileKind::line_file, true},
      {scenario_file_ending, ScenarioFileKind::scenario_file, false},
      {track_file_ending, ScenarioFileKind::track_file, false},
  }};
  for (const auto& form : forms) {
    if (!file_name.ends_with(form.ending)) continue;
    const std::string_view stem = file_name.substr(0, file_name.size() - form.ending.size());
    // Returning on the first match means a name with a matching ending but a bad stem is refused
    // outright: "_linea.dat" alone gives nothing and is never tried as a track file.
    return form.of_line ? line_named(form.kind, stem) : train_named(form.kind, stem);
  }
  return std::nullopt;
}

}  // namespace tracciato
