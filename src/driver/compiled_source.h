#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "driver/command_failure.h"
#include "readback/compiled_set.h"

namespace tracciato {

// Which compiled scenario a command reads: a folder with a scenario name
// and train number, or the files themselves.
struct CompiledSource {
  std::filesystem::path folder = ".";
  std::string scenario;
  std::string train_number;
  std::vector<std::filesystem::path> files;  // when given, these instead
};

// The compiled scenario a command names.
inline CompiledPaths paths_of_source(const CompiledSource& source) {
  return source.files.empty() ? paths_in(source.folder, {source.scenario, source.train_number})
                              : paths_of(source.files);
}

// How the commands that read compiled files tell a failure: files that
// cannot be found, read, decoded or told apart end them with one line, exit 3.
inline FailureTelling reading_compiled() {
  FailureTelling telling;
  telling.work = "read the compiled files";
  return telling;
}

}  // namespace tracciato
