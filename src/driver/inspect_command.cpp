#include "driver/inspect_command.h"

#include <cstdio>

#include "readback/inspect/inspect_json.h"
#include "readback/inspect/inspect_text.h"

namespace tracciato {

int run_inspect_command(const CompiledSource& source, const InspectOptions& options) {
  return run_telling_failures(
      [&] {
        const CompiledScenario scenario = read_compiled(paths_of_source(source));
        const std::string report = options.json ? inspect_json(scenario, options.request)
                                                : inspect_text(scenario, options.request);
        (void)std::fputs(report.c_str(), stdout);
        return static_cast<int>(exit_clean);
      },
      reading_compiled());
}

}  // namespace tracciato
