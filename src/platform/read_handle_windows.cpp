#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/io_failure.h"
#include "platform/read_handle.h"
#include "platform/windows_error.h"

namespace tracciato::read_handle {
namespace {

HANDLE handle_of(std::intptr_t handle) {
  return reinterpret_cast<HANDLE>(handle);  // NOLINT(performance-no-int-to-ptr)
}

[[noreturn]] void fail(const std::filesystem::path& path, const std::string& action) {
  errno_from_last_error();
  throw IoFailure(path, action, std::strerror(errno));
}

}  // namespace

// Folders open too (FILE_FLAG_BACKUP_SEMANTICS), so that one is refused as
// a folder, in the same words as elsewhere, and not as a denied access.
std::intptr_t open(const std::filesystem::path& path) {
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) fail(path, "cannot open");
  return reinterpret_cast<std::intptr_t>(file);
}

// A pipe, a console or a device is no disk file: reading one could wait for
// ever or never end.
std::uint64_t regular_size(const std::filesystem::path& path, std::intptr_t handle) {
  BY_HANDLE_FILE_INFORMATION information{};
  if (GetFileInformationByHandle(handle_of(handle), &information) == 0) {
    if (GetFileType(handle_of(handle)) != FILE_TYPE_DISK) {
      throw IoFailure(path, "cannot read", "is not a regular file");
    }
    fail(path, "cannot read");
  }
  if ((information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    throw IoFailure(path, "cannot read", std::strerror(EISDIR));
  }
  if (GetFileType(handle_of(handle)) != FILE_TYPE_DISK) {
    throw IoFailure(path, "cannot read", "is not a regular file");
  }
  return current_size(path, handle);
}

std::uint64_t current_size(const std::filesystem::path& path, std::intptr_t handle) {
  LARGE_INTEGER size{};
  if (GetFileSizeEx(handle_of(handle), &size) == 0) fail(path, "cannot read");
  return static_cast<std::uint64_t>(size.QuadPart);
}

std::size_t read_some(const std::filesystem::path& path, std::intptr_t handle, char* into,
                      std::size_t count) {
  const auto asked = static_cast<DWORD>(std::min<std::size_t>(count, 1U << 30U));
  DWORD got = 0;
  if (ReadFile(handle_of(handle), into, asked, &got, nullptr) == 0) fail(path, "cannot read");
  return got;
}

void close(std::intptr_t handle) {
  (void)CloseHandle(handle_of(handle));
}

}  // namespace tracciato::read_handle
