#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "check/finding_tally.h"

namespace tracciato {

// tracciato compile: a route author's own descriptions, never touched.
struct CompileOptions {
  std::filesystem::path line;
  std::filesystem::path train;
  std::string scenario;
  std::string train_number;
  std::filesystem::path out = ".";
  bool line_file = true;
  std::optional<std::filesystem::path> report;
  bool warnings = true;  // -w turns them off
  bool force = false;    // write the compiled files even when a fault is recorded
  std::size_t max_warnings = default_max_warnings;  // of each name; 0: all
  // The driver's papers beside the compiled files, drawn with the
  // `_carte.txt` text --carte names, else the one beside the train's.
  bool papers = false;
  std::optional<std::filesystem::path> papers_text;
};
int run_compile_command(const CompileOptions& options);

}  // namespace tracciato
