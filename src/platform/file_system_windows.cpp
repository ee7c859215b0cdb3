#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/file_system.h"
#include "platform/windows_error.h"

namespace tracciato {
namespace {

HANDLE handle_of(FileHandle file) {
  return reinterpret_cast<HANDLE>(file);  // NOLINT(performance-no-int-to-ptr)
}

bool succeeded(BOOL result) {
  if (result == 0) errno_from_last_error();
  return result != 0;
}

}  // namespace

FileHandle create_exclusive(const std::filesystem::path& path) {
  // CREATE_NEW fails on any name that stands, a link included. Deleting
  // stays shared, so that an interruption can remove the file while it is
  // open; a handle made without security attributes is not inherited.
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_DELETE, nullptr,
                                  CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    errno_from_last_error();
    return no_file;
  }
  return reinterpret_cast<FileHandle>(file);
}

bool write_all(FileHandle file, std::string_view bytes) {
  while (!bytes.empty()) {
    const auto count = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1U << 30U));
    DWORD written = 0;
    if (!succeeded(WriteFile(handle_of(file), bytes.data(), count, &written, nullptr))) {
      return false;
    }
    if (written == 0) {
      errno = EIO;
      return false;
    }
    bytes.remove_prefix(written);
  }
  return true;
}

bool sync_file(FileHandle file) {
  return succeeded(FlushFileBuffers(handle_of(file)));
}

bool close_file(FileHandle file) {
  return succeeded(CloseHandle(handle_of(file)));
}

// Windows files carry no permission bits to copy.
bool copy_mode(FileHandle /*file*/, const std::filesystem::path& /*model*/) {
  return true;
}

// Windows has no call that syncs a folder's names: MoveFileExW with
// MOVEFILE_WRITE_THROUGH has made each rename durable already.
bool sync_folder(const std::filesystem::path& /*folder*/) {
  return true;
}

// A file that another program holds open, even for a moment (a reader, the
// system's scanner, another run checking its names), cannot be replaced
// until it is closed. Such openings are short, so the rename is tried again
// for a while before it counts as failed.
bool rename_over(const std::filesystem::path& from, const std::filesystem::path& to) {
  constexpr int attempts = 100;
  constexpr DWORD pause_milliseconds = 20;
  for (int attempt = 1;; ++attempt) {
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
      return true;
    }
    const DWORD error = GetLastError();
    const bool held_open = error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION;
    if (!held_open || attempt == attempts) return succeeded(FALSE);
    Sleep(pause_milliseconds);
  }
}

std::string last_failure() {
  return errno != 0 ? std::strerror(errno) : "unknown failure";
}

}  // namespace tracciato
