/*
 * Runs the built-in build as one output transaction. Before anything is written it checks the
 * output folder, the report path and any foreign text standing at the built-in texts' names. It
 * then fills a CompileRun with the plan of every file the build writes and hands it to
 * run_and_report. The compile step stages the papers and the compiled files through the
 * transaction, and leftover texts are removed only after the commit.
 */
#include "driver/build_command.h"

#include "documents/driver_documents.h"
#include "driver/builtin_build.h"
#include "driver/command_failure.h"
#include "driver/compile_run.h"
#include "driver/paths_given.h"
#include "model/scenario_identity.h"
#include "platform/path_text.h"

namespace tracciato {
namespace {

// The papers are the first three entries of builtin_build_plan's outputs, so this count and that
// order must agree.
constexpr std::size_t builtin_document_count = 3;

// What the built-in build writes: its papers, its compiled files and the
// report; it reads only texts of its own.
OutputPlan builtin_build_plan(const BuildOptions& options) {
  const ScenarioIdentity identity{builtin_scenario_name, builtin_train_number};
  OutputPlan plan;
  plan.outputs = {{options.out / path_of(identity.notes()), "the scenario notes"},
                  {options.out / path_of(identity.slowdown_order()), "the slowdown order"},
                  {options.out / path_of(identity.train_card()), "the train card"}};
  for (const std::string& name :
       {identity.line_file(), identity.scenario_file(), identity.track_file()}) {
    plan.outputs.push_back({options.out / path_of(name), "the compiled " + name});
  }
  if (options.report) plan.outputs.push_back({*options.report, "the report"});
  return plan;
}

}  // namespace

int run_build_command(const BuildOptions& options) {
  if (const auto why = not_a_folder(options.out)) return usage_failure(*why);
  if (const auto failed = unfit_report(options.report)) return *failed;
  if (const auto in_the_way = description_text_in_the_way(options.out)) {
    return usage_failure(*in_the_way);
  }
  ScenarioModel model;
  CompileRun run;
  run.model = &model;
  run.folder = options.out;
  run.plan = builtin_build_plan(options);
  run.report = options.report;
  // A clash within the plan is refused before any file is staged.
  if (const auto clash = run.plan.clash()) return usage_failure(*clash);
  // The papers are written first, and named first in the summary.
  for (std::size_t i = 0; i < builtin_document_count; ++i) {
    run.also_written.push_back(utf8_of(run.plan.outputs[i].path.filename()));
  }
  // Captures model and options by reference; both outlive the run, which ends inside this call.
  run.compile = [&](OutputTransaction& output) {
    return StagedFiles{run_builtin_build(model, options.out, output), std::nullopt};
  };
  run.after_commit = [&] { remove_leftover_texts(options.out); };
  return run_and_report(run);
}

}  // namespace tracciato
