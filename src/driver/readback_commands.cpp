/*
 * Runs inspect and diff over compiled files inside reading_compiled, which turns a file that
 * cannot be read or decoded into a one-line usage failure. Each prints its report to stdout as
 * text or as JSON.
 */
#include <cstdio>

#include "driver/commands.h"
#include "driver/reading_compiled.h"
#include "readback/diff/differences.h"
#include "readback/inspect/inspect_json.h"
#include "readback/inspect/inspect_text.h"

namespace tracciato {

int run_inspect_command(const CompiledSource& source, const InspectRequest& request, bool json) {
  return reading_compiled([&] {
    const CompiledScenario scenario = read_compiled(paths_of_source(source));
    const std::string report =
        json ? inspect_json(scenario, request) : inspect_text(scenario, request);
    (void)std::fputs(report.c_str(), stdout);
    return static_cast<int>(exit_clean);
  });
}

int run_diff_command(const CompiledSource& a, const CompiledSource& b, bool json) {
  return reading_compiled([&] {
    const std::vector<Difference> found =
        scenario_differences(read_compiled(paths_of_source(a)), read_compiled(paths_of_source(b)));
    const std::string report = json ? diff_report_json(found) : diff_report_text(found);
    (void)std::fputs(report.c_str(), stdout);
    // diff exits clean only when no difference is found, and with exit_fault_recorded otherwise,
    // so the status alone tells whether two scenarios match.
    return static_cast<int>(found.empty() ? exit_clean : exit_fault_recorded);
  });
}

}  // namespace tracciato
