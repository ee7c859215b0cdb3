// inspect and diff, run as an author would, on files from anywhere.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <functional>
#include <string>
#include <vector>

#include "platform/path_text.h"
#include "support/run_tracciato.h"
#include "support/shown_path.h"
#include "support/temp_folder.h"

namespace tracciato {
namespace {

using testing::here;
using testing::Outcome;
using testing::read_bytes;
using testing::TempFolder;
using testing::tracciato;
using testing::write_bytes;

// The smallest line description the tests compile: a route length of 1000 m and nothing else; the
// corrupt-file messages below quote this 1000 m.
const std::string line = "[generale]\nlunghezza percorso, 1000\n[fine]\n";
// One speed from metre 0 and one signal at 600 m; the signals view expected below places that
// signal in cell 13, 600 m.
const std::string train =
    "[generale]\nvelocita, 0, 100\nsegnale, 600, 1, 4,0,0, 0, 0, 0,0,0, 0\n[fine]\n";

// Compiles the two descriptions as scenario S, train 1, which leaves S_1.sim, S_1.dat and
// S_linea.dat in the folder for the tests to read, copy or spoil. A failed ASSERT_EQ returns only
// from this helper, so the calling test goes on and fails at its own later checks.
void compile_into(const TempFolder& folder) {
  write_bytes(folder / "l.txt", line);
  write_bytes(folder / "t.txt", train);
  ASSERT_EQ(
      tracciato(folder, "compile --line l.txt --train t.txt --scenario S --train-number 1").status,
      0);
}

TEST(InspectCommand, ReadsAFolderOrTheFilesInAnyOrder) {
  TempFolder folder;
  compile_into(folder);
  // With no paths, inspect reads the compiled files from the current folder, named by --scenario
  // and --train-number; this output is the reference the other two ways must match.
  const Outcome by_folder =
      tracciato(folder, "inspect --scenario S --train-number 1 --what signals");
  EXPECT_EQ(by_folder.status, 0) << by_folder.errors;
  EXPECT_EQ(by_folder.output,
            "Signals\n"
            "  cell 13, 600 m (km 0+600)  left 1: 4/0/0  right 0: 0/0/0  rapp 0  timer 0  boards "
            "in cells 11 9 7 5\n");
  // The same three files named in a different order from the one compile wrote them in; the output
  // must not depend on that order.
  const Outcome by_files = tracciato(folder, "inspect S_1.dat S_linea.dat S_1.sim --what signals");
  EXPECT_EQ(by_files.output, by_folder.output);
  // Renaming drops the extensions, so inspect must tell the scenario file from the track file by
  // their bytes, and here they are given track first; the line file is left out, which the signals
  // view does without.
  std::filesystem::rename(folder / "S_1.sim", folder / "first");
  std::filesystem::rename(folder / "S_1.dat", folder / "second");
  const Outcome unnamed = tracciato(folder, "inspect second first --what signals");
  EXPECT_EQ(unnamed.output, by_folder.output) << unnamed.errors;
}

TEST(InspectCommand, ACorruptOrMissingFileIsAnInputFailure) {
  TempFolder folder;
  compile_into(folder);
  const std::string sim = read_bytes(folder / "S_1.sim");
  const std::string dat = read_bytes(folder / "S_1.dat");
  // Each case replaces one compiled file with the given bytes and expects exit status 3, the
  // message on standard error and nothing on standard output.
  struct Case {
    const char* name;
    const char* file;
    std::string bytes;
    std::string message;
  };
  // The 16-byte track holds one whole 15-byte cell and one byte more, so the fault is reported at
  // byte 15, where the partial cell starts; 15 * 100 bytes are all whole cells, so only their
  // count, 100 against 161, is wrong.
  const Case cases[] = {
      {"truncated scenario", "S_1.sim", sim.substr(0, 100),
       here("S_1.sim") + ": byte 98: the file ends inside a slot's time"},
      {"track of 16 bytes", "S_1.dat", dat.substr(0, 16),
       here("S_1.dat") +
           ": byte 15: a track file is whole 15-byte cells, but this one has 16 bytes"},
      {"track of another route", "S_1.dat", dat.substr(0, 15 * 100),
       here("S_1.dat") +
           ": byte 0: the route length in the scenario file, 1000 m, makes 161 cells, but "
           "the track file holds 100"},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case, so a file spoiled by one case never reaches the next, and the
    // original folder stays intact for the refused runs below.
    TempFolder copy;
    for (const char* name : {"S_1.sim", "S_1.dat", "S_linea.dat"}) {
      write_bytes(copy / name, read_bytes(folder / name));
    }
    write_bytes(copy / c.file, c.bytes);
    const Outcome run = tracciato(copy, "inspect --scenario S --train-number 1");
    EXPECT_EQ(run.status, 3) << c.name;
    EXPECT_EQ(run.errors, "tracciato: " + c.message + "\n") << c.name;
    EXPECT_EQ(run.output, "") << c.name;
  }
  // Argument sets that are refused, each with exit status 3; the folder holds only S_1 files, so
  // --scenario T and --train-number 2 name nothing, and l.txt is a description given where
  // compiled files belong.
  const std::pair<std::string, std::string> refused[] = {
      {"inspect --scenario T --train-number 1",
       "tracciato: " + here("T_1.sim") + ": cannot open: No such file or directory\n"},
      {"inspect --train-number 2",
       "tracciato: inspect: --scenario is required, as the folder . holds no compiled scenario "
       "<NAME>_2.sim\n"},
      {"inspect --scenario S --train-number 1 --what everything",
       "tracciato: --what takes summary, stations, signals, slowdowns, boards, profiles, cells, "
       "slots or plan, not \"everything\"\n"},
      {"inspect --scenario S --train-number 1 --cells 5-9",
       "tracciato: --cells takes A:B, found \"5-9\"\n"},
      {"inspect l.txt",
       "tracciato: give the scenario file (.sim), its partners found beside it, or the "
       "scenario file and the track file, and the line file if wanted\n"},
      {"inspect S_1.sim l.txt", "tracciato: no track file (.dat) among the files\n"},
  };
  for (const auto& [arguments, message] : refused) {
    const Outcome run = tracciato(folder, arguments);
    EXPECT_EQ(run.status, 3) << arguments;
    // Only the start of standard error is compared, so text the program adds after the message
    // does not fail the check; the run's whole error text is printed when it does fail.
    EXPECT_TRUE(run.errors.starts_with(message)) << arguments << ": " << run.errors;
  }
}

// Each file is checked before it is read: a FIFO or a device could block a
// read for ever or never end, and a file larger than the route length in the
// scenario file allows is refused by its size alone.
TEST(InspectCommand, OnlyRegularFilesOfTheSizesTheScenarioFileStatesAreRead) {
  TempFolder folder;
  compile_into(folder);
  // Kept to compute the expected byte offset for the enlarged scenario file and to cut a short
  // track in a FIFO case below.
  const std::string sim = read_bytes(folder / "S_1.sim");
  const std::string dat = read_bytes(folder / "S_1.dat");
  struct Case {
    const char* name;
    // Spoils one file of the copy in place before inspect runs.
    std::function<void(const TempFolder&)> spoil;
    std::string message;
  };
  std::vector<Case> cases = {
      {"folder as the scenario file",
       [](const TempFolder& f) {
         // Removed first so that a folder can take the scenario file's name; the expected message
         // shows inspect failing at reading it, not at opening it.
         std::filesystem::remove(f / "S_1.sim");
         std::filesystem::create_directory(f / "S_1.sim");
       },
       here("S_1.sim") + ": cannot read: Is a directory"},
      {"sparse 1 GB line file",
       [](const TempFolder& f) { std::filesystem::resize_file(f / "S_linea.dat", 1 << 30); },
       here("S_linea.dat") +
           ": byte 0: the route length in the scenario file, 1000 m, makes 8001 plan "
           "rows, which take at most 160020 bytes, but the line file has 1073741824 bytes"},
      {"sparse 1 GB scenario file, read no further than 87 records can go",
       [](const TempFolder& f) { std::filesystem::resize_file(f / "S_1.sim", 1 << 30); },
       here("S_1.sim") + ": byte " + std::to_string(sim.size()) + ": " +
           std::to_string((1 << 30) - sim.size()) + " bytes follow the 87 slot records"},
  };
#ifndef _WIN32
  // Replaces a file with a FIFO of the same name, since mkfifo fails on a path that already
  // exists; a failed ASSERT_EQ here returns only from this lambda.
  const auto fifo_at = [](const std::filesystem::path& path) {
    std::filesystem::remove(path);
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  };
  // These lambdas capture fifo_at and dat by reference; both outlive the loop below that calls
  // them.
  cases.push_back({"FIFO as the track file", [&](const TempFolder& f) { fifo_at(f / "S_1.dat"); },
                   here("S_1.dat") + ": cannot read: is not a regular file"});
  cases.push_back({"FIFO as the line file",
                   [&](const TempFolder& f) { fifo_at(f / "S_linea.dat"); },
                   here("S_linea.dat") + ": cannot read: is not a regular file"});
  // The line file is not reached.
  cases.push_back({"track of another route before a FIFO as the line file",
                   [&](const TempFolder& f) {
                     // Both spoils apply to the same copy, and the expected message is the short
                     // track's, with 100 cells against 161.
                     write_bytes(f / "S_1.dat", dat.substr(0, 15 * 100));
                     fifo_at(f / "S_linea.dat");
                   },
                   here("S_1.dat") +
                       ": byte 0: the route length in the scenario file, 1000 m, makes 161 "
                       "cells, but the track file holds 100"});
#endif
  // The same run and checks as the corrupt-file cases: a fresh copy of the three files, one spoil,
  // then exit status 3 with only the expected message.
  for (const Case& c : cases) {
    TempFolder copy;
    for (const char* name : {"S_1.sim", "S_1.dat", "S_linea.dat"}) {
      write_bytes(copy / name, read_bytes(folder / name));
    }
    c.spoil(copy);
    const Outcome run = tracciato(copy, "inspect --scenario S --train-number 1");
    EXPECT_EQ(run.status, 3) << c.name;
    EXPECT_EQ(run.errors, "tracciato: " + c.message + "\n") << c.name;
    EXPECT_EQ(run.output, "") << c.name;
  }
#ifndef _WIN32
  // A file told apart by its bytes is checked the same way.
  ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
  // The pipe is the third file and has no extension, so its role can only come from its content;
  // it is still refused as not a regular file, and the message shows the path exactly as typed.
  const Outcome unnamed = tracciato(folder, "inspect S_1.sim S_1.dat pipe");
  EXPECT_EQ(unnamed.status, 3);
  EXPECT_EQ(unnamed.errors, "tracciato: pipe: cannot read: is not a regular file\n");
  // diff takes two scenarios of two files each here; the second track is the character device
  // /dev/zero, and it is refused by the same check.
  const Outcome device = tracciato(folder, "diff S_1.sim S_1.dat S_1.sim /dev/zero");
  EXPECT_EQ(device.status, 3);
  EXPECT_EQ(device.errors, "tracciato: /dev/zero: cannot read: is not a regular file\n");
#endif
}

// A station name or a signboard text holds what its author wrote, control
// characters too: the text views show each as U+FFFD, so that a shared file
// cannot retitle or clear the terminal or print one word over another;
// JSON escapes them.
TEST(ReadbackCommands, ControlCharactersOfANameNeverReachTheTerminal) {
  // A folder compiled from the plain descriptions, without the station, to diff against below.
  TempFolder before;
  compile_into(before);
  TempFolder folder;
  write_bytes(folder / "l.txt", line);
  // The station name holds the control bytes \x1B and \x07 and three backspaces; the literal is
  // split after \x07 because a hex escape would otherwise also take the hex digit e that follows.
  write_bytes(folder / "t.txt",
              "[generale]\nvelocita, 0, 100\nsegnale, 600, 1, 4,0,0, 0, 0, 0,0,0, 0\n"
              "stazione, 3000, 5, 200, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 8, 30, 0, "
              "Orv\x1B]0;x\x07"
              "ena\b\b\bALTA\n[fine]\n");
  ASSERT_EQ(
      tracciato(folder, "compile --line l.txt --train t.txt --scenario S --train-number 1").status,
      0);
  // Each of those five control bytes becomes one U+FFFD, whose UTF-8 bytes are EF BF BD, while the
  // printable characters between them stay; the literal is split wherever the next character, e or
  // A, is a hex digit that would extend the escape.
  const std::string shown =
      "Orv\xEF\xBF\xBD]0;x\xEF\xBF\xBD"
      "ena\xEF\xBF\xBD\xEF\xBF\xBD"
      "\xEF\xBF\xBD"
      "ALTA";
  const Outcome inspected =
      tracciato(folder, "inspect --scenario S --train-number 1 --what stations");
  EXPECT_EQ(inspected.output, "Stations\n  slot 1  " + shown +
                                  "  kind 5  at 3000 m (km 3+000)  area 2800 to 3150 m  stop "
                                  "cell 62  08:30:00\n");
  const Outcome as_json =
      tracciato(folder, "inspect --scenario S --train-number 1 --what stations --format json");
  EXPECT_NE(as_json.output.find(R"("name": "Orv\u001b]0;x\u0007ena\u0008\u0008\u0008ALTA")"),
            std::string::npos)
      << as_json.output;
  // before holds the same route without the station, so diff finds one difference, the added
  // station, and exits 1; its text message goes through the same replacement.
  const std::string diff = "diff " + before.path().string() + " . --scenario S --train-number 1";
  const Outcome compared = tracciato(folder, diff);
  EXPECT_EQ(compared.status, 1);
  EXPECT_EQ(compared.output, "station " + shown + " added at 3000 m\n1 difference\n");
  // The same arguments with --format json give the message with escapes instead of U+FFFD.
  const Outcome compared_json = tracciato(folder, diff + " --format json");
  EXPECT_NE(compared_json.output.find(
                R"("message": "station Orv\u001b]0;x\u0007ena\u0008\u0008\u0008ALTA added)"),
            std::string::npos)
      << compared_json.output;
}

