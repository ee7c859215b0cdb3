/*
 * Checks paths before a command uses them, giving the reason a path is unfit as text or nullopt
 * when it is fit. An input must be an existing, readable, non-empty regular file, and an output's
 * folder must exist. same_file compares two files by identity when both exist, and otherwise by
 * their absolute normalised forms.
 */
#include "platform/usable_path.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "platform/path_text.h"

namespace tracciato {

namespace fs = std::filesystem;

std::optional<std::string> unfit_input(const fs::path& path) {
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  // This is checked ahead of error, so a missing file gets its own reason whatever error holds.
  if (status.type() == fs::file_type::not_found) return "no such file";
  if (error) return "cannot be read: " + error.message();
  if (fs::is_directory(status)) return "is a folder, not a file";
  if (!fs::is_regular_file(status)) return "is not a regular file";
    // Opening is the one sure test of the permission to read.
#ifdef _WIN32
  std::FILE* file = ::_wfopen(path.c_str(), L"rb");  // a wide path, whatever its letters
#else
  std::FILE* file = std::fopen(path.c_str(), "rb");
#endif
  if (file == nullptr) {
    return "cannot be read: " + std::error_code(errno, std::generic_category()).message();
  }
  (void)std::fclose(file);
  // When the size cannot be read, error is set and the file is not called empty.
  if (fs::file_size(path, error) == 0 && !error) return "is empty";
  return std::nullopt;
}

std::optional<std::string> unfit_output(const fs::path& path) {
  std::error_code error;
  if (fs::is_directory(path, error)) return "is a folder, not a file";
  // A bare name such as out.dat has no parent path, so its folder is the current one.
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  if (!fs::is_directory(folder, error)) return "its folder " + utf8_of(folder) + " does not exist";
  return std::nullopt;
}

bool same_file(const fs::path& a, const fs::path& b) {
  std::error_code error;
  if (fs::exists(a, error) && fs::exists(b, error)) return fs::equivalent(a, b, error);
  // equivalent needs both files to exist. Otherwise both paths are made absolute with their
  // existing part resolved, and any failure counts as different files.
  const fs::path first = fs::weakly_canonical(fs::absolute(a, error), error);
  if (error) return false;
  const fs::path second = fs::weakly_canonical(fs::absolute(b, error), error);
  return !error && first == second;
}

}  // namespace tracciato
