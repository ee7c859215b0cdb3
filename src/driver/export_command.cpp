/*
 * Writes the built-in scenario's line description, train description and paper extras into a
 * folder as a starting point. Each target is checked before any writing, and the command refuses
 * if one exists unless force is set. All three files are then staged in one transaction and
 * committed together. Only after a successful commit does the summary list the three names.
 */
#include "driver/export_command.h"

#include <system_error>
#include <vector>

#include "describe/description_texts.h"
#include "documents/builtin_paper_extras.h"
#include "driver/builtin_build.h"
#include "driver/command_failure.h"
#include "driver/compile_run.h"
#include "driver/paths_given.h"
#include "model/scenario_identity.h"
#include "platform/path_text.h"
#include "platform/status_line.h"

namespace tracciato {

namespace fs = std::filesystem;

int run_export_command(const ExportOptions& options) {
  if (const auto why = not_a_folder(options.out)) return usage_failure(*why);
  const ScenarioIdentity identity{builtin_scenario_name, builtin_train_number};
  ScenarioModel model;
  identity.name(model);
  const std::vector<std::string> texts = {identity.line_text(), identity.train_text(),
                                          identity.paper_extras()};
  for (const std::string& name : texts) {
    std::error_code error;
    const fs::path path = options.out / path_of(name);
    // Any status but not_found counts as existing, including a dangling link or a status that
    // could not be read.
    if (!options.force && fs::symlink_status(path, error).type() != fs::file_type::not_found) {
      return usage_failure(utf8_of(path) + ": already exists; --force overwrites it");
    }
  }
  const int failed = run_telling_failures([&] {
    // Every text or none: they are one example.
    OutputTransaction output({options.out}, show_notice);
    // Both writers stage into the same transaction, so nothing lands in the folder until the
    // commit.
    dati_linea(model, options.out, output);
    dati_treno(model, options.out, output);
    output.stage(options.out / path_of(identity.paper_extras()))
        .write(builtin_paper_extras_bytes());
    output.commit();
    return static_cast<int>(exit_clean);
  });
  if (failed != exit_clean) return failed;
  // The summary lists the bare file names, in the order they were checked.
  show_message(written_summary(texts, options.out));
  return exit_clean;
}

}  // namespace tracciato