// The built-in descriptions, as `export` writes them, compiled under the
// names their file names give.
constexpr const char* builtin_line = "Lindra_Kestova_linea.txt";
constexpr const char* builtin_train = "Lindra_Kestova_31407-.txt";
// The option pair that names both exported descriptions, reused by compile, inspect and diff
// below.
const std::string builtin_pair =
    std::string("--line ") + builtin_line + " --train " + builtin_train;

// Writes the built-in descriptions with export and compiles them; as with compile_into, a failed
// ASSERT_EQ returns only from this helper.
void export_and_compile(const TempFolder& folder) {
  ASSERT_EQ(tracciato(folder, "export").status, 0);
  ASSERT_EQ(tracciato(folder, "compile " + builtin_pair).status, 0);
}

// A pair of descriptions is compiled in memory exactly as `compile` writes
// it: inspect and diff show of it what they show of its files.
TEST(ReadbackCommands, DescriptionsShowWhatTheirCompiledFilesHold) {
  TempFolder folder;
  export_and_compile(folder);
  // Three views: a cell range, the plan as JSON, and the default with no options; each is first
  // read from the compiled files.
  for (const std::string& view : {std::string(" --what cells --cells 200:260"),
                                  std::string(" --what plan --format json"), std::string()}) {
    // No scenario or train number is given: the folder holds one compiled scenario, so inspect
    // picks it.
    const Outcome from_files = tracciato(folder, "inspect" + view);
    ASSERT_EQ(from_files.status, 0) << view << from_files.errors;
    ASSERT_FALSE(from_files.output.empty()) << view;
    // The same view from the descriptions compiled in memory, from the scenario file with its
    // partners found beside it, and from the folder named with --in and --scenario only; each must
    // print exactly what the files gave, with nothing on standard error.
    for (const std::string& source :
         {"inspect " + builtin_pair, std::string("inspect Lindra_Kestova_31407.sim"),
          std::string("inspect --in . --scenario Lindra_Kestova")}) {
      const Outcome run = tracciato(folder, source + view);
      EXPECT_EQ(run.status, 0) << source << view;
      EXPECT_EQ(run.errors, "") << source << view;
      EXPECT_EQ(run.output, from_files.output) << source << view;
    }
  }
  // Each diff puts the descriptions on one side and the compiled files, or the descriptions again,
  // on the other; all must report identical with exit status 0.
  const std::string diffs[] = {
      "diff . --line2 Lindra_Kestova_linea.txt --train2 Lindra_Kestova_31407-.txt",
      "diff " + builtin_pair + " Lindra_Kestova_31407.sim",
      "diff " + builtin_pair + " --line2 " + builtin_line + " --train2 " + builtin_train,
  };
  for (const std::string& arguments : diffs) {
    const Outcome run = tracciato(folder, arguments);
    EXPECT_EQ(run.status, 0) << arguments << run.errors;
    // Output and errors are joined so that a stray warning also fails the check.
    EXPECT_EQ(run.output + run.errors, "identical\n") << arguments;
  }
}

