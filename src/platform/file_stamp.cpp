/*
 * Reads a file's size and last-write time into a stamp, for one path or for a list of paths in
 * order.
 */
#include "platform/file_stamp.h"

#include <system_error>

namespace tracciato {

FileStamp stamp_of(const std::filesystem::path& path) {
  std::error_code error;
  FileStamp stamp;
  stamp.size = std::filesystem::file_size(path, error);
  // Any failure gives the default stamp, so a file that cannot be read and a missing one compare
  // equal.
  if (error) return {};
  stamp.changed = std::filesystem::last_write_time(path, error);
  if (error) return {};
  stamp.exists = true;
  return stamp;
}

std::vector<FileStamp> stamps_of(const std::vector<std::filesystem::path>& paths) {
  std::vector<FileStamp> stamps;
  stamps.reserve(paths.size());
  for (const auto& path : paths) stamps.push_back(stamp_of(path));
  return stamps;
}

}  // namespace tracciato
