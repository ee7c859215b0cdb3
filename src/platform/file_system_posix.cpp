/*
 * Carries out the output transaction's file-system calls with POSIX calls on descriptors held in
 * the pointer-sized FileHandle. Failures come back as false or no_file with errno set, and
 * last_failure turns that errno into text.
 */
#include "platform/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace tracciato {

namespace {

int descriptor(FileHandle file) {
  return static_cast<int>(file);
}

}  // namespace

FileHandle create_exclusive(const std::filesystem::path& path) {
  // O_EXCL with O_CREAT fails on any name that stands, a link included;
  // O_NOFOLLOW says the same again for systems that would follow one.
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
}

bool write_all(FileHandle file, std::string_view bytes) {
  while (!bytes.empty()) {
    // errno is cleared first so that a write of zero bytes, which sets no error, can be told apart
    // and reported as EIO.
    errno = 0;
    const ssize_t n = ::write(descriptor(file), bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (errno == 0) errno = EIO;
      return false;
    }
    // A short write leaves the rest in the view for the next call: 10 bytes of which 6 are written
    // leave 4.
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool sync_file(FileHandle file) {
  return ::fsync(descriptor(file)) == 0;
}

bool close_file(FileHandle file) {
  return ::close(descriptor(file)) == 0;
}

bool copy_mode(FileHandle file, const std::filesystem::path& model) {
  struct stat old {};
  // A missing or non-regular model leaves the new file's mode as created and counts as success.
  // Only the low 12 bits are copied: the permissions plus the setuid, setgid and sticky bits.
  if (::stat(model.c_str(), &old) != 0 || !S_ISREG(old.st_mode)) return true;
  return ::fchmod(descriptor(file), old.st_mode & 07777) == 0;
}

bool sync_folder(const std::filesystem::path& folder) {
  // An empty folder stands for the current one, which is the parent of a bare file name.
  const std::filesystem::path name = folder.empty() ? std::filesystem::path(".") : folder;
  const int folder_descriptor = ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder_descriptor < 0) return false;
  const bool synced = ::fsync(folder_descriptor) == 0;
  // close may set errno itself, so the errno of a failed fsync is kept across it for last_failure.
  const int saved = errno;
  (void)::close(folder_descriptor);
  errno = saved;
  return synced;
}

bool rename_over(const std::filesystem::path& from, const std::filesystem::path& to) {
  return std::rename(from.c_str(), to.c_str()) == 0;
}

std::string last_failure() {
  return errno != 0 ? std::strerror(errno) : "unknown failure";
}

}  // namespace tracciato
