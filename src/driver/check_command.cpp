#include "driver/check_command.h"

#include <cstdio>

#include "check/check_report.h"
#include "driver/command_failure.h"
#include "driver/paths_given.h"
#include "driver/watch_loop.h"
#include "platform/status_line.h"

namespace tracciato {

namespace {

int check_once(const CheckOptions& options) {
  const CheckRequest& request = options.request;
  if (const auto unfit = unfit_inputs({request.line, request.train})) return usage_failure(*unfit);
  return run_telling_failures([&] {
    const ShownFindings found = check_route_findings(request);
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
  const std::vector<std::filesystem::path> inputs = {options.request.line, options.request.train};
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
