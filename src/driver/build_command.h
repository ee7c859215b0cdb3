#pragma once

#include <filesystem>
#include <optional>

namespace tracciato {

// tracciato [build]: the built-in build into `out`.
struct BuildOptions {
  std::filesystem::path out;
  std::optional<std::filesystem::path> report;
};
int run_build_command(const BuildOptions& options);

}  // namespace tracciato
