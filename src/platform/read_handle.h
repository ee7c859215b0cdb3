#pragma once

// The system calls under RegularFile, one implementation for each system.
// Each throws IoFailure naming `path` with the system's reason.

#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace tracciato::read_handle {

// Opens without waiting, whatever the path names.
std::intptr_t open(const std::filesystem::path& path);
// The size of the open file, refusing all but a regular file: a folder with
// the system's own words for one, anything else as "is not a regular file".
std::uint64_t regular_size(const std::filesystem::path& path, std::intptr_t handle);
// The file's size now, to tell whether it changed while read.
std::uint64_t current_size(const std::filesystem::path& path, std::intptr_t handle);
// Reads at most `count` bytes into `into`: how many were read, 0 at the end.
std::size_t read_some(const std::filesystem::path& path, std::intptr_t handle, char* into,
                      std::size_t count);
// Read only: nothing is lost when closing fails.
void close(std::intptr_t handle);

}  // namespace tracciato::read_handle
