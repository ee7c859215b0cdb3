#include "driver/compile_command.h"

#include <array>
#include <system_error>
#include <utility>

#include "check/check_report.h"
#include "check/warning_watch.h"
#include "compile/memorizza_percorso.h"
#include "compile/write_compiled_files.h"
#include "driver/command_failure.h"
#include "driver/compile_run.h"
#include "driver/identity.h"
#include "driver/paths_given.h"
#include "model/scenario_identity.h"
#include "platform/code_page.h"
#include "platform/path_text.h"
#include "platform/status_line.h"
#include "platform/usable_path.h"

namespace tracciato {
namespace {

namespace fs = std::filesystem;

// What compile reads and writes: the compiled files' names stand for the
// inputs' sake even with --no-line-file, so that no description is ever
// named like one of them.
OutputPlan compile_plan(const CompileOptions& options, const ScenarioModel& model) {
  OutputPlan plan;
  plan.inputs = {{options.line, "the line description"}, {options.train, "the train description"}};
  const ScenarioIdentity identity = ScenarioIdentity::of(model);
  for (const std::string& name :
       {identity.line_file(), identity.scenario_file(), identity.track_file()}) {
    plan.outputs.push_back({options.out / path_of(name), "the compiled " + name});
  }
  if (options.report) plan.outputs.push_back({*options.report, "the report"});
  return plan;
}

// Why the output folder, the names or the inputs cannot serve, as the
// command tells it; nullopt when they can.
std::optional<std::string> unfit_request(const CompileOptions& options) {
  if (auto why = not_a_folder(options.out)) return why;
  const std::array<std::pair<const char*, const std::string*>, 2> names = {
      {{"scenario name", &options.scenario}, {"train number", &options.train_number}}};
  for (const auto& [what, value] : names) {
    if (const auto why = unfit_for_file_name(*value)) {
      return std::string("the ") + what + " \"" + *value + "\" cannot name a file: " + *why;
    }
  }
  return unfit_inputs({options.line, options.train});
}

// A compile without the line file leaves an older one in place, and the
// commands that read the files back would take it for part of this set.
void tell_of_older_line_file(const CompileOptions& options, const ScenarioModel& model) {
  const fs::path older = options.out / path_of(ScenarioIdentity::of(model).line_file());
  std::error_code error;
  if (fs::symlink_status(older, error).type() == fs::file_type::not_found) return;
  show_message("tracciato: " + utf8_of(older) +
               ": not part of this compile; `inspect` will read it with the new files");
}

// The compile and the files it stages. The warnings of `check` are heard
// from the same compile and counted as they come, only the shown ones kept;
// they change neither the files nor the exit status.
CompileWork compile_work(const CompileOptions& options, ScenarioModel& model, FindingTally& tally) {
  return [&options, &model, &tally](OutputTransaction& output) {
    const DescriptionSources sources{options.line, options.train};
    SourceMap map;
    WarningWatch watch(tally, map);
    compile_scenario(model, options.line_file, sources, map, options.warnings ? &watch : nullptr);
    if (options.warnings) watch.reading_done(model, model.error_code == 0);
    // A compiler writes nothing from faulty input: the files of the last good
    // compile stay as they were, unless the author asks for these.
    if (model.error_code != 0 && !options.force) return std::vector<std::string>{};
    return write_compiled_files(model, options.out, output);
  };
}

// Gives the model the names in the descriptions' code page, or tells why
// one cannot be written there.
std::optional<std::string> unnamed(const CompileOptions& options, ScenarioModel& model) {
  try {
    ScenarioIdentity{options.scenario, options.train_number}.name(model);
  } catch (const EncodingError& failure) {
    return failure.what();
  }
  return std::nullopt;
}

}  // namespace

int run_compile_command(const CompileOptions& options) {
  ScenarioModel model;
  const std::optional<std::string> name_failure = unnamed(options, model);
  CompileRun run;
  run.plan = compile_plan(options, model);
  // Once the report can be written, every failure leaves a report of
  // itself there, so that the report of an earlier success never stays.
  if (const auto why = name_failure ? name_failure : unfit_request(options)) {
    if (options.report && !unfit_output(*options.report) && !run.plan.clash()) {
      report_failure(options.report, *why);
    }
    return usage_failure(*why);
  }
  if (const auto failed = unfit_report(options.report)) return *failed;
  // An author's descriptions are never overwritten by what they compile to.
  if (const auto clash = run.plan.clash()) return usage_failure(*clash);
  FindingTally tally(options.max_warnings);
  run.model = &model;
  run.folder = options.out;
  run.report = options.report;
  run.compile = compile_work(options, model, tally);
  run.show_warnings = [&tally] {
    StreamSink errors(stderr);
    write_findings_text(tally.take_shown(), errors, false);
  };
  const int status = run_and_report(run);
  const bool written = status == exit_clean || (status == exit_fault_recorded && options.force);
  if (!options.line_file && written) tell_of_older_line_file(options, model);
  return status;
}

}  // namespace tracciato
