#include "driver/check_command.h"

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "check/check_report.h"
#include "compile/compiled_pair.h"
#include "driver/command_failure.h"
#include "driver/papers_text.h"
#include "driver/paths_given.h"
#include "driver/watch_loop.h"
#include "platform/replace_file.h"
#include "platform/status_line.h"

namespace tracciato {

namespace {

std::optional<std::filesystem::path> papers_text_of(const CheckOptions& options) {
  if (!options.papers_text && !options.identity_known) return std::nullopt;
  const CheckRequest& r = options.request;
  return papers_text_path(options.papers_text, r.train, {r.scenario, r.train_number});
}

// A route that compiles without error has its papers drawn as `compile
// --papers` would draw them; what keeps them from being drawn is one more
// error of the check, after those of the descriptions.
void check_papers(const CheckRequest& request, const std::array<std::string, 2>& texts,
                  const std::shared_ptr<const SourceText>& papers_text, ShownFindings& found) {
  const ScenarioIdentity identity{request.scenario, request.train_number};
  const std::string& line = texts[0];
  const std::string& train = texts[1];
  const CompiledPair pair = compile_pair(identity, {request.line, request.train, &line, &train});
  if (!pair.scenario) return;
  std::optional<Diagnostic> fault = draw_papers(*pair.scenario, identity, papers_text).fault;
  if (!fault) return;
  found.diagnostics.push_back(std::move(*fault));
  ++found.errors;
}

ShownFindings findings_of(const CheckOptions& options) {
  const CheckRequest& request = options.request;
  const auto papers_text = read_papers_text(papers_text_of(options));
  const std::array<std::string, 2> texts = {read_file(request.line), read_file(request.train)};
  ShownFindings found = check_text_findings(request, texts);
  if (papers_text && found.errors == 0) check_papers(request, texts, papers_text, found);
  return found;
}

int check_once(const CheckOptions& options) {
  const CheckRequest& request = options.request;
  if (const auto unfit = unfit_inputs({request.line, request.train})) return usage_failure(*unfit);
  return run_telling_failures([&] {
    const ShownFindings found = findings_of(options);
    StreamSink out(stdout);
    if (options.json) {
      write_findings_json(found, out);
    } else {
      write_findings_text(found, out);
    }
    const bool failed = found.errors > 0 || (options.warnings_are_errors && found.warnings > 0);
    return static_cast<int>(failed ? exit_fault_recorded : exit_clean);
  });
}

}  // namespace

int run_check_command(const CheckOptions& options) {
  if (!options.watch) return check_once(options);
  std::vector<std::filesystem::path> inputs = {options.request.line, options.request.train};
  if (const auto papers_text = papers_text_of(options)) inputs.push_back(*papers_text);
  // A description that cannot be read now may be readable after the next
  // save: the watch tells the failure and goes on.
  watch_inputs(
      inputs,
      [&] {
        (void)check_once(options);
        (void)std::fflush(stdout);
        show_message("tracciato: watching " + watched_names(inputs) + "; Ctrl-C stops");
      },
      [] { return true; });
  return exit_clean;
}

}  // namespace tracciato
