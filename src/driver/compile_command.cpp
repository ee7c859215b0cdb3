#include "driver/compile_command.h"

#include <memory>
#include <system_error>
#include <utility>

#include "check/check_report.h"
#include "check/warning_watch.h"
#include "compile/compiled_pair.h"
#include "compile/memorizza_percorso.h"
#include "compile/write_compiled_files.h"
#include "driver/command_failure.h"
#include "driver/compile_run.h"
#include "driver/papers_text.h"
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
OutputPlan compile_plan(const CompileOptions& options, const ScenarioModel& model,
                        const std::optional<fs::path>& papers_text) {
  OutputPlan plan;
  plan.inputs = {{options.line, "the line description"}, {options.train, "the train description"}};
  const ScenarioIdentity identity = ScenarioIdentity::of(model);
  for (const std::string& name :
       {identity.line_file(), identity.scenario_file(), identity.track_file()}) {
    plan.outputs.push_back({options.out / path_of(name), "the compiled " + name});
  }
  if (options.papers) add_papers(plan, options.out, identity, papers_text);
  if (options.report) plan.outputs.push_back({*options.report, "the report"});
  return plan;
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

// The compiled files, and the papers after them when asked for. The papers
// are drawn from the files' images before anything is staged, so that a
// paper that cannot be drawn leaves every file as it was.
StagedFiles stage_files(const CompileOptions& options, const ScenarioModel& model,
                        const std::shared_ptr<const SourceText>& papers_text,
                        OutputTransaction& output) {
  std::optional<GeneratedPapers> papers;
  if (options.papers) {
    if (const auto scenario = compiled_scenario_of(model, PlanRead::skipped)) {
      DrawnPapers drawn = draw_papers(*scenario, ScenarioIdentity::of(model), papers_text);
      if (drawn.fault) return {{}, std::move(drawn.fault)};
      papers = std::move(drawn.papers);
    }
  }
  StagedFiles staged{write_compiled_files(model, options.out, output), std::nullopt};
  if (papers) {
    for (std::string& name :
         stage_generated_papers(*papers, ScenarioIdentity::of(model), options.out, output)) {
      staged.names.push_back(std::move(name));
    }
  }
  return staged;
}

// The compile and the files it stages. The warnings of `check` are heard
// from the same compile and counted as they come, only the shown ones kept;
// they change neither the files nor the exit status. The `_carte.txt` text
// was read before: the compile itself never reads it.
CompileWork compile_work(const CompileOptions& options, ScenarioModel& model, FindingTally& tally,
                         const std::shared_ptr<const SourceText>& papers_text) {
  return [&options, &model, &tally, papers_text](OutputTransaction& output) {
    const DescriptionSources sources{options.line, options.train};
    SourceMap map;
    WarningWatch watch(tally, map);
    compile_scenario(model, options.line_file, sources, map, options.warnings ? &watch : nullptr);
    if (options.warnings) watch.reading_done(model, model.error_code == 0);
    // A compiler writes nothing from faulty input: the files of the last good
    // compile stay as they were, unless the author asks for these.
    if (model.error_code != 0 && !options.force) return StagedFiles{};
    return stage_files(options, model, papers_text, output);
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

// Reads the `_carte.txt` text into `text`, or tells why it cannot be read.
std::optional<std::string> unreadable(const std::optional<fs::path>& path,
                                      std::shared_ptr<const SourceText>& text) {
  try {
    text = read_papers_text(path);
  } catch (const UserFailure& failure) {
    return failure.what();
  }
  return std::nullopt;
}

}  // namespace

int run_compile_command(const CompileOptions& options) {
  ScenarioModel model;
  const std::optional<std::string> name_failure = unnamed(options, model);
  const std::optional<fs::path> papers_text_at =
      options.papers
          ? papers_text_path(options.papers_text, options.train, ScenarioIdentity::of(model))
          : std::nullopt;
  CompileRun run;
  run.plan = compile_plan(options, model, papers_text_at);
  // The text is read before anything is written, so that it cannot fail
  // halfway.
  std::shared_ptr<const SourceText> papers_text;
  std::optional<std::string> why =
      name_failure ? name_failure
                   : unfit_request(options.out, {options.scenario, options.train_number},
                                   {options.line, options.train});
  if (!why) why = unreadable(papers_text_at, papers_text);
  // Once the report can be written, every failure leaves a report of
  // itself there, so that the report of an earlier success never stays.
  if (why) {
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
  run.compile = compile_work(options, model, tally, papers_text);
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
