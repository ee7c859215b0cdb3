#include <windows.h>

#include <cerrno>

#include "platform/file_system.h"
#include "platform/folder_lock.h"
#include "platform/io_failure.h"
#include "platform/path_text.h"
#include "platform/windows_error.h"

namespace tracciato {
namespace {

// Windows locks byte ranges of files, not folders. The lock is the folder
// itself, opened to add files (a folder's kind of writing) while sharing
// every access but that one: no other run can open it so, and every other
// opening, a listing, a file made in it, a process whose current folder it
// is, goes on as before. Deletion is not the access taken, since no handle
// of a current folder shares it. The system closes the handle, and so drops
// the lock, when the holder ends; nothing is left in the folder.
HANDLE open_exclusively(const std::filesystem::path& folder) {
  return CreateFileW(folder.c_str(), FILE_ADD_FILE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                     OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

constexpr DWORD retry_milliseconds = 20;

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder,
                       const std::function<void(const std::string&)>& waiting) {
  HANDLE handle = open_exclusively(folder);
  if (handle == INVALID_HANDLE_VALUE && GetLastError() == ERROR_SHARING_VIOLATION) {
    if (waiting) {
      waiting(utf8_of(folder) + ": waiting for another run that is writing into this folder");
    }
    do {
      Sleep(retry_milliseconds);
      handle = open_exclusively(folder);
    } while (handle == INVALID_HANDLE_VALUE && GetLastError() == ERROR_SHARING_VIOLATION);
  }
  if (handle == INVALID_HANDLE_VALUE) {
    errno_from_last_error();
    throw IoFailure(folder, "cannot write into the folder", last_failure());
  }
  handle_ = reinterpret_cast<std::intptr_t>(handle);
}

FolderLock::~FolderLock() {
  (void)CloseHandle(reinterpret_cast<HANDLE>(handle_));  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace tracciato
