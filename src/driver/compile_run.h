#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "driver/output_plan.h"
#include "model/scenario_model.h"
#include "platform/diagnostic.h"
#include "platform/output_transaction.h"

namespace tracciato {

// What a compile staged: the names of its files; or nothing, and why, when
// a file it was asked for cannot be drawn (the driver's papers of an
// author's route), so that either every file lands or none does.
struct StagedFiles {
  std::vector<std::string> names;
  std::optional<Diagnostic> refusal;  // an error, told after the summary
};

// What a compile stages: the compiled files, and for the built-in build
// its papers first, and with `compile --papers` the papers after them.
using CompileWork = std::function<StagedFiles(OutputTransaction&)>;

// One compile that writes, as `build` and `compile` run it.
struct CompileRun {
  ScenarioModel* model = nullptr;  // what `compile` fills
  std::filesystem::path folder;    // named in the summary
  OutputPlan plan;
  std::optional<std::filesystem::path> report;
  CompileWork compile;
  std::vector<std::string> also_written;  // named before the compiled files
  std::function<void()> show_warnings;    // after the summary and the fault
  std::function<void()> after_commit;     // while the folders are still locked
};

// Runs the compile inside an output transaction over the plan's folders,
// stages the report last, commits, then shows what was written and what
// went wrong, and gives the exit status.
int run_and_report(const CompileRun& run);

// "Written to FOLDER: FILE ...", or that nothing was, as a fault was recorded.
std::string written_summary(const std::vector<std::string>& files,
                            const std::filesystem::path& folder);
// That nothing was written to the folder, as the papers cannot be drawn.
std::string papers_refused_summary(const std::filesystem::path& folder);

// A report that could not be written is known before the work starts: its
// failure's exit status, or nullopt when it can be written (or is not asked).
std::optional<int> unfit_report(const std::optional<std::filesystem::path>& report);

// The report of a run that ended with exit 3, in place of the report of an
// earlier run, so that a stale success never remains. Best effort: the
// failure itself is what the command tells.
void report_failure(const std::optional<std::filesystem::path>& report_path,
                    const std::string& what);

}  // namespace tracciato
