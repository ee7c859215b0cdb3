/*
 * Keeps a short text journal in a folder that lists which staged file is to replace which target
 * there. write_journal composes the text, writes it through a StagedFile, renames it over the
 * journal name and syncs the folder. read_journal accepts only a regular, small file with the
 * header line, well-formed replace lines and a final end line. remove_journal deletes the journal
 * and syncs again. interrupted_commit looks for a journal beside each given file and reports one
 * that names any of them.
 */
#include "platform/commit_journal.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/file_system.h"
#include "platform/io_failure.h"
#include "platform/path_text.h"
#include "platform/staged_file.h"

namespace tracciato {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view header = "tracciato journal 1";
constexpr std::string_view replace_word = "replace ";
constexpr std::string_view end_line = "end";
// A journal lists a few files; anything much longer is not one of ours.
constexpr std::uintmax_t longest_journal = 1 << 16;

// A bare file name lies in the current folder, so its journal is looked for under ".".
fs::path folder_of(const fs::path& file) {
  return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

// The view is given an explicit length of 5 so that the NUL byte is among the refused characters
// instead of ending the literal.
bool plain_name(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\\\n\r\0", 5)) == std::string_view::npos;
}

// The line is split at its first blank, so "replace a b c" gives staged "a" and target "b c": a
// target may hold blanks, a staged name cannot.
std::optional<Replacement> parse_entry(std::string_view line) {
  if (!line.starts_with(replace_word)) return std::nullopt;
  line.remove_prefix(replace_word.size());
  const std::size_t blank = line.find(' ');
  if (blank == std::string_view::npos) return std::nullopt;
  Replacement entry{std::string(line.substr(0, blank)), std::string(line.substr(blank + 1))};
  if (!is_staged_file_name(entry.staged) || !plain_name(entry.target)) return std::nullopt;
  return entry;
}

std::optional<std::vector<Replacement>> parse_journal(const std::string& text) {
  std::istringstream lines(text);
  std::string line;
  if (!std::getline(lines, line) || line != header) return std::nullopt;
  std::vector<Replacement> entries;
  while (std::getline(lines, line)) {
    // The end line must be the last thing in the text: the "end\n" that write_journal appends
    // leaves nothing to peek, while anything after it refuses the whole journal.
    if (line == end_line) return lines.peek() == EOF ? std::optional(entries) : std::nullopt;
    auto entry = parse_entry(line);
    if (!entry) return std::nullopt;
    entries.push_back(std::move(*entry));
  }
  return std::nullopt;  // no end line: not written whole
}

std::string names_of(const std::vector<Replacement>& entries) {
  std::string names;
  // Targets are joined with ", " for the message.
  for (const Replacement& entry : entries) names += (names.empty() ? "" : ", ") + entry.target;
  return names;
}

}  // namespace

void write_journal(const fs::path& folder, const std::vector<Replacement>& entries) {
  std::string text = std::string(header) + "\n";
  for (const Replacement& entry : entries) {
    // A target that the reader's plain_name would refuse is stopped here, before any journal is
    // written.
    if (!plain_name(entry.target)) {
      throw IoFailure(folder / path_of(entry.target), "cannot write", "a name with a line break");
    }
    text += std::string(replace_word) + entry.staged + " " + entry.target + "\n";
  }
  text += std::string(end_line) + "\n";
  const fs::path journal = folder / journal_file_name;
  // The text goes to a staged file first and is renamed over the journal name; the end line lets a
  // reader tell a partial text from a whole one.
  StagedFile file(journal);
  file.write(text);
  file.finish(true);
  if (!rename_over(file.path(), journal)) {
    throw IoFailure(journal, "cannot write", last_failure());
  }
  // Release comes only after the rename has succeeded.
  file.release();
  // The folder is synced so that the renamed journal is recorded in it before the caller goes on.
  if (!sync_folder(folder)) throw IoFailure(folder, "cannot sync the folder", last_failure());
}

std::optional<std::vector<Replacement>> read_journal(const fs::path& folder) {
  const fs::path journal = folder / journal_file_name;
  std::error_code error;
  // The link is not followed: only not_found means there is no journal, and any other type, a link
  // included, is refused below.
  const fs::file_status status = fs::symlink_status(journal, error);
  if (status.type() == fs::file_type::not_found) return std::nullopt;
  const auto refuse = [&journal](const std::string& why) -> IoFailure {
    return {journal, "cannot complete an interrupted commit",
            why + "; look at the files it names, then remove it"};
  };
  // The size is checked before reading; a failed size query sets error and is refused too.
  if (!fs::is_regular_file(status) || fs::file_size(journal, error) > longest_journal || error) {
    throw refuse("not a journal this program wrote");
  }
  std::ifstream in(journal, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // Reading to the end sets both eof and fail, so only a failure without eof counts as a read
  // error.
  if (!in && !in.eof()) throw refuse("cannot be read");
  auto entries = parse_journal(text.str());
  if (!entries) throw refuse("not a journal this program wrote whole");
  return entries;
}

void remove_journal(const fs::path& folder) {
  std::error_code error;
  fs::remove(folder / journal_file_name, error);
  if (error) throw IoFailure(folder / journal_file_name, "cannot remove", error.message());
  if (!sync_folder(folder)) throw IoFailure(folder, "cannot sync the folder", last_failure());
}

// Returns the first problem found in file order. An unreadable or malformed journal is reported as
// its own failure message, and a journal counts only when one of the given files in its folder is
// a target it names.
std::optional<std::string> interrupted_commit(const std::vector<fs::path>& files) {
  for (const fs::path& file : files) {
    const fs::path folder = folder_of(file);
    std::optional<std::vector<Replacement>> entries;
    try {
      entries = read_journal(folder);
    } catch (const IoFailure& failure) {
      return failure.what();
    }
    if (!entries) continue;
    const bool concerned = std::any_of(files.begin(), files.end(), [&](const fs::path& f) {
      return folder_of(f) == folder &&
             std::any_of(entries->begin(), entries->end(), [&](const Replacement& entry) {
               return f.filename() == path_of(entry.target);
             });
    });
    if (!concerned) continue;
    return utf8_of(folder) + ": a run was interrupted while it replaced " + names_of(*entries) +
           " here, so these files may come from two different runs; the next compile, build "
           "or export into " +
           utf8_of(folder) + " completes the replacement first";
  }
  return std::nullopt;
}

}  // namespace tracciato
