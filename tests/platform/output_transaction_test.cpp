/*
 * Checks OutputTransaction, which stages each output file under a temporary name beside its target
 * and replaces the targets only at commit. Before renaming, the commit writes a journal naming
 * each staged file and its target. A transaction opened on the folder later completes a journalled
 * commit, removes abandoned staged files and reports both through its callback. Forked children
 * ended at each step, by exit or by signal, show that a folder keeps its old set, gets the new
 * set, or holds a journal that the next run mends, and that concurrent runs take turns.
 */
#include "platform/output_transaction.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <csignal>
#include <map>

#include "platform/commit_journal.h"
#include "platform/io_failure.h"
#include "platform/path_text.h"
#include "support/ended_at_step.h"
#include "support/link_made.h"
#include "support/temp_folder.h"

namespace tracciato {
namespace {

namespace fs = std::filesystem;
using testing::read_bytes;
using testing::TempFolder;
using testing::write_bytes;

using FileSet = std::map<std::string, std::string>;

// Reads every name in the folder, staged files and journal included, so a comparison with a file
// set also checks that nothing extra was left.
FileSet contents(const TempFolder& folder) {
  FileSet files;
  for (const std::string& name : folder.names()) files[name] = read_bytes(folder / name);
  return files;
}

// Collects every notice the transactions report through heard; the test that checks notices clears
// it first.
std::vector<std::string> notices;
void heard(const std::string& text) {
  notices.push_back(text);
}

// Stages `files` into `folder` and commits them.
void commit_set(const TempFolder& folder, const FileSet& files) {
  // The transaction covers this one folder; commit renames the staged files over their targets.
  OutputTransaction output({folder.path()}, heard);
  for (const auto& [name, bytes] : files) output.stage(folder / name).write(bytes);
  output.commit();
}

const FileSet old_set = {
    {"S_1.dat", "old track"}, {"S_1.sim", "old scenario"}, {"S_linea.dat", "old line"}};
const FileSet new_set = {
    {"S_1.dat", "new track, longer"}, {"S_1.sim", "new scenario"}, {"S_linea.dat", "new line"}};

// While staging, the folder holds the three old files and three staged ones, and the old files are
// unchanged; after the commit only the new set remains.
TEST(OutputTransaction, NothingChangesBeforeTheCommitAndNothingStagedStaysAfterIt) {
  TempFolder folder;
  commit_set(folder, old_set);
  {
    OutputTransaction output({folder.path()}, heard);
    for (const auto& [name, bytes] : new_set) output.stage(folder / name).write(bytes);
    const std::set<std::string> names = folder.names();
    EXPECT_EQ(names.size(), 6u);
    for (const std::string& name : names) {
      EXPECT_TRUE(old_set.contains(name) || is_staged_file_name(name)) << name;
    }
    for (const auto& [name, bytes] : old_set) EXPECT_EQ(read_bytes(folder / name), bytes);
    output.commit();
  }
  EXPECT_EQ(contents(folder), new_set);
}

// Dropping the transaction without a commit removes the staged file and the scratch file alike.
TEST(OutputTransaction, ATransactionDroppedBeforeItsCommitLeavesTheOldSetWhole) {
  TempFolder folder;
  commit_set(folder, old_set);
  {
    OutputTransaction output({folder.path()}, heard);
    output.stage(folder / "S_1.dat").write("half");
    (void)output.scratch(folder / "S_linea.txt", "a text of the run's own");
  }
  EXPECT_EQ(contents(folder), old_set);
}

// Files an author keeps under the names an older temporary took, or a link
// planted there, are no business of the transaction.
TEST(OutputTransaction, FilesAndLinksBesideTheTargetAreNeverOpened) {
  // If a link could be made, the folder ends with the three targets, the author's file and the
  // link; otherwise it holds four names.
  TempFolder folder;
  TempFolder elsewhere;
  write_bytes(elsewhere / "precious.txt", "precious");
  write_bytes(folder / "S_1.sim.partial", "an author's file");
  const bool linked = testing::link_made(elsewhere / "precious.txt", folder / "S_1.dat.partial");
  commit_set(folder, new_set);
  EXPECT_EQ(read_bytes(folder / "S_1.sim.partial"), "an author's file");
  EXPECT_EQ(read_bytes(elsewhere / "precious.txt"), "precious");
  EXPECT_EQ(folder.names().size(), linked ? 5u : 4u);
}

// 251 bytes plus ".sim" make a 255-byte name, as long as many file systems allow; staging and
// committing must still succeed for it.
TEST(OutputTransaction, ATargetNamedAsLongAsTheFolderAllowsIsWritten) {
  TempFolder folder;
  const std::string name = std::string(251, 'x') + ".sim";
  commit_set(folder, {{name, "bytes"}});
  EXPECT_EQ(read_bytes(folder / name), "bytes");
}

TEST(OutputTransaction, AReplacedFileKeepsItsMode) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows files have no mode bits";
#else
  TempFolder folder;
  write_bytes(folder / "S_1.sim", "old");
  // The old file is set to owner read-write only, and the replacement must keep exactly those
  // bits.
  ASSERT_EQ(::chmod((folder / "S_1.sim").c_str(), 0600), 0);
  commit_set(folder, {{"S_1.sim", "new"}});
  struct stat after {};
  ASSERT_EQ(::stat((folder / "S_1.sim").c_str(), &after), 0);
  EXPECT_EQ(after.st_mode & 07777, 0600u);
#endif
}

// A folder where S_linea.dat should go makes the commit throw IoFailure. The old S_1.dat shows
// that no target was renamed before this check, and no staged file is left behind.
TEST(OutputTransaction, AFolderInThePlaceOfTheLastFileStopsTheCommitBeforeAnyRename) {
  TempFolder folder;
  commit_set(folder, {{"S_1.dat", "old track"}, {"S_1.sim", "old scenario"}});
  fs::create_directory(folder / "S_linea.dat");
  try {
    commit_set(folder, new_set);
    FAIL() << "no failure";
  } catch (const IoFailure& failure) {
    EXPECT_EQ(std::string(failure.what()),
              utf8_of(folder / "S_linea.dat") + ": cannot write: a folder stands in its place");
  }
  EXPECT_EQ(folder.names(), (std::set<std::string>{"S_1.dat", "S_1.sim", "S_linea.dat"}));
  EXPECT_EQ(read_bytes(folder / "S_1.dat"), "old track");
}

// What an interrupted run leaves, made by hand: two staged files, one
// already renamed, and the journal naming both.
TEST(OutputTransaction, TheNextTransactionCompletesAnInterruptedCommitAndSaysSo) {
  TempFolder folder;
  commit_set(folder, old_set);
  // These names follow the staged-file form the journal uses; S_1.dat already holds the new bytes,
  // as if its rename had been done.
  const std::string first = ".tracciato-00000000000000aa.tmp";
  const std::string second = ".tracciato-00000000000000bb.tmp";
  write_bytes(folder / second, "new scenario");
  write_bytes(folder / "S_1.dat", "new track, longer");  // the first was renamed
  // The journal lists "replace" lines of staged file and target, and "end" marks it as written
  // whole.
  write_bytes(folder / journal_file_name, "tracciato journal 1\nreplace " + first +
                                              " S_1.dat\nreplace " + second + " S_1.sim\nend\n");
  // A staged file the journal does not name counts as abandoned and is removed.
  write_bytes(folder / ".tracciato-00000000000000cc.tmp", "abandoned");
  const std::string message = utf8_of(folder.path()) +
                              ": a run was interrupted while it replaced S_1.dat, S_1.sim here, "
                              "so these files may come from two different runs; the next "
                              "compile, build or export into " +
                              utf8_of(folder.path()) + " completes the replacement first";
  // interrupted_commit reports only targets the journal names, in the journal's order, and gives
  // nothing for other targets.
  EXPECT_EQ(interrupted_commit({folder / "S_1.sim", folder / "S_1.dat"}), message);
  EXPECT_EQ(interrupted_commit({folder / "T_2.sim", folder / "T_2.dat"}), std::nullopt);

  notices.clear();
  { const OutputTransaction output({folder.path()}, heard); }
  EXPECT_EQ(
      notices,
      (std::vector<std::string>{
          utf8_of(folder.path()) + ": completed the replacement of S_1.dat, S_1.sim that an "
                                   "interrupted run had begun",
          utf8_of(folder.path()) + ": removed 1 file that an interrupted run had begun to write"}));
  EXPECT_EQ(contents(folder), (FileSet{{"S_1.dat", "new track, longer"},
                                       {"S_1.sim", "new scenario"},
                                       {"S_linea.dat", "old line"}}));
  EXPECT_EQ(interrupted_commit({folder / "S_1.sim"}), std::nullopt);
}

TEST(OutputTransaction, AJournalNotWrittenWholeIsRefusedAndLeftInPlace) {
  TempFolder folder;
  // The first journal lacks its closing "end", the second names a staged file outside the folder
  // and the third a target outside it; each is refused and left byte for byte.
  for (const std::string& text :
       {std::string("tracciato journal 1\nreplace .tracciato-00000000000000aa.tmp S_1.dat\n"),
        std::string("tracciato journal 1\nreplace ../../etc/passwd S_1.dat\nend\n"),
        std::string("tracciato journal 1\nreplace .tracciato-00000000000000aa.tmp ../x\nend\n")}) {
    write_bytes(folder / journal_file_name, text);
    try {
      const OutputTransaction output({folder.path()}, heard);
      FAIL() << "no failure: " << text;
    } catch (const IoFailure& failure) {
      EXPECT_EQ(std::string(failure.what()),
                utf8_of(folder / journal_file_name) +
                    ": cannot complete an interrupted commit: not a journal this program wrote "
                    "whole; look at the files it names, then remove it");
    }
    EXPECT_EQ(read_bytes(folder / journal_file_name), text);
  }
}

#ifndef _WIN32
// A child process runs a commit of the new set over the old one and ends
// at one step of the transaction.
int commit_in_child(const TempFolder& folder, const std::string& step, int signal_number) {
  // ended_at_step runs the commit in a child that ends at the named step, by the given signal, or
  // with 0 by exiting, which the callers expect with status 42.
  return testing::ended_at_step(step, signal_number, [&] { commit_set(folder, new_set); });
}

// The steps in the order the commit passes them; index 5, the journal, is where the new set
// becomes the outcome.
const std::vector<std::string> steps = {
    "locked",  "staging S_1.dat",  "staging S_1.sim",  "staging S_linea.dat",  "staged",
    "journal", "replaced S_1.dat", "replaced S_1.sim", "replaced S_linea.dat", "committed"};
#endif

TEST(OutputTransaction, AKilledCommitLeavesTheOldSetOrAJournalAndTheNextRunMendsIt) {
#ifdef _WIN32
  GTEST_SKIP() << "ends a forked child at each step; Windows cannot fork";
#else
  for (std::size_t i = 0; i < steps.size(); ++i) {
    TempFolder folder;
    commit_set(folder, old_set);
    const int status = commit_in_child(folder, steps[i], 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 42) << steps[i];
    // Ended at the journal step or later, the new set must win, and the journal stays unless the
    // commit reached its end.
    const bool begun = i >= 5;  // from the journal on
    const bool mixed = folder.names().contains(journal_file_name);
    EXPECT_EQ(mixed, begun && steps[i] != "committed") << steps[i];
    // Without a journal the targets already hold one whole set, though staged files may remain;
    // they are ignored here, and the mending transaction below removes them.
    if (!mixed) {
      FileSet seen;
      for (const auto& [name, bytes] : contents(folder)) {
        if (!is_staged_file_name(name)) seen[name] = bytes;
      }
      EXPECT_EQ(seen, begun ? new_set : old_set) << steps[i];
    }
    { const OutputTransaction mend({folder.path()}, heard); }
    EXPECT_EQ(contents(folder), begun ? new_set : old_set) << steps[i];
  }
#endif
}

TEST(OutputTransaction, ASignalBeforeTheJournalDropsTheStagedFilesAndOneAfterItWaits) {
#ifdef _WIN32
  GTEST_SKIP() << "ends a forked child by POSIX signals; Windows has neither";
#else
  for (const int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
      TempFolder folder;
      commit_set(folder, old_set);
      const int status = commit_in_child(folder, steps[i], signal_number);
      // The child must die by the signal itself, not exit. The contents are compared whole, so
      // neither a staged file nor a journal may remain either way.
      ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal_number) << steps[i];
      // The journal is the point of no return: before it the old set stays,
      // from it the commit runs to its end before the signal takes effect.
      EXPECT_EQ(contents(folder), i >= 5 ? new_set : old_set)
          << steps[i] << " with signal " << signal_number;
    }
  }
#endif
}

TEST(OutputTransaction, TwoRunsIntoOneFolderTakeTurns) {
#ifdef _WIN32
  GTEST_SKIP() << "the runs are forked children; Windows cannot fork";
#else
  TempFolder folder;
  const FileSet other = {
      {"S_1.dat", "other track"}, {"S_1.sim", "other scenario"}, {"S_linea.dat", "other line"}};
  std::vector<pid_t> children;
  // Eight children commit twenty times each, those with even index the new set and the others the
  // other set.
  for (int i = 0; i < 8; ++i) {
    const pid_t child = ::fork();
    // In the child, after its commits, _exit ends the process without running exit handlers or
    // flushing stdio inherited from the test process.
    if (child == 0) {
      for (int round = 0; round < 20; ++round) commit_set(folder, i % 2 == 0 ? new_set : other);
      ::_exit(0);
    }
    children.push_back(child);
  }
  for (const pid_t child : children) {
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  // Whatever order the commits ran in, the folder must hold one run's whole set, with no mixture
  // and nothing staged left.
  const FileSet seen = contents(folder);
  EXPECT_TRUE(seen == new_set || seen == other);
#endif
}

}  // namespace
}  // namespace tracciato
