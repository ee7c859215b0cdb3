#pragma once

#include "driver/compiled_source.h"

namespace tracciato {

// tracciato diff: what differs between two compiled scenarios; 0 when
// nothing does, 1 when something does.
struct DiffOptions {
  bool json = false;
};
int run_diff_command(const CompiledSource& a, const CompiledSource& b, const DiffOptions& options);

}  // namespace tracciato
