#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tracciato {

// "FOLDER: not an existing folder", or nullopt when the folder exists.
std::optional<std::string> not_a_folder(const std::filesystem::path& folder);

// Why the first of the input texts that cannot be read cannot be, as
// "PATH: REASON"; nullopt when all can.
std::optional<std::string> unfit_inputs(const std::vector<std::filesystem::path>& inputs);

}  // namespace tracciato
