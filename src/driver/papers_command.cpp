/*
 * Runs the papers command. It checks the request, plans the two papers against the descriptions
 * and the papers text, and compiles the descriptions in memory without a plan. It then draws the
 * papers and writes both through one output transaction. The status is a usage failure for a bad
 * request or a clash, the read's own status when the scenario is not clean, exit_fault_recorded
 * when drawing fails, and exit_clean once written. Failures thrown along the way are told through
 * run_telling_failures as failing to "draw the papers".
 */
#include "driver/papers_command.h"

#include <cstdio>

#include "documents/generated_papers.h"
#include "driver/command_failure.h"
#include "driver/compile_run.h"
#include "driver/compiled_source.h"
#include "driver/papers_text.h"
#include "driver/paths_given.h"
#include "platform/status_line.h"

namespace tracciato {
namespace {

// The papers written together, or neither.
std::vector<std::string> write_papers(const GeneratedPapers& papers,
                                      const ScenarioIdentity& identity, const OutputPlan& plan,
                                      const std::filesystem::path& out) {
  OutputTransaction output(plan.folders(), show_notice);
  // commit is reached only after every paper has been staged. A throw while staging leaves it
  // uncalled.
  std::vector<std::string> names = stage_generated_papers(papers, identity, out, output);
  output.commit();
  return names;
}

int draw_and_write(const PapersOptions& options, const ScenarioIdentity& identity) {
  const std::optional<std::filesystem::path> text_at =
      papers_text_path(options.papers_text, options.train, identity);
  OutputPlan plan;
  plan.inputs = {{options.line, "the line description"}, {options.train, "the train description"}};
  add_papers(plan, options.out, identity, text_at);
  // No paper is ever written over a text it is drawn from.
  if (const auto clash = plan.clash()) return usage_failure(*clash);
  // This comes after the clash check, so nothing has been read before the plan is known to be fit.
  // It throws UserFailure for a text that cannot be read.
  const auto text = read_papers_text(text_at);
  CompiledSource source;
  source.descriptions = DescriptionPaths{options.line, options.train};
  // The papers need no plan, and without it memory stays flat.
  const ScenarioRead read = read_source(source, identity, PlanRead::skipped);
  // Papers of a faulty route would mislead the driver: none are written.
  if (read.status != exit_clean || !read.scenario) {
    show_findings(read);
    return static_cast<int>(read.status);
  }
  const DrawnPapers drawn = draw_papers(*read.scenario, identity, text);
  // A drawing fault is printed as one diagnostic on stderr, and no paper is written.
  if (drawn.fault) {
    (void)std::fputs(format_diagnostic(*drawn.fault).c_str(), stderr);
    return static_cast<int>(exit_fault_recorded);
  }
  // The names listed are those the staging returned.
  show_message(
      written_summary(write_papers(*drawn.papers, identity, plan, options.out), options.out));
  return static_cast<int>(exit_clean);
}

}  // namespace

int run_papers_command(const PapersOptions& options) {
  const ScenarioIdentity identity{options.scenario, options.train_number};
  // The out folder, both names and both descriptions are checked before anything is read.
  if (const auto why = unfit_request(options.out, identity, {options.line, options.train})) {
    return usage_failure(*why);
  }
  FailureTelling telling;
  telling.work = "draw the papers";
  return run_telling_failures([&] { return draw_and_write(options, identity); }, telling);
}

}  // namespace tracciato
