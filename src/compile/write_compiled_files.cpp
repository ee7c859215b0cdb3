/*
 * Builds the list of compiled outputs for a scenario model, each a file name paired with a writer
 * that streams its bytes into a sink. It can then stage each output in a folder through an output
 * transaction, or render each one into an in-memory image. The line file is included only when it
 * is requested and a plan exists. The scenario file is always included, and the track file only
 * when cells exist.
 */
#include "compile/write_compiled_files.h"

#include "model/compiled_files.h"
#include "model/scenario_identity.h"
#include "platform/path_text.h"

namespace tracciato {
std::vector<CompiledFile> compiled_files(const ScenarioModel& model) {
  const ScenarioIdentity identity = ScenarioIdentity::of(model);
  std::vector<CompiledFile> files;
  if (model.write_line_file && model.plan) {
    // The lambdas capture the model by reference, so the returned writers must run while the model
    // is still alive.
    files.push_back(
        {identity.line_file(), [&model](ByteSink& out) { write_line_file(*model.plan, out); }});
  }
  files.push_back({identity.scenario_file(),
                   [&model](ByteSink& out) { write_scenario_file(model.slots, out); }});
  if (model.cells) {
    files.push_back(
        {identity.track_file(), [&model](ByteSink& out) { write_track_file(*model.cells, out); }});
  }
  return files;
}

std::vector<std::string> write_compiled_files(const ScenarioModel& model,
                                              const std::filesystem::path& folder,
                                              OutputTransaction& output) {
  std::vector<std::string> written;
  for (const CompiledFile& file : compiled_files(model)) {
    file.write(output.stage(folder / path_of(file.name)));
    written.push_back(file.name);
  }
  return written;
}

std::vector<CompiledImage> compiled_images(const ScenarioModel& model) {
  std::vector<CompiledImage> images;
  for (const CompiledFile& file : compiled_files(model)) {
    StringSink out;
    file.write(out);
    images.push_back({file.name, std::move(out.bytes())});
  }
  return images;
}

}  // namespace tracciato
