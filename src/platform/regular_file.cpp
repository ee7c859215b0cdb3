/*
 * Reads a regular file by the size taken when it was opened, either up to a limit into a string or
 * in runs of 64 KiB handed to a callback. A file that ends early, or whose size differs once the
 * last byte is read, throws IoFailure.
 */
#include "platform/regular_file.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "platform/io_failure.h"
#include "platform/read_handle.h"

namespace tracciato {
namespace {

constexpr std::size_t run_size = 65536;

}  // namespace

RegularFile::RegularFile(std::filesystem::path path)
    : path_(std::move(path)), handle_(read_handle::open(path_)) {
  try {
    size_ = read_handle::regular_size(path_, handle_);
  } catch (...) {
    read_handle::close(handle_);
    throw;
  }
}

RegularFile::~RegularFile() {
  read_handle::close(handle_);
}

std::string RegularFile::read_at_most(std::uint64_t limit) {
  // Counted from what is read already: size 100 with 30 read gives 50 for a limit of 50, and 70
  // for a limit of 200.
  const std::uint64_t count = std::min(size_ - read_, limit);
  if (count > std::numeric_limits<std::size_t>::max()) {
    throw IoFailure(path_, "cannot read", "the file is too large for this system's memory");
  }
  std::string bytes(static_cast<std::size_t>(count), '\0');
  read_exactly(bytes.data(), bytes.size());
  // The size is checked only once the whole file is read.
  if (read_ == size_) check_unchanged();
  return bytes;
}

void RegularFile::read_runs(const std::function<void(std::string_view)>& take) {
  // The buffer is no larger than the file: a 10-byte file gets 10 bytes, not 65536.
  std::vector<char> run(static_cast<std::size_t>(std::min<std::uint64_t>(size_, run_size)));
  while (read_ < size_) {
    const auto count = static_cast<std::size_t>(std::min<std::uint64_t>(size_ - read_, run_size));
    read_exactly(run.data(), count);
    take({run.data(), count});
  }
  check_unchanged();
}

void RegularFile::read_exactly(char* into, std::size_t count) {
  while (count > 0) {
    const std::size_t got = read_handle::read_some(path_, handle_, into, count);
    // A read of 0 before `count` bytes means the file is shorter than its size said.
    if (got == 0) {
      throw IoFailure(path_, "cannot read",
                      "the file ended after " + std::to_string(read_) + " of its " +
                          std::to_string(size_) + " bytes");
    }
    into += got;
    count -= got;
    read_ += got;
  }
}

void RegularFile::check_unchanged() const {
  const std::uint64_t now = read_handle::current_size(path_, handle_);
  if (now != size_) {
    throw IoFailure(path_, "cannot read",
                    "the file's size changed from " + std::to_string(size_) + " to " +
                        std::to_string(now) + " bytes while it was read");
  }
}

}  // namespace tracciato
