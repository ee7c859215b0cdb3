/*
 * Turns the thread's last Windows error code into the nearest errno value, folding several codes
 * into one, so that reasons read the same as on POSIX.
 */
#include <windows.h>

#include <cerrno>

#include "platform/windows_error.h"

namespace tracciato {
namespace {

int errno_of(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
      return ENOENT;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return EEXIST;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT:
      return EACCES;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    case ERROR_FILENAME_EXCED_RANGE:
      return ENAMETOOLONG;
    case ERROR_DIRECTORY:
      return ENOTDIR;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
      return ENOMEM;
    // Any code not listed reads as a general input or output failure.
    default:
      return EIO;
  }
}

}  // namespace

void errno_from_last_error() {
  errno = errno_of(GetLastError());
}

}  // namespace tracciato
