#pragma once

#include "driver/compiled_source.h"
#include "readback/inspect/inspect_request.h"

namespace tracciato {

// tracciato inspect: what a compiled scenario holds, as text or JSON.
struct InspectOptions {
  InspectRequest request;  // the views and cells to show
  bool json = false;
};
int run_inspect_command(const CompiledSource& source, const InspectOptions& options);

}  // namespace tracciato
