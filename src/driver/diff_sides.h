#pragma once

#include <optional>
#include <string>
#include <vector>

#include "driver/compiled_source.h"

namespace tracciato {

// The paths diff is given, shared among the scenarios that no descriptions
// give, in order: one path each (a folder, or a scenario file with its
// partners beside it), or as many compiled files each. Why they cannot be
// shared so; nullopt when they are.
std::optional<std::string> share_paths(const std::vector<std::string>& paths,
                                       const std::vector<CompiledSource*>& sides);

}  // namespace tracciato
