#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace tracciato {

// What a watch compares to tell that a file has changed: whether it
// stands, its size and the time of its last change. An editor that saves by
// writing a new file and renaming it over the old one changes the stamp as
// surely as one that writes in place.
struct FileStamp {
  bool exists = false;
  std::uintmax_t size = 0;
  std::filesystem::file_time_type changed{};

  bool operator==(const FileStamp&) const = default;
};

// The stamp of `path` now; a file that cannot be looked at counts as absent.
FileStamp stamp_of(const std::filesystem::path& path);
std::vector<FileStamp> stamps_of(const std::vector<std::filesystem::path>& paths);

}  // namespace tracciato