// A folder that holds one compiled scenario, or a scenario file alone, names
// it; each name the options give narrows the choice.
TEST(ReadbackCommands, AFolderOfOneScenarioOrAScenarioFileNeedsNoNames) {
  // old holds the one-speed train; the folder below adds a second speed at 800 m, so every diff
  // between them finds a difference and exits 1.
  TempFolder old;
  compile_into(old);
  TempFolder folder;
  write_bytes(folder / "l.txt", line);
  write_bytes(folder / "t.txt",
              "[generale]\nvelocita, 0, 100\nvelocita, 800, 60\n"
              "segnale, 600, 1, 4,0,0, 0, 0, 0,0,0, 0\n[fine]\n");
  ASSERT_EQ(
      tracciato(folder, "compile --line l.txt --train t.txt --scenario S --train-number 1").status,
      0);
  // Two folders, each holding one compiled scenario, need no names.
  const std::string by_folder = "diff " + old.path().string() + " .";
  const Outcome folders = tracciato(folder, by_folder);
  EXPECT_EQ(folders.status, 1) << folders.errors;
  // The old scenario file's path as text, for the command line; its partners are found beside it.
  const std::string sim = utf8_of(old.path() / "S_1.sim");
  const Outcome files = tracciato(folder, "diff " + sim + " S_1.sim");
  EXPECT_EQ(files.status, 1) << files.errors;
  EXPECT_EQ(files.output, folders.output);
  // The new side is given as descriptions compiled in memory; l.txt and t.txt are not named after
  // a scenario, so --scenario and --train-number are needed, and the result must match the folder
  // diff.
  const Outcome described = tracciato(folder, "diff " + sim +
                                                  " --line2 l.txt --train2 t.txt "
                                                  "--scenario S --train-number 1");
  EXPECT_EQ(described.status, 1) << described.errors;
  EXPECT_EQ(described.output, folders.output);

  // Adds S_2 and T_1, so the folder now holds three scenarios and a bare inspect needs names.
  ASSERT_EQ(
      tracciato(folder, "compile --line l.txt --train t.txt --scenario S --train-number 2").status,
      0);
  ASSERT_EQ(
      tracciato(folder, "compile --line l.txt --train t.txt --scenario T --train-number 1").status,
      0);
  // One name is enough when it leaves a single file: --scenario T leaves only T_1.sim, and
  // --train-number 2 leaves only S_2.sim.
  EXPECT_EQ(tracciato(folder, "inspect --scenario T --what summary").status, 0);
  EXPECT_EQ(tracciato(folder, "inspect --train-number 2 --what summary").status, 0);
  // Names that leave more than one scenario, or a path that holds none, are refused with exit 3
  // and a list of the candidates that remain; the same folder on the new side of diff is refused
  // for the same reason.
  const std::pair<std::string, std::string> refused[] = {
      {"inspect",
       "tracciato: inspect: --scenario and --train-number are required, as the folder . holds "
       "several compiled scenarios: S_1.sim, S_2.sim, T_1.sim\n"},
      {"inspect --scenario S",
       "tracciato: inspect: --train-number is required, as the folder . holds several compiled "
       "scenarios: S_1.sim, S_2.sim\n"},
      {"inspect --in l.txt",
       "tracciato: inspect: --scenario and --train-number are required, as the folder l.txt "
       "holds no compiled scenario <NAME>_<NUMBER>.sim\n"},
      {by_folder,
       "tracciato: diff: --scenario and --train-number are required, as the folder . holds "
       "several compiled scenarios: S_1.sim, S_2.sim, T_1.sim\n"},
  };
  for (const auto& [arguments, message] : refused) {
    const Outcome run = tracciato(folder, arguments);
    EXPECT_EQ(run.status, 3) << arguments;
    EXPECT_EQ(run.errors, message) << arguments;
    EXPECT_EQ(run.output, "") << arguments;
  }
}

