#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tracciato {

// The few file-system calls the output transaction needs beyond the
// standard library, each one thing that a system does its own way.

// The system's handle of an open file: a descriptor on POSIX systems, a
// HANDLE on Windows, either of which fits a pointer-sized integer.
using FileHandle = std::intptr_t;
constexpr FileHandle no_file = -1;

// Creates `path` for writing only if nothing, not even a dangling link,
// stands there; the handle is not inherited by child processes.
// Gives no_file and sets errno on failure (EEXIST when the name stands).
FileHandle create_exclusive(const std::filesystem::path& path);
// Writes all of `bytes`, retrying short and interrupted writes; false and
// errno on failure.
bool write_all(FileHandle file, std::string_view bytes);
// Flushes the file's bytes to the disk; false and errno on failure.
bool sync_file(FileHandle file);
bool close_file(FileHandle file);
// Gives the file the permission bits of `model` when `model` is an
// existing regular file (through links); false and errno on failure.
// Where files have no such bits, it does nothing.
bool copy_mode(FileHandle file, const std::filesystem::path& model);
// Makes the folder's list of names durable, so that a rename in it
// survives a power cut. Where a system has no such call it does nothing.
bool sync_folder(const std::filesystem::path& folder);
// Renames `from` over `to` in one step: `to` names the old file or the new
// one, never neither. A link at `to` is replaced, not followed.
bool rename_over(const std::filesystem::path& from, const std::filesystem::path& to);
// What the system said of its last failure.
std::string last_failure();

}  // namespace tracciato
