/*
 * Checks a plan of input and output files before anything is written, and gives the folders the
 * outputs go to. clash reports only the first collision it meets: an output lying on an input, or
 * two outputs on one file.
 */
#include "driver/output_plan.h"

#include <algorithm>

#include "platform/path_text.h"
#include "platform/usable_path.h"

namespace tracciato {

namespace fs = std::filesystem;

std::optional<std::string> OutputPlan::clash() const {
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    const PlannedFile& output = outputs[i];
    for (const PlannedFile& input : inputs) {
      if (same_file(output.path, input.path)) {
        return utf8_of(input.path) + ": would be overwritten by " + output.role;
      }
    }
    // Each output is compared only with the earlier ones, so each pair is checked once, and the
    // message names the earlier role first.
    for (std::size_t j = 0; j < i; ++j) {
      if (same_file(output.path, outputs[j].path)) {
        return utf8_of(output.path) + ": " + outputs[j].role + " and " + output.role +
               " would both be written here";
      }
    }
  }
  return std::nullopt;
}

std::vector<fs::path> OutputPlan::folders() const {
  std::vector<fs::path> folders;
  for (const PlannedFile& output : outputs) {
    // A bare file name has no parent path, so "." stands for the current folder.
    const fs::path folder = output.path.has_parent_path() ? output.path.parent_path() : ".";
    // Folders are compared as path text, so "a" and "./a" count as two folders.
    if (std::find(folders.begin(), folders.end(), folder) == folders.end()) {
      folders.push_back(folder);
    }
  }
  return folders;
}

}  // namespace tracciato
