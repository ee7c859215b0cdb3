// What a command that writes does to the files around it, whatever
// happens: it never loses an author's file, never leaves a set of files
// that no compile made, and never reports a failure as success.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <csignal>
#include <cstdio>
#include <map>
#include <thread>
#include <vector>

#include "driver/compile_command.h"
#include "platform/commit_journal.h"
#include "platform/output_transaction.h"

#include "support/ended_at_step.h"
#include "support/link_made.h"
#include "support/run_tracciato.h"
#include "support/shown_path.h"
#include "support/small_disk.h"
#include "support/temp_folder.h"

namespace tracciato {
namespace {

namespace fs = std::filesystem;
using testing::here;
using testing::Outcome;
using testing::read_bytes;
using testing::SmallDisk;
using testing::TempFolder;
using testing::tracciato;
using testing::write_bytes;

using FileSet = std::map<std::string, std::string>;

// Two routes whose compiled files all differ.
const std::string line_a = "[generale]\nlunghezza percorso, 0\n[fine]\n";
const std::string train_a = "[generale]\nvelocita, 0, 100\n[fine]\n";
const std::string line_b = "[generale]\nlunghezza percorso, 50\n[fine]\n";
const std::string train_b = "[generale]\nnumero vetture, 3\nvelocita, 0, 100\n[fine]\n";
const std::string compile_a =
    "compile --line a/l.txt --train a/t.txt --scenario S --train-number 7";
const std::string compile_b =
    "compile --line b/l.txt --train b/t.txt --scenario S --train-number 7";

// The route texts sit in subfolders a and b, which files_in skips, so they can share the folder
// with the outputs without being compared.
void write_routes(const TempFolder& folder) {
  fs::create_directory(folder / "a");
  fs::create_directory(folder / "b");
  write_bytes(folder / "a/l.txt", line_a);
  write_bytes(folder / "a/t.txt", train_a);
  write_bytes(folder / "b/l.txt", line_b);
  write_bytes(folder / "b/t.txt", train_b);
}

// The files of a folder, but for the routes' texts and a disk's filler.
FileSet files_in(const TempFolder& folder) {
  FileSet files;
  for (const std::string& name : folder.names()) {
    if (name == "a" || name == "b" || name == ".filler") continue;
    // A directory is recorded as "(folder)" instead of bytes, so a folder standing where a file
    // should be still shows up when two sets are compared.
    files[name] = fs::is_directory(folder / name) ? "(folder)" : read_bytes(folder / name);
  }
  return files;
}

// The set each route compiles to, made once in a folder of its own.
FileSet compiled(const std::string& arguments) {
  // A fresh folder of its own means the expected set cannot pick up anything from the folder under
  // test. EXPECT rather than ASSERT lets the helper still return a set.
  TempFolder folder;
  write_routes(folder);
  EXPECT_EQ(tracciato(folder, arguments + " -w").status, 0);
  return files_in(folder);
}

TEST(OutputSafety, NoOutputMayNameAnInputOrAnotherOutput) {
  TempFolder folder;
  write_routes(folder);
  ASSERT_EQ(tracciato(folder, compile_a + " -w").status, 0);
  // The build adds the Lindra_Kestova scenario, whose train card name is used below as a clashing
  // report.
  ASSERT_EQ(tracciato(folder, "build --out .").status, 0);
  // A link to the train text is made only where the platform allows. The link case is added only
  // then, and its expected message names the link's target, so the clash must be found through the
  // link.
  const bool linked = testing::link_made("a/t.txt", folder / "link.json");
  const FileSet before = files_in(folder);
  struct Case {
    std::string arguments;
    std::string message;
  };
  std::vector<Case> cases = {
      {compile_a + " --report a/t.txt", "a/t.txt: would be overwritten by the report"},
      {compile_a + " --report S_7.sim",
       "S_7.sim: the compiled S_7.sim and the report would both be written here"},
      {"build --out . --report Lindra_Kestova_31407_scheda_treno.txt",
       "Lindra_Kestova_31407_scheda_treno.txt: the train card and the report would both be "
       "written here"},
  };
  if (linked) {
    cases.push_back(
        {compile_a + " --report link.json", "a/t.txt: would be overwritten by the report"});
  }
  // Every refusal must exit 3 with a single tracciato: line naming the clash. It must also leave
  // the folder's files, and the train text, byte for byte as before.
  for (const Case& c : cases) {
    const Outcome run = tracciato(folder, c.arguments);
    EXPECT_EQ(run.status, 3) << c.arguments;
    EXPECT_EQ(run.errors, "tracciato: " + c.message + "\n") << c.arguments;
    EXPECT_EQ(files_in(folder), before) << c.arguments;
    EXPECT_EQ(read_bytes(folder / "a/t.txt"), train_a);
  }
}

TEST(OutputSafety, NamesBesideTheTargetsAreNeverTouched) {
  TempFolder folder;
  write_routes(folder);
  TempFolder elsewhere;
  write_bytes(elsewhere / "precious", "precious");
  // The names the temporaries of older versions took.
  write_bytes(folder / "S_7.sim.partial", train_a);
  (void)testing::link_made(elsewhere / "precious", folder / "S_7.dat.partial");
  // A report name of 250 characters is only a few characters under the usual 255-byte limit on a
  // file name. The run must still succeed with such a target.
  const std::string report = std::string(250, 'r');
  const Outcome run = tracciato(folder,
                                "compile --line a/l.txt --train S_7.sim.partial --scenario S "
                                "--train-number 7 -w --report " +
                                    report);
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(read_bytes(folder / "S_7.sim.partial"), train_a);
  EXPECT_EQ(read_bytes(elsewhere / "precious"), "precious");
  // An error_code of 0 in the report marks the compile as a success.
  EXPECT_NE(read_bytes(folder / report).find("\"error_code\": 0"), std::string::npos);
}

TEST(OutputSafety, AFolderInThePlaceOfTheLastFileLeavesTheOldSet) {
  TempFolder folder;
  write_routes(folder);
  // The first compile leaves out the line file, which keeps the name S_linea.dat free for a folder
  // to take.
  ASSERT_EQ(tracciato(folder, compile_a + " -w --no-line-file").status, 0);
  fs::create_directory(folder / "S_linea.dat");
  const FileSet before = files_in(folder);
  // The line file comes first; a folder there stops the set before any
  // file is replaced.
  const Outcome run = tracciato(folder, compile_b + " -w");
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.errors, "Attendere\ntracciato: " + here("S_linea.dat") +
                            ": cannot write: a folder stands in its place\n");
  // Nothing was replaced: S_7.sim and S_7.dat still hold route a's output, and the folder is still
  // there.
  EXPECT_EQ(files_in(folder), before);
}

TEST(OutputSafety, AFullDiskLeavesTheOldSetWholeAtEveryFile) {
  SmallDisk disk("size=1m");
  if (!disk.mounted()) GTEST_SKIP() << "mounting a small tmpfs needs Linux and root";
  const TempFolder& folder = disk.folder();
  const TempFolder logs;
  write_routes(folder);
  // The expected sets are made in folders of their own, off the small disk, so they never run
  // short of space.
  const FileSet set_a = compiled(compile_a);
  const FileSet set_b = compiled(compile_b);
  std::set<std::string> failed_at;
  // The free space is stepped from 0 to 47 pages so the disk fills at each point of the write.
  // Every step starts from a fresh set a with the filler removed.
  for (std::uintmax_t pages = 0; pages < 48; ++pages) {
    fs::remove(folder / ".filler");
    ASSERT_EQ(tracciato(folder, compile_a + " -w").status, 0);
    disk.leave_free(pages);
    const Outcome run = tracciato(folder, compile_b + " -w", &logs);
    const FileSet after = files_in(folder);
    // A run that fits must leave all of set b. A run that does not must exit 3 and leave all of
    // set a.
    if (run.status == 0) {
      EXPECT_EQ(after, set_b) << pages;
      continue;
    }
    EXPECT_EQ(run.status, 3) << pages;
    EXPECT_EQ(after, set_a) << pages << " pages free: " << run.errors;
    const std::size_t end = run.errors.find(": cannot write: No space left on device\n");
    ASSERT_NE(end, std::string::npos) << pages << ": " << run.errors;
    // The path is taken back from the message to the last blank before it. For example,
    // "tracciato: /d/S_7.sim: cannot write: ..." gives /d/S_7.sim.
    const std::size_t start = run.errors.rfind(' ', end) + 1;
    failed_at.insert(run.errors.substr(start, end - start));
  }
  // The sweep must also have hit a full disk at the second and third file, not only at the first,
  // so that failures in the middle of the set are tested.
  EXPECT_TRUE(failed_at.contains(here("S_7.sim"))) << "never full at the second file";
  EXPECT_TRUE(failed_at.contains(here("S_7.dat"))) << "never full at the third file";
}

TEST(OutputSafety, TheBuildAndExportOnAFullDiskLeaveNothingOfTheirOwn) {
  SmallDisk disk("size=2m");
  if (!disk.mounted()) GTEST_SKIP() << "mounting a small tmpfs needs Linux and root";
  const TempFolder& folder = disk.folder();
  const TempFolder logs;
  // With 100 pages free, build fails on its first file. The folder is then empty, since files_in
  // skips the filler.
  disk.leave_free(100);
  const Outcome build = tracciato(folder, "build --out .", &logs);
  EXPECT_EQ(build.status, 3);
  EXPECT_EQ(build.errors, "Attendere\ntracciato: " + here("Lindra_Kestova_linea.dat") +
                              ": cannot write: No space left on device\n");
  EXPECT_EQ(files_in(folder), FileSet{});
  disk.leave_free(4);
  const Outcome export_run = tracciato(folder, "export", &logs);
  EXPECT_EQ(export_run.status, 3);
  EXPECT_EQ(files_in(folder), FileSet{});
  fs::remove(folder / ".filler");
  // Once the filler is removed, export succeeds, so neither failed run left anything behind that
  // blocks a later run.
  const Outcome retry = tracciato(folder, "export");
  EXPECT_EQ(retry.status, 0) << retry.errors;
}

TEST(OutputSafety, AReportThatCannotBeWrittenStopsTheWholeCompile) {
  SmallDisk read_only("ro");
  if (!read_only.mounted()) GTEST_SKIP() << "mounting a read-only tmpfs needs Linux and root";
  TempFolder folder;
  write_routes(folder);
  ASSERT_EQ(tracciato(folder, compile_a + " -w").status, 0);
  const FileSet before = files_in(folder);
  // The report points into a read-only mount, so it cannot be created. Route a's set must stay as
  // it was, since the report belongs to the whole compile.
  const std::string report = (read_only.folder() / "r.json").string();
  const Outcome run = tracciato(folder, compile_b + " -w --report " + report);
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.errors,
            "Attendere\ntracciato: " + report + ": cannot create: Read-only file system\n");
  EXPECT_EQ(files_in(folder), before);
}

