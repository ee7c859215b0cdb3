#include "driver/check_command.h"

#include <cstdio>

#include "check/check_report.h"
#include "driver/command_failure.h"
#include "driver/paths_given.h"

namespace tracciato {

int run_check_command(const CheckOptions& options) {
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

}  // namespace tracciato
