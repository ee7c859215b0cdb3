#include "driver/diff_command.h"

#include <cstdio>

#include "readback/diff/differences.h"

namespace tracciato {

int run_diff_command(const CompiledSource& a, const CompiledSource& b, const DiffOptions& options) {
  return run_telling_failures(
      [&] {
        const std::vector<Difference> found = scenario_differences(
            read_compiled(paths_of_source(a)), read_compiled(paths_of_source(b)));
        const std::string report = options.json ? diff_report_json(found) : diff_report_text(found);
        (void)std::fputs(report.c_str(), stdout);
        return static_cast<int>(found.empty() ? exit_clean : exit_fault_recorded);
      },
      reading_compiled());
}

}  // namespace tracciato
