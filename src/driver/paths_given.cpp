#include "driver/paths_given.h"

#include <system_error>

#include "platform/path_text.h"
#include "platform/usable_path.h"

namespace tracciato {

namespace fs = std::filesystem;

std::optional<std::string> not_a_folder(const fs::path& folder) {
  std::error_code error;
  if (fs::is_directory(folder, error)) return std::nullopt;
  return utf8_of(folder) + ": not an existing folder";
}

std::optional<std::string> unfit_inputs(const std::vector<fs::path>& inputs) {
  for (const fs::path& input : inputs) {
    if (const auto why = unfit_input(input)) return utf8_of(input) + ": " + *why;
  }
  return std::nullopt;
}

}  // namespace tracciato