TEST(OutputSafety, AFailureReplacesTheReportOfAnEarlierSuccess) {
  TempFolder folder;
  write_routes(folder);
  ASSERT_EQ(tracciato(folder, compile_a + " -w --report r.json").status, 0);
  // The train text is missing, so the run fails on input. Even so, r.json from the earlier success
  // is overwritten: stopped is input/output, files is empty, and the missing file is named.
  const Outcome run =
      tracciato(folder,
                "compile --line a/l.txt --train missing.txt --scenario S --train-number 7 "
                "--report r.json");
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(read_bytes(folder / "r.json"),
            "{\"error_code\": 0, \"error_position\": 0, \"stopped\": \"input/output\", "
            "\"files\": [], \"message\": \"missing.txt: no such file\", \"location\": null, "
            "\"notes\": []}\n");
}

TEST(OutputSafety, WithoutTheLineFileAnOlderOneIsNamed) {
  TempFolder folder;
  write_routes(folder);
  ASSERT_EQ(tracciato(folder, compile_a + " -w").status, 0);
  // Route a's line file stays beside route b's new files. The run still succeeds, but it warns
  // that inspect will pair that older file with them.
  const Outcome run = tracciato(folder, compile_b + " -w --no-line-file");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.errors,
            "Attendere\nWritten to .: S_7.sim S_7.dat\ntracciato: " + here("S_linea.dat") +
                ": not part of this compile; `inspect` will read it with the new files\n");
}

