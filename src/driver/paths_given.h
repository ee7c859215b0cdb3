#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "model/scenario_identity.h"

namespace tracciato {

// "FOLDER: not an existing folder", or nullopt when the folder exists.
std::optional<std::string> not_a_folder(const std::filesystem::path& folder);

// Why the first of the input texts that cannot be read cannot be, as
// "PATH: REASON"; nullopt when all can.
std::optional<std::string> unfit_inputs(const std::vector<std::filesystem::path>& inputs);

// Why a command that reads a pair of descriptions and writes files named
// by `identity` into `out` cannot: the folder, a name, or an input, as the
// command tells it; nullopt when all can serve.
std::optional<std::string> unfit_request(const std::filesystem::path& out,
                                         const ScenarioIdentity& identity,
                                         const std::vector<std::filesystem::path>& inputs);

}  // namespace tracciato