// A faulty pair is shown as far as it was read, as `compile --force` writes
// it, its faults on standard error as `check` prints them (exit 1); a
// compile that stopped leaves nothing to show (exit 2).
TEST(ReadbackCommands, AFaultyPairIsShownAsFarAsItWasReadAndAStoppedOneNotAtAll) {
  TempFolder folder;
  write_bytes(folder / "l.txt", line);
  // The station at 425 m breaks the multiple-of-50 rule, a fault that compile --force still writes
  // past; none.txt gives no route length, which stops the compile.
  write_bytes(folder / "t.txt",
              "[generale]\nvelocita, 0, 100\nsegnale, 600, 1, 4,0,0, 0, 0, 0,0,0, 0\n"
              "stazione, 425, 12, 600, 0,0,0, 0,0,0, 0,0,0, 0, 0,0,0, X\n[fine]\n");
  write_bytes(folder / "none.txt", "[generale]\n[fine]\n");
  // Both inspect and diff of the faulty pair must print exactly this, with the caret under 425.
  const std::string fault =
      "t.txt:4:11: error: the station's position is not a multiple of 50 (at 425 m) [error 8]\n"
      "  stazione, 425, 12, 600, 0,0,0, 0,0,0, 0,0,0, 0, 0,0,0, X\n"
      "            ^\n"
      "tracciato: note: see docs/formats.md, 7. Error codes\n";
  const std::string identity = " --scenario S --train-number 1";
  // --force writes the files despite the fault and exits 1; these files are the reference for what
  // the descriptions should show.
  ASSERT_EQ(tracciato(folder, "compile --line l.txt --train t.txt --force" + identity).status, 1);
  const Outcome written = tracciato(folder, "inspect --what stations");
  ASSERT_EQ(written.status, 0) << written.errors;
  // From the descriptions the fault goes to standard error with exit 1, yet the stations view
  // matches the forced files.
  const Outcome faulty =
      tracciato(folder, "inspect --line l.txt --train t.txt --what stations" + identity);
  EXPECT_EQ(faulty.status, 1);
  EXPECT_EQ(faulty.errors, fault);
  EXPECT_EQ(faulty.output, written.output);
  // diff finds the in-memory pair identical to the forced files but still exits 1 because of the
  // fault.
  const Outcome compared = tracciato(folder, "diff --line l.txt --train t.txt ." + identity);
  EXPECT_EQ(compared.status, 1);
  EXPECT_EQ(compared.errors, fault);
  EXPECT_EQ(compared.output, "identical\n");

  const std::string stop =
      "none.txt: error: the line description gives no route length [error 25]\n"
      "tracciato: note: see docs/formats.md, 7. Error codes\n";
  // A stopped compile, whether inspected or given as the second side of diff, exits 2 and prints
  // nothing on standard output.
  for (const std::string& arguments : {"inspect --line none.txt --train t.txt" + identity,
                                       "diff . --line2 none.txt --train2 t.txt" + identity}) {
    const Outcome run = tracciato(folder, arguments);
    EXPECT_EQ(run.status, 2) << arguments;
    EXPECT_EQ(run.errors, stop) << arguments;
    EXPECT_EQ(run.output, "") << arguments;
  }
}

