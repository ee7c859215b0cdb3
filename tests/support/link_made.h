#pragma once

#include <filesystem>
#include <system_error>

namespace tracciato::testing {

// Makes a symbolic link at `link` to `target`, and tells whether it could.
// Windows grants links only to a privileged user or in developer mode (and
// wine makes none): there a test leaves out its cases with a link. Elsewhere
// a link that cannot be made fails the test.
inline bool link_made(const std::filesystem::path& target, const std::filesystem::path& link) {
#ifdef _WIN32
  std::error_code error;
  std::filesystem::create_symlink(target, link, error);
  return !error;
#else
  std::filesystem::create_symlink(target, link);
  return true;
#endif
}

}  // namespace tracciato::testing
