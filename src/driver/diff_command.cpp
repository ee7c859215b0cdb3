/*
 * Reads both sides, prints the findings of any description compiled in memory, then prints the
 * differences as text or JSON on standard output. The exit status is the highest of the two reads'
 * statuses and the outcome of the comparison.
 */
#include "driver/diff_command.h"

#include <algorithm>
#include <cstdio>

#include "readback/diff/differences.h"

namespace tracciato {

int run_diff_command(const CompiledSource& a, const CompiledSource& b, const DiffOptions& options) {
  return run_telling_failures(
      [&] {
        const ScenarioRead first = read_source(a, identity_of_source(a, "diff"));
        const ScenarioRead second = read_source(b, identity_of_source(b, "diff"));
        show_findings(first);
        show_findings(second);
        // Both sides' findings are already shown, so a side that stopped still tells its errors
        // before the comparison is skipped.
        if (!first.scenario || !second.scenario) return static_cast<int>(exit_stopped);
        const std::vector<Difference> found =
            scenario_differences(*first.scenario, *second.scenario);
        const std::string report = options.json ? diff_report_json(found) : diff_report_text(found);
        (void)std::fputs(report.c_str(), stdout);
        // The larger value wins, following the header's order of 0, 1 and 2.
        const int faults =
            std::max(static_cast<int>(first.status), static_cast<int>(second.status));
        return std::max(faults, static_cast<int>(found.empty() ? exit_clean : exit_fault_recorded));
      },
      reading_compiled());
}

}  // namespace tracciato