// Rules for mixing descriptions with compiled files: --line and --train come together, replace
// --in and the compiled paths, and need --scenario unless their file names give one; each breach
// exits 3 with nothing on standard output.
TEST(ReadbackCommands, DescriptionsGoInPairsAndInPlaceOfCompiledFiles) {
  TempFolder folder;
  compile_into(folder);
  // For diff, --line2 and --train2 describe the second scenario; when both sides are descriptions
  // no path is left to give, and three paths split into no valid pair.
  const std::pair<std::string, std::string> refused[] = {
      {"inspect --line l.txt", "tracciato: inspect: --train is required with --line\n"},
      {"inspect --train t.txt --in .", "tracciato: inspect: --line is required with --train\n"},
      {"inspect --line l.txt --train t.txt --in .",
       "tracciato: inspect: --line and --train take the place of --in\n"},
      {"inspect --line l.txt --train t.txt S_1.sim",
       "tracciato: inspect: --line and --train take the place of the compiled files\n"},
      {"inspect --line l.txt --train t.txt",
       "tracciato: inspect: --scenario is required, as neither l.txt is named "
       "<NAME>_linea.txt nor t.txt <NAME>_<NUMBER>-.txt\n"},
      {"inspect --line l.txt --train missing.txt --scenario S --train-number 1",
       "tracciato: missing.txt: no such file\n"},
      {"diff --line2 l.txt --train2 t.txt S_1.sim S_1.dat S_linea.dat S_1.sim",
       "tracciato: diff takes a folder or a scenario file, or the files of one scenario, beside "
       "the descriptions\n"},
      {"diff --line l.txt --train t.txt --line2 l.txt --train2 t.txt .",
       "tracciato: diff takes no path when both scenarios are descriptions\n"},
      {"diff . . .",
       "tracciato: diff takes two folders or scenario files, or the files of two scenarios\n"},
      {"diff --line2 l.txt . .", "tracciato: diff: --train2 is required with --line2\n"},
  };
  for (const auto& [arguments, message] : refused) {
    const Outcome run = tracciato(folder, arguments);
    EXPECT_EQ(run.status, 3) << arguments;
    EXPECT_EQ(run.errors, message) << arguments;
    EXPECT_EQ(run.output, "") << arguments;
  }
}

}  // namespace
}  // namespace tracciato