#ifndef _WIN32
// A compile of route b in a child process that ends at one step of its
// output transaction.
int compile_in_child(const TempFolder& folder, const std::string& step, int signal_number) {
  // The lambda runs in the child. stderr goes to /dev/null so the child's messages stay out of the
  // test's output, and _exit returns the compile's status without running the exit handlers of the
  // copied test process.
  return testing::ended_at_step(step, signal_number, [&] {
    (void)std::freopen("/dev/null", "w", stderr);
    // This is the request compile_b gives on the command line, plus a report, so the transaction
    // holds the four files the steps name.
    CompileOptions request;
    request.line = folder / "b/l.txt";
    request.train = folder / "b/t.txt";
    request.scenario = "S";
    request.train_number = "7";
    request.out = folder.path();
    request.report = folder / "r.json";
    request.warnings = false;
    ::_exit(run_compile_command(request));
  });
}
#endif

TEST(OutputSafety, ACompileEndedAtAnyStepLeavesTheOldSetOrTheNewAndTheNextRunMendsIt) {
#ifdef _WIN32
  GTEST_SKIP() << "ends a forked child at each step by a POSIX signal; Windows has neither";
#else
  TempFolder alone;
  write_routes(alone);
  // set_b comes from a folder where route b compiled alone with its report. After the mending run,
  // a folder past the journal step must match it.
  ASSERT_EQ(tracciato(alone, compile_b + " -w --report r.json").status, 0);
  const FileSet set_b = files_in(alone);
  // The steps are listed in order: lock, stage each file, staged, write the journal, replace each
  // file, committed.
  const std::vector<std::string> steps = {
      "locked",           "staging S_linea.dat",  "staging S_7.sim",
      "staging S_7.dat",  "staging r.json",       "staged",
      "journal",          "replaced S_linea.dat", "replaced S_7.sim",
      "replaced S_7.dat", "replaced r.json",      "committed"};
  for (const int signal_number : {0, SIGINT, SIGTERM, SIGHUP}) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
      TempFolder folder;
      write_routes(folder);
      ASSERT_EQ(tracciato(folder, compile_a + " -w --report r.json").status, 0);
      const FileSet set_a = files_in(folder);
      const int status = compile_in_child(folder, steps[i], signal_number);
      const std::string where = steps[i] + " with signal " + std::to_string(signal_number);
      if (signal_number == 0) {
        // Signal 0 means the child is ended by an exit with code 42 at that step. Any other signal
        // must kill the child with that same signal.
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 42) << where;
      } else {
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal_number) << where;
      }
      // From the journal step on, the replacement counts as begun, and the folder must end as set
      // b. Before that step it must end as set a.
      const bool begun =
          steps[i] == "journal" || steps[i].starts_with("replaced") || steps[i] == "committed";
      const bool interrupted = folder.names().contains(journal_file_name);
      // A signal waits for the commit to end; only a kill leaves a journal.
      EXPECT_EQ(interrupted, signal_number == 0 && begun && steps[i] != "committed") << where;
      if (interrupted) {
        // While the journal is there, inspect refuses to read the folder and names every file of
        // the interrupted replacement, in order.
        const Outcome refused = tracciato(folder, "inspect --scenario S --train-number 7");
        EXPECT_EQ(refused.status, 3) << where;
        EXPECT_NE(refused.errors.find(": a run was interrupted while it replaced S_linea.dat, "
                                      "S_7.sim, S_7.dat, r.json here"),
                  std::string::npos)
            << where << ": " << refused.errors;
      }
      // The next run into the folder completes or drops what was left.
      const Outcome next = tracciato(folder, "export");
      // export must succeed. Where a journal was left, the message about completing the
      // replacement must be the very first thing on its stderr, at position 0.
      EXPECT_EQ(next.status, 0) << where << ": " << next.errors;
      if (interrupted) {
        EXPECT_EQ(next.errors.find("tracciato: .: completed the replacement of S_linea.dat, "
                                   "S_7.sim, S_7.dat, r.json that an interrupted run had begun\n"),
                  0u)
            << where << ": " << next.errors;
      }
      // These are the three scenario texts that export adds. They are removed so that only the
      // compiled set is compared.
      fs::remove(folder / "Lindra_Kestova_linea.txt");
      fs::remove(folder / "Lindra_Kestova_31407-.txt");
      fs::remove(folder / "Lindra_Kestova_31407_carte.txt");
      EXPECT_EQ(files_in(folder), begun ? set_b : set_a) << where;
    }
  }
