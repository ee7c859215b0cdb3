/*
 * Finds the running program's folder through the system's link to its own executable, or through
 * argv0 made absolute when that link cannot be read.
 */
#include <system_error>

#include "platform/executable_folder.h"
#include "platform/path_text.h"

namespace tracciato {

std::filesystem::path executable_folder(const char* argv0) {
  std::error_code error;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) self = std::filesystem::absolute(path_of(argv0), error);
  return self.parent_path();
}

}  // namespace tracciato
