#pragma once

#include <filesystem>

namespace tracciato {

// tracciato export: the built-in descriptions, kept as a starting point;
// an existing file of either name is overwritten only when `force`.
struct ExportOptions {
  std::filesystem::path out = ".";
  bool force = false;
};
int run_export_command(const ExportOptions& options);

}  // namespace tracciato
