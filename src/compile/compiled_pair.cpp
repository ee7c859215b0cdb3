/*
 * Compiles a description pair in memory and reads the results back through the file decoders, so
 * commands see what the written files would hold. compiled_scenario_of writes each compiled file
 * into a memory sink and decodes it by name. compile_pair runs the full compile with a fresh model
 * and source map, and decodes only when the compile ran to its end.
 */
#include "compile/compiled_pair.h"

#include "compile/memorizza_percorso.h"
#include "compile/write_compiled_files.h"
#include "describe/source_map.h"

namespace tracciato {

// The files as the decoders read them, each told by the name it was
// written under.
std::optional<CompiledScenario> compiled_scenario_of(const ScenarioModel& model, PlanRead plan) {
  const ScenarioIdentity names = ScenarioIdentity::of(model);
  CompiledScenario scenario;
  bool track = false;
  for (const CompiledFile& file : compiled_files(model)) {
    const bool line_file = file.name == names.line_file();
    // With the plan skipped, the line file is neither written nor decoded, and scenario.plan keeps
    // its default.
    if (line_file && plan == PlanRead::skipped) continue;  // never written
    StringSink image;
    file.write(image);
    if (line_file) {
      scenario.plan = decode_line_file(image.bytes(), file.name);
    } else if (file.name == names.scenario_file()) {
      scenario.slots = decode_scenario_file(image.bytes(), file.name);
    } else if (file.name == names.track_file()) {
      scenario.cells = decode_track_file(image.bytes(), file.name);
      track = true;
    }
  }
  if (!track) return std::nullopt;
  return scenario;
}

CompiledPair compile_pair(const ScenarioIdentity& identity, const DescriptionSources& sources,
                          PlanRead plan) {
  ScenarioModel model;
  identity.name(model);
  SourceMap map;
  CompiledPair pair;
  pair.outcome =
      compile_outcome(model, [&] { compile_scenario(model, true, sources, map, nullptr); });
  if (pair.outcome.end == CompileEnd::ran) pair.scenario = compiled_scenario_of(model, plan);
  return pair;
}

}  // namespace tracciato
