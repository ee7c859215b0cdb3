#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "check/finding_tally.h"
#include "compile/compiled_pair.h"
#include "driver/command_failure.h"
#include "driver/description_names.h"
#include "readback/compiled_set.h"

namespace tracciato {

// The two descriptions a command compiles in memory instead of reading
// compiled files.
struct DescriptionPaths {
  std::filesystem::path line;
  std::filesystem::path train;
};

// Which scenario a command reads: the compiled files of a folder, the files
// themselves, or a pair of descriptions compiled as `check` compiles them.
struct CompiledSource {
  std::filesystem::path folder = ".";
  GivenIdentity given;                       // --scenario and --train-number
  std::vector<std::filesystem::path> files;  // when given, these instead
  std::optional<DescriptionPaths> descriptions;
};

// The identity of the scenario a source names: the options, else the
// descriptions' names, else the one scenario compiled into the folder.
// Throws UserFailure naming the options `command` needs, and why.
ScenarioIdentity identity_of_source(const CompiledSource& source, const std::string& command);

// The compiled files a source of files names.
CompiledPaths paths_of_source(const CompiledSource& source, const ScenarioIdentity& identity);

// What a command read of its source.
struct ScenarioRead {
  std::optional<CompiledScenario> scenario;  // none when a compile stopped
  // What compiling the descriptions found, errors alone, as `check` finds them.
  ShownFindings findings;
  // exit_clean, exit_fault_recorded (drawn as far as it was read) or
  // exit_stopped (nothing to draw).
  ExitStatus status = exit_clean;
};

// Reads the compiled files, or compiles the descriptions in memory (the
// plan read back unless skipped). Throws
// UserFailure for files that cannot be found, read, decoded or told apart.
ScenarioRead read_source(const CompiledSource& source, const ScenarioIdentity& identity,
                         PlanRead plan = PlanRead::decoded);

// The findings on standard error, as `check` prints them, without its
// summary line: the warnings are left to `check`, and a count of none of
// them would mislead.
void show_findings(const ScenarioRead& read);

// How the commands that read compiled files tell a failure: files that
// cannot be found, read, decoded or told apart end them with one line, exit 3.
inline FailureTelling reading_compiled() {
  FailureTelling telling;
  telling.work = "read the compiled files";
  return telling;
}

}  // namespace tracciato
