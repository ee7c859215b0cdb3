#pragma once

#include "driver/compiled_source.h"

namespace tracciato {

// tracciato diff: what differs between two compiled scenarios, either
// one a pair of descriptions compiled in memory; 0 when nothing does, 1
// when something does or a description's fault was recorded, 2 when the
// compile of a description stopped (nothing is compared).
struct DiffOptions {
  bool json = false;
};
int run_diff_command(const CompiledSource& a, const CompiledSource& b, const DiffOptions& options);

}  // namespace tracciato
