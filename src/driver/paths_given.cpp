/*
 * Checks a command's request before any work: the output folder, the two names that form file
 * names, and the input texts. Each check returns only the first problem, as the message to show.
 */
#include "driver/paths_given.h"

#include <array>
#include <system_error>
#include <utility>

#include "driver/identity.h"
#include "platform/path_text.h"
#include "platform/usable_path.h"

namespace tracciato {

namespace fs = std::filesystem;

std::optional<std::string> not_a_folder(const fs::path& folder) {
  std::error_code error;
  // An error while asking counts the same as not a folder.
  if (fs::is_directory(folder, error)) return std::nullopt;
  return utf8_of(folder) + ": not an existing folder";
}

std::optional<std::string> unfit_inputs(const std::vector<fs::path>& inputs) {
  for (const fs::path& input : inputs) {
    if (const auto why = unfit_input(input)) return utf8_of(input) + ": " + *why;
  }
  return std::nullopt;
}

std::optional<std::string> unfit_request(const fs::path& out, const ScenarioIdentity& identity,
                                         const std::vector<fs::path>& inputs) {
  // The order is folder, scenario name, train number, then inputs. Only the first problem found is
  // reported.
  if (auto why = not_a_folder(out)) return why;
  const std::array<std::pair<const char*, const std::string*>, 2> names = {
      {{"scenario name", &identity.scenario}, {"train number", &identity.train_number}}};
  for (const auto& [what, value] : names) {
    if (const auto why = unfit_for_file_name(*value)) {
      return std::string("the ") + what + " \"" + *value + "\" cannot name a file: " + *why;
    }
  }
  return unfit_inputs(inputs);
}

}  // namespace tracciato