#endif
}

// Runs `commands` at once, each `times` times over in a thread of its own,
// and gives what each printed, with its exit status after every run.
std::vector<std::string> run_together(const TempFolder& folder,
                                      const std::vector<std::string>& commands, int times) {
  // Each thread appends only to its own log and uses its own streams folder, so no two threads
  // share a string. The references stay valid because every thread is joined before the logs are
  // returned.
  std::vector<std::string> logs(commands.size());
  std::vector<std::thread> runs;
  for (std::size_t i = 0; i < commands.size(); ++i) {
    runs.emplace_back([&folder, &command = commands[i], &log = logs[i], times] {
      const TempFolder streams;
      for (int n = 0; n < times; ++n) {
        const Outcome run = tracciato(folder, command, &streams);
        log += run.errors + run.output + "exit " + std::to_string(run.status) + "\n";
      }
    });
  }
  for (std::thread& run : runs) run.join();
  return logs;
}

TEST(OutputSafety, TwoCompilesIntoOneFolderTakeTurns) {
  TempFolder folder;
  write_routes(folder);
  const FileSet set_a = compiled(compile_a);
  const FileSet set_b = compiled(compile_b);
  for (const std::string& log : run_together(folder, {compile_a + " -w", compile_b + " -w"}, 25)) {
    std::size_t clean = 0;
    // This counts the exit 0 lines in a log. All 25 runs succeeding gives 25, and any failed run
    // lowers the count.
    for (std::size_t at = 0; (at = log.find("exit 0\n", at)) != std::string::npos; ++at) ++clean;
    EXPECT_EQ(clean, 25u) << log;
  }
  const FileSet after = files_in(folder);
  // Whichever compile ran last, the folder holds one whole set, never a mix of the two.
  EXPECT_TRUE(after == set_a || after == set_b);
}

