/*
 * StagedFile creates a new file beside its target under a random name, retrying up to 8 names
 * while the name is taken. write appends; finish copies the target's mode, syncs when asked, and
 * closes. release gives the file up once renamed, and the destructor closes it and removes it
 * while still owned. is_staged_file_name recognises the same name form, so leftovers can be found.
 */
#include "platform/staged_file.h"

#include <cerrno>
#include <cstdint>
#include <random>
#include <system_error>

#include "platform/file_system.h"
#include "platform/interruption.h"
#include "platform/io_failure.h"

namespace tracciato {
namespace {

constexpr std::string_view staged_prefix = ".tracciato-";
constexpr std::string_view staged_suffix = ".tmp";
constexpr std::size_t staged_digits = 16;

// A name no other run is likely to pick: 64 random bits. A clash is still
// harmless, since the file is created exclusively; it only costs a retry.
std::string fresh_name() {
  static std::mt19937_64 bits(std::random_device{}());
  static constexpr std::string_view digits = "0123456789abcdef";
  std::uint64_t value = bits();
  std::string name(staged_prefix);
  // Low digits come first: 16 digits of 4 bits use all 64 bits, and 0x1f gives "f1" then fourteen
  // zeros.
  for (std::size_t i = 0; i < staged_digits; ++i, value >>= 4U) name += digits[value & 0xFU];
  return name += staged_suffix;
}

std::filesystem::path folder_of(const std::filesystem::path& target) {
  return target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
}

}  // namespace

bool is_staged_file_name(std::string_view name) {
  // Exactly 31 bytes: 11 of prefix, 16 digits and 4 of suffix; upper-case hex is refused.
  if (name.size() != staged_prefix.size() + staged_digits + staged_suffix.size()) return false;
  if (!name.starts_with(staged_prefix) || !name.ends_with(staged_suffix)) return false;
  const std::string_view digits = name.substr(staged_prefix.size(), staged_digits);
  return digits.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

StagedFile::StagedFile(std::filesystem::path target) : target_(std::move(target)) {
  for (int attempt = 0; attempt < 8; ++attempt) {
    path_ = folder_of(target_) / fresh_name();
    // Registered before the create, so the file is never made unregistered; keep_if_interrupted
    // undoes it on failure, leaving a file of that name standing.
    remove_if_interrupted(path_);
    errno = 0;
    file_ = create_exclusive(path_);
    if (file_ != no_file) return;
    // Saved because keep_if_interrupted may change errno; only EEXIST leads to another name.
    const int reason = errno;
    keep_if_interrupted(path_);
    if (reason != EEXIST) {
      errno = reason;
      owned_ = false;
      throw IoFailure(target_, "cannot create", last_failure());
    }
  }
  owned_ = false;
  throw IoFailure(target_, "cannot create", "no free name for a temporary file");
}

StagedFile::~StagedFile() {
  close_quietly();
  if (!owned_) return;
  std::error_code ignored;
  // Once the file is removed, nothing remains for an interruption to remove.
  std::filesystem::remove(path_, ignored);
  keep_if_interrupted(path_);
}

void StagedFile::write(std::string_view bytes) {
  if (!write_all(file_, bytes)) fail("cannot write", last_failure());
}

void StagedFile::finish(bool durable) {
  if (!copy_mode(file_, target_)) fail("cannot write", last_failure());
  if (durable && !sync_file(file_)) fail("cannot write", last_failure());
  errno = 0;
  // file_ is cleared before the close, so a failing close does not lead fail() to close it a
  // second time.
  const FileHandle file = file_;
  file_ = no_file;
  // A close can report a write the system deferred, as on a network disk.
  if (!close_file(file)) fail("cannot write", last_failure());
}

void StagedFile::release() {
  // Ownership dropped, the destructor no longer removes the file, and neither does an
  // interruption.
  if (owned_) keep_if_interrupted(path_);
  owned_ = false;
}

void StagedFile::fail(const std::string& action, const std::string& reason) {
  close_quietly();
  throw IoFailure(target_, action, reason);
}

void StagedFile::close_quietly() {
  if (file_ == no_file) return;
  (void)close_file(file_);
  file_ = no_file;
}

}  // namespace tracciato
