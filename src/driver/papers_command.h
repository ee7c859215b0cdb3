#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tracciato {

// tracciato papers: the driver's train card and slowdown order of an
// author's own route, drawn from the descriptions compiled in memory and
// the `_carte.txt` text, written alone; nothing else is written.
struct PapersOptions {
  std::filesystem::path line;
  std::filesystem::path train;
  std::string scenario;
  std::string train_number;
  std::filesystem::path out = ".";
  // --carte; else the text beside the train description, when it exists.
  std::optional<std::filesystem::path> papers_text;
};
int run_papers_command(const PapersOptions& options);

}  // namespace tracciato
