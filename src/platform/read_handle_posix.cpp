/*
 * Implements read_handle over a POSIX file descriptor carried in the intptr_t handle: open, fstat
 * for kind and size, read, close. Every failure throws IoFailure with the strerror text of errno,
 * which is cleared before each call.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/io_failure.h"
#include "platform/read_handle.h"

namespace tracciato::read_handle {
namespace {

std::string last_reason() {
  // A failure that left errno at 0 reads as "unknown failure" rather than as the text for no
  // error.
  return errno != 0 ? std::strerror(errno) : "unknown failure";
}

int descriptor(std::intptr_t handle) {
  return static_cast<int>(handle);
}

struct stat status_of(const std::filesystem::path& path, std::intptr_t handle) {
  struct stat status {};
  errno = 0;
  if (::fstat(descriptor(handle), &status) != 0) {
    throw IoFailure(path, "cannot read", last_reason());
  }
  return status;
}

}  // namespace

// Opens without waiting: a FIFO with no writer would otherwise hold open()
// until one comes, and a terminal would become the controlling one.
std::intptr_t open(const std::filesystem::path& path) {
  errno = 0;
  // O_CLOEXEC keeps the descriptor from passing to a program this process starts.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) throw IoFailure(path, "cannot open", last_reason());
  return fd;
}

std::uint64_t regular_size(const std::filesystem::path& path, std::intptr_t handle) {
  const struct stat status = status_of(path, handle);
  // A folder is refused in the system's own words for EISDIR; a FIFO, a device or a socket as not
  // a regular file.
  if (S_ISDIR(status.st_mode)) throw IoFailure(path, "cannot read", std::strerror(EISDIR));
  if (!S_ISREG(status.st_mode)) throw IoFailure(path, "cannot read", "is not a regular file");
  return static_cast<std::uint64_t>(status.st_size);
}

std::uint64_t current_size(const std::filesystem::path& path, std::intptr_t handle) {
  return static_cast<std::uint64_t>(status_of(path, handle).st_size);
}

std::size_t read_some(const std::filesystem::path& path, std::intptr_t handle, char* into,
                      std::size_t count) {
  for (;;) {
    errno = 0;
    const ::ssize_t n = ::read(descriptor(handle), into, count);
    // A read cut off by a signal is retried; 0 is the end of the file.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw IoFailure(path, "cannot read", last_reason());
    return static_cast<std::size_t>(n);
  }
}

void close(std::intptr_t handle) {
  (void)::close(descriptor(handle));
}

}  // namespace tracciato::read_handle