TEST(OutputSafety, TwoBuildsIntoOneFolderBothBuildTheWholeScenario) {
  TempFolder folder;
  TempFolder alone;
  // The scenario built alone gives the expected files. Two builds racing in one folder, 10 times
  // each, must never exit 3 and must end with those same files.
  ASSERT_EQ(tracciato(alone, "build --out .").status, 0);
  const FileSet expected = files_in(alone);
  for (const std::string& log : run_together(folder, {"build --out .", "build --out ."}, 10)) {
    EXPECT_EQ(log.find("exit 3"), std::string::npos) << log;
  }
  EXPECT_EQ(files_in(folder), expected);
}

TEST(OutputSafety, AnAnswerThatCannotBeWrittenIsAFailure) {
#ifdef _WIN32
  GTEST_SKIP() << "a full standard output needs /dev/full";
#else
  TempFolder folder;
  write_routes(folder);
  ASSERT_EQ(tracciato(folder, "build --out .").status, 0);
  const std::string inspect = "inspect --scenario Lindra_Kestova --train-number 31407";
  // Standard output goes to /dev/full, so every write to it fails for lack of space. JSON output,
  // text output and check must each still exit 3 with a single message on stderr.
  for (const std::string& arguments : {inspect + " --format json", inspect + " --what summary",
                                       std::string("check --line a/l.txt --train a/t.txt")}) {
    // The command runs through the shell for the cd and the redirections. TRACCIATO_EXE is a
    // string literal, joined to its neighbours at compile time.
    const std::string command = "cd '" + folder.path().string() + "' && '" TRACCIATO_EXE "' " +
                                arguments + " >/dev/full 2>err.log";
    const int raw = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 3) << arguments;
    EXPECT_EQ(read_bytes(folder / "err.log"),
              "tracciato: cannot write the standard output: No space left on device\n")
        << arguments;
  }
#endif
}

// The sanitizers reserve more address space than the limit allows.
#if defined(__SANITIZE_ADDRESS__)
#define TRACCIATO_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TRACCIATO_SANITIZED 1
#endif
#endif

