/*
 * Shares diff's paths among the sides that no descriptions give. One path per side is a folder or
 * a single file; otherwise the paths are split evenly and in order, two or three compiled files
 * per side.
 */
#include "driver/diff_sides.h"

#include <filesystem>
#include <system_error>

#include "platform/path_text.h"

namespace tracciato {
namespace {

// One scenario of diff given by one path: a folder, or its scenario file.
void take_path(CompiledSource& side, const std::string& path) {
  std::error_code error;
  // A path whose status cannot be read is taken as a file rather than failing here.
  if (std::filesystem::is_directory(path_of(path), error)) {
    side.folder = path_of(path);
  } else {
    side.files = {path_of(path)};
  }
}

}  // namespace

std::optional<std::string> share_paths(const std::vector<std::string>& paths,
                                       const std::vector<CompiledSource*>& sides) {
  if (sides.empty()) {
    if (paths.empty()) return std::nullopt;
    return "diff takes no path when both scenarios are descriptions";
  }
  // Equal counts are tested first, so one path per side is a folder or a file, never a group of
  // files.
  if (paths.size() == sides.size()) {
    for (std::size_t k = 0; k < paths.size(); ++k) take_path(*sides[k], paths[k]);
    return std::nullopt;
  }
  const std::size_t each = paths.size() / sides.size();
  // Five paths for two sides give each two with one left over, refused; six give three each, paths
  // 0 to 2 to the first side and 3 to 5 to the second.
  if (paths.size() % sides.size() != 0 || each < 2 || each > 3) {
    return sides.size() == 2
               ? "diff takes two folders or scenario files, or the files of two scenarios"
               : "diff takes a folder or a scenario file, or the files of one scenario, beside "
                 "the descriptions";
  }
  for (std::size_t k = 0; k < paths.size(); ++k) {
    sides[k / each]->files.push_back(path_of(paths[k]));
  }
  return std::nullopt;
}

}  // namespace tracciato
