#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "model/decode_compiled.h"
#include "model/scenario_identity.h"
#include "platform/user_failure.h"

namespace tracciato {

// The files of one compiled scenario; the line file may be absent.
struct CompiledPaths {
  std::optional<std::filesystem::path> line;
  std::filesystem::path scenario;
  std::filesystem::path track;
};

// A set of files that does not make one scenario.
class UnclearFiles : public UserFailure {
 public:
  using UserFailure::UserFailure;
};

// The scenario and track files of `identity` in `folder`, and its line
// file when it stands there.
CompiledPaths paths_in(const std::filesystem::path& folder, const ScenarioIdentity& identity);
// Two or three files, each told apart by its name (`_linea.dat`, `.sim`,
// `.dat`) or, failing that, by its bytes: 87 slot records make a scenario
// file, whole 15-byte cells a track file. A scenario file alone (`.sim`)
// brings its partners, found beside it by name: the track file of its own
// name, and the line file of its scenario when that stands there. Throws
// UnclearFiles, or IoFailure for a file that is not a regular file or
// cannot be read.
CompiledPaths paths_of(const std::vector<std::filesystem::path>& files);

// The scenarios compiled into `folder`, one for each <NAME>_<NUMBER>.sim,
// in the order of their names' bytes; none when it cannot be listed.
std::vector<ScenarioIdentity> scenarios_in(const std::filesystem::path& folder);

// Reads and decodes the files, regular files only. The scenario file comes
// first; the route length it states fixes the size of the other two, and a
// file of another size is refused before it is read, so that no file is
// read further than its size there. Throws IoFailure or DecodeFailure, or
// UnclearFiles when a run was interrupted while it replaced them.
CompiledScenario read_compiled(const CompiledPaths& paths);

}  // namespace tracciato