// An address space that a 16 MB field fills, and a route of 1,000 km that
// must compile in it all the same.
constexpr const char* small_address_space = "ulimit -v 12000; ";
// The leading blank lets these arguments follow the command words directly.
const std::string long_route = " --line l.txt --train t.txt --scenario S --train-number 7";

void write_long_route(const TempFolder& folder) {
  // The line is 1,000,000 m, the 1,000 km above, and the train is route a's.
  write_bytes(folder / "l.txt", "[generale]\nlunghezza percorso, 1000000\n[fine]\n");
  write_bytes(folder / "t.txt", train_a);
}

TEST(OutputSafety, RunningOutOfMemorySaysWhatRanOut) {
#ifdef TRACCIATO_SANITIZED
  GTEST_SKIP() << "a limit of address space cannot hold a sanitized program";
#endif
#ifdef _WIN32
  GTEST_SKIP() << "the limit of address space is set by the POSIX shell's ulimit";
#endif
  TempFolder folder;
  // A signboard's text of 16 MB is held whole while it is read; the track
  // plan is not held, however long the route.
  write_bytes(folder / "l.txt",
              "[generale]\nlunghezza percorso, 1000000\n[curve]\ncartello, 1000, " +
                  std::string(16000000, 'x') + "\n[fine]\n");
  write_bytes(folder / "t.txt", train_a);
  // ulimit is prefixed in the shell so the limit is in place before the program starts.
  const Outcome run = tracciato(folder, "compile -w" + long_route, nullptr, small_address_space);
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.errors, "Attendere\ntracciato: not enough memory to compile the descriptions\n");
  // Running out of memory writes nothing: only the two input texts remain.
  EXPECT_EQ(folder.names(), (std::set<std::string>{"l.txt", "t.txt"}));
}

// The line file's points are integrated as they are written, so a route of
// 1,000 km compiles in the address space that fails a 16 MB field above.
TEST(OutputSafety, ALongRouteCompilesInLittleMemory) {
#ifdef TRACCIATO_SANITIZED
  GTEST_SKIP() << "a limit of address space cannot hold a sanitized program";
#endif
#ifdef _WIN32
  GTEST_SKIP() << "the limit of address space is set by the POSIX shell's ulimit";
#endif
  TempFolder folder;
  write_long_route(folder);
  const Outcome run = tracciato(folder, "compile -w" + long_route, nullptr, small_address_space);
  EXPECT_EQ(run.status, 0);
  // Only the three compiled files are written. The size check below works out to 2 × (8 +
  // 10,069,970 + 4) = 20,139,964 bytes.
  EXPECT_EQ(run.errors, "Attendere\nWritten to .: S_linea.dat S_7.sim S_7.dat\n");
  // Per column: two integers, rows 2 .. 1006998 straight, two empty rows.
  EXPECT_EQ(std::filesystem::file_size(folder / "S_linea.dat"),
            2u * (2 * 4 + 1006997u * 10 + 2 * 2));
}

// The papers are drawn without reading the plan back, so drawing them costs
// no memory that grows with the route.
TEST(OutputSafety, ALongRouteDrawsItsPapersInLittleMemory) {
#ifdef TRACCIATO_SANITIZED
  GTEST_SKIP() << "a limit of address space cannot hold a sanitized program";
#endif
#ifdef _WIN32
  GTEST_SKIP() << "the limit of address space is set by the POSIX shell's ulimit";
#endif
  TempFolder folder;
  write_long_route(folder);
  const Outcome compiled =
      tracciato(folder, "compile --papers -w" + long_route, nullptr, small_address_space);
  EXPECT_EQ(compiled.status, 0) << compiled.errors;
  EXPECT_EQ(compiled.errors,
            "Attendere\nWritten to .: S_linea.dat S_7.sim S_7.dat S_7_scheda_treno.txt "
            "S_7_rallentamenti.txt\n");
  // papers draws again from the descriptions alone, under the same limit, and writes just the two
  // papers.
  const Outcome drawn = tracciato(folder, "papers" + long_route, nullptr, small_address_space);
  EXPECT_EQ(drawn.status, 0) << drawn.errors;
  EXPECT_EQ(drawn.errors, "Written to .: S_7_scheda_treno.txt S_7_rallentamenti.txt\n");
}

}  // namespace
}  // namespace tracciato
