/*
 * Reads one source and prints its findings, then prints the inspect report as JSON or text on
 * standard output. The read's status is the exit status, whether or not a report was printed.
 */
#include "driver/inspect_command.h"

#include <cstdio>

#include "readback/inspect/inspect_json.h"
#include "readback/inspect/inspect_text.h"

namespace tracciato {

int run_inspect_command(const CompiledSource& source, const InspectOptions& options) {
  return run_telling_failures(
      [&] {
        const ScenarioRead read = read_source(source, identity_of_source(source, "inspect"));
        show_findings(read);
        // With no scenario, only the findings are shown and nothing goes to standard output.
        if (!read.scenario) return static_cast<int>(read.status);
        const std::string report = options.json ? inspect_json(*read.scenario, options.request)
                                                : inspect_text(*read.scenario, options.request);
        (void)std::fputs(report.c_str(), stdout);
        return static_cast<int>(read.status);
      },
      reading_compiled());
}

}  // namespace tracciato
