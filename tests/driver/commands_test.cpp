// Runs the tracciato executable as a route author would.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <unistd.h>
#endif

#include <cstdlib>
#include <map>
#include <vector>

#include "compile/memorizza_percorso.h"
#include "describe/description_texts.h"
#include "documents/builtin_paper_extras.h"
#include "support/exit_status.h"
#include "support/fingerprint.h"
#include "support/run_tracciato.h"
#include "support/shown_path.h"
#include "support/temp_folder.h"
#include "support/written_into.h"

namespace tracciato {
namespace {

using testing::here;
using testing::Outcome;
using testing::read_bytes;
using testing::TempFolder;
using testing::tracciato;
using testing::write_bytes;

// Drives the tracciato executable through its commands (the default build, build, export, compile,
// papers and check) in throwaway folders, then checks exit status, standard error, report files
// and the files left behind. Tests write descriptions with write_bytes, run the program through
// the tracciato helper and compare folder names and bytes. The statuses checked are 0 for success,
// 1 for a recorded fault or a warning under --Werror, 2 for a stopped build and 3 for usage or
// file failures. This set holds the three compiled files of the built-in build.
const std::set<std::string> compiled = {"Lindra_Kestova_linea.dat", "Lindra_Kestova_31407.sim",
                                        "Lindra_Kestova_31407.dat"};

// Fixes scenario S and train number 7, so the compiled files are named S_linea.dat, S_7.sim and
// S_7.dat, as later tests expect.
std::string compile_args(const std::string& line, const std::string& train) {
  return "compile --line " + line + " --train " + train + " --scenario S --train-number 7";
}

// The smallest descriptions the tests compile with status 0: a line with a zero route length and a
// train with a single speed record.
const std::string clean_line = "[generale]\nlunghezza percorso, 0\n[fine]\n";
const std::string clean_train = "[generale]\nvelocita, 0, 100\n[fine]\n";

TEST(Commands, TheBuiltInBuildLeavesTheCompiledFilesAndNoDescriptionText) {
  TempFolder folder;
  // With only --out, the built-in build runs; stderr lists three train texts before the three
  // compiled files.
  const Outcome run = tracciato(folder, "--out .");
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.errors,
            "Attendere\n"
            "Written to .: Lindra_Kestova_31407_note.txt Lindra_Kestova_31407_rallentamenti.txt "
            "Lindra_Kestova_31407_scheda_treno.txt Lindra_Kestova_linea.dat "
            "Lindra_Kestova_31407.sim Lindra_Kestova_31407.dat\n");
  // Every file left must be a compiled file or a text whose name holds _31407_, so no exported
  // description text may remain.
  for (const std::string& name : folder.names()) {
    EXPECT_TRUE(compiled.count(name) != 0 || name.find("_31407_") != std::string::npos) << name;
  }
  // The reverse check: each compiled file is present.
  for (const std::string& name : compiled) EXPECT_TRUE(folder.names().count(name)) << name;
  // The program's bytes, as the in-process build pins them: a build for
  // another system writes the very same files.
  using testing::fingerprint;
  EXPECT_EQ(fingerprint(read_bytes(folder / "Lindra_Kestova_linea.dat")), 3756112497364893140u);
  EXPECT_EQ(fingerprint(read_bytes(folder / "Lindra_Kestova_31407.sim")), 3043353621990856269u);
  EXPECT_EQ(fingerprint(read_bytes(folder / "Lindra_Kestova_31407.dat")), 17390025178050493541u);
}

TEST(Commands, WithNoArgumentsItBuildsIntoTheExecutablesFolder) {
  TempFolder home;
  TempFolder elsewhere;
#ifdef _WIN32
  const std::string program = "tracciato.exe";
  const std::string command =
      "cd /d \"" + elsewhere.path().string() + "\" && \"" + (home / program).string() + "\" 2>NUL";
#else
  const std::string program = "tracciato";
  const std::string command =
      "cd '" + elsewhere.path().string() + "' && '" + (home / program).string() + "' 2>/dev/null";
#endif
  // TRACCIATO_EXE is the path of the built program; copying it into an empty folder lets the test
  // list exactly what the run adds there.
  std::filesystem::copy_file(TRACCIATO_EXE, home / program);
  // std::system returns a platform-specific status, so it is decoded before being compared with 0.
  const int raw = std::system(command.c_str());
  EXPECT_EQ(testing::exit_status(raw), 0);
  EXPECT_EQ(home.names(),
            (std::set<std::string>{program, "Lindra_Kestova_linea.dat", "Lindra_Kestova_31407.sim",
                                   "Lindra_Kestova_31407.dat", "Lindra_Kestova_31407_note.txt",
                                   "Lindra_Kestova_31407_rallentamenti.txt",
                                   "Lindra_Kestova_31407_scheda_treno.txt"}));
  // The working directory stays empty.
  EXPECT_TRUE(elsewhere.names().empty());
}

TEST(Commands, ExportedDescriptionsCompileToTheBuiltInFiles) {
  TempFolder built;
  // Reference files from the built-in build, kept in their own folder.
  ASSERT_EQ(tracciato(built, "build --out .").status, 0);
  TempFolder author;
  // export writes the built-in descriptions as texts into author's folder.
  ASSERT_EQ(tracciato(author, "export").status, 0);
  const std::string line = read_bytes(author / "Lindra_Kestova_linea.txt");
  // Compiling those texts with the built-in scenario name and train number must give the built-in
  // compiled files byte for byte.
  const Outcome run =
      tracciato(author,
                "compile --line Lindra_Kestova_linea.txt --train "
                "Lindra_Kestova_31407-.txt --scenario Lindra_Kestova --train-number "
                "31407 --report report.json");
  EXPECT_EQ(run.status, 0) << run.errors;
  for (const std::string& name : compiled) {
    EXPECT_EQ(read_bytes(author / name), read_bytes(built / name)) << name;
  }
  // The author's own texts are never touched.
  EXPECT_EQ(read_bytes(author / "Lindra_Kestova_linea.txt"), line);
  // The train text also survives the compile.
  EXPECT_TRUE(std::filesystem::exists(author / "Lindra_Kestova_31407-.txt"));
  // A clean compile's report: error code and position 0, null stopped, message and location, the
  // three written files in order, and no notes.
  EXPECT_EQ(
      read_bytes(author / "report.json"),
      "{\"error_code\": 0, \"error_position\": 0, \"stopped\": null, \"files\": "
      "[\"Lindra_Kestova_linea.dat\", \"Lindra_Kestova_31407.sim\", "
      "\"Lindra_Kestova_31407.dat\"], \"message\": null, \"location\": null, \"notes\": []}\n");
}

// The exported papers text draws the built-in papers again from the exported
// descriptions: the order is the built-in order save the start of its first
// slowdown, which the built-in order gives as measured by hand.
TEST(Commands, TheExportedPapersTextDrawsTheBuiltInPapers) {
  TempFolder author;
  ASSERT_EQ(tracciato(author, "export").status, 0);
  // The exported papers text equals the built-in extras bytes exactly.
  EXPECT_EQ(read_bytes(author / "Lindra_Kestova_31407_carte.txt"), builtin_paper_extras_bytes());
  TempFolder built;
  ASSERT_EQ(tracciato(built, "build --out .").status, 0);
  // A separate folder keeps the drawn papers apart from the exported texts of the same names.
  std::filesystem::create_directory(author / "drawn");
  const Outcome run = tracciato(
      author,
      "papers --line Lindra_Kestova_linea.txt --train Lindra_Kestova_31407-.txt --out drawn");
  ASSERT_EQ(run.status, 0) << run.errors;
  // papers writes two texts, and unlike build and compile, its stderr has no Attendere line.
  EXPECT_EQ(run.errors,
            "Written to drawn: Lindra_Kestova_31407_scheda_treno.txt "
            "Lindra_Kestova_31407_rallentamenti.txt\n");
  // The expected order is the built-in one with its first 15.100 turned into 15.150; find returns
  // the first occurrence, and replace swaps those 6 characters.
  std::string order = read_bytes(built / "Lindra_Kestova_31407_rallentamenti.txt");
  order.replace(order.find("15.100"), 6, "15.150");
  EXPECT_EQ(read_bytes(author / "drawn" / "Lindra_Kestova_31407_rallentamenti.txt"), order);
}

TEST(Commands, ARecordedFaultIsShownWhereItStandsAndExitsWith1) {
  TempFolder folder;
  write_bytes(folder / "l.txt", clean_line);
  // The text has CRLF line ends and a tab after the comma, and 4225 is not a multiple of 50, which
  // gives error 8.
  write_bytes(folder / "t.txt",
              "[generale]\r\nstazione,\t4225, 12, 600, 0,0,0, 0,0,0, 0,0,0, 0, 0,0,0, X\r\n");
  const Outcome run = tracciato(folder, compile_args("l.txt", "t.txt") + " --report r.json");
  EXPECT_EQ(run.status, 1);
  // Column 11 counts the tab as one: "stazione," is 9 characters, the tab is column 10, and the 4
  // is column 11. The shown line drops the CR. The caret line keeps the tab and uses spaces for
  // the rest, so the caret sits under 4225 at any tab width.
  EXPECT_EQ(
      run.errors,
      "Attendere\n"
      "Nothing written to .: a fault was recorded (--force writes the compiled files "
      "anyway)\n"
      "t.txt:2:11: error: the station's position is not a multiple of 50 (at 4225 m) [error 8]\n"
      "  stazione,\t4225, 12, 600, 0,0,0, 0,0,0, 0,0,0, 0, 0,0,0, X\n"
      "           \t^\n");
  // The report repeats the error code and the position the fault names, gives the message without
  // the location prefix, and puts the location in its own object.
  EXPECT_EQ(read_bytes(folder / "r.json"),
            "{\"error_code\": 8, \"error_position\": 4225, \"stopped\": null, \"files\": [], "
            "\"message\": \"the station's position is not a multiple of 50 (at 4225 m)\", "
            "\"location\": {\"file\": \"t.txt\", \"line\": 2, \"column\": 11}, \"notes\": []}\n");
  // After a fault without --force, only the inputs and the report remain.
  EXPECT_EQ(folder.names(), (std::set<std::string>{"l.txt", "t.txt", "r.json"}));
}

TEST(Commands, StoppedBuildsWriteNoCompiledFileAndExitWith2) {
  // One stopped build: its texts, the expected value of the report's stopped field, and a piece of
  // stderr that must appear.
  struct Case {
    const char* name;
    std::string line;
    std::string train;
    const char* stopped;
    const char* message;
  };
  // Two stops name their error numbers, 1250 and 1251, in the stopped field. A line with no route
  // length stops as "no track". Swapping the line and train texts gives that same stop plus a note
  // that suggests the swap.
  const Case cases[] = {
      {"board at position 0",
       "[generale]\nlunghezza percorso, 0\n[cartelli]\nindicatori_vmax, 0, 1,1,1,0, 1,1,1,0\n",
       clean_train, "1250", " Errore n. 1250\n"},
      {"signal with a second value at position 0", clean_line,
       "[generale]\nsegnale, 0, 1, 0,1,0, 0, 0, 0,0,0, 0\n", "1251", " Errore n. 1251\n"},
      {"no route length", "[generale]\n[fine]\n", clean_train, "no track",
       "l.txt: error: the line description gives no route length [error 25]\n"},
      {"texts given the other way round", clean_train, clean_line, "no track",
       "l.txt: error: the line description gives no route length [error 25]\n"
       "tracciato: note: the line description given reads as a train description, and the train "
       "description as a line description: --line and --train given the other way round?\n"},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    write_bytes(folder / "l.txt", c.line);
    write_bytes(folder / "t.txt", c.train);
    const Outcome run = tracciato(folder, compile_args("l.txt", "t.txt") + " --report r.json");
    EXPECT_EQ(run.status, 2) << c.name;
    // Only a substring is matched, since stderr also holds the Attendere line and, for numbered
    // stops, more lines after it.
    EXPECT_NE(run.errors.find(c.message), std::string::npos) << c.name << ": " << run.errors;
    EXPECT_EQ(folder.names(), (std::set<std::string>{"l.txt", "t.txt", "r.json"})) << c.name;
    // The stopped field is searched for as text inside the report, not parsed as JSON.
    EXPECT_NE(read_bytes(folder / "r.json").find(std::string("\"stopped\": \"") + c.stopped + "\""),
              std::string::npos)
        << c.name;
  }
}

TEST(Commands, ARouteOfOneCellWithoutTheLineFileStopsWithNoTrackAndNoFault) {
  TempFolder folder;
  // A negative route length gives no cell 1. Under --no-line-file this is a no-track stop with
  // status 2, while the report's error code stays 0.
  write_bytes(folder / "l.txt", "[generale]\nlunghezza percorso, -7025\n[fine]\n");
  write_bytes(folder / "t.txt", "[generale]\nnumero vetture, 4\n[fine]\n");
  const Outcome run =
      tracciato(folder, compile_args("l.txt", "t.txt") + " --no-line-file --report r.json");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.errors,
            "Attendere\ntracciato: no track to compile: the line description gave no cell 1\n");
  EXPECT_EQ(read_bytes(folder / "r.json"),
            "{\"error_code\": 0, \"error_position\": 0, \"stopped\": \"no track\", \"files\": [], "
            "\"message\": \"no track to compile: the line description gave no cell 1\", "
            "\"location\": null, \"notes\": []}\n");
  EXPECT_EQ(folder.names(), (std::set<std::string>{"l.txt", "t.txt", "r.json"}));
}

TEST(Commands, AStoppedBuildReportsTheRecordThatTookItsPlace) {
  TempFolder folder;
  write_bytes(folder / "l.txt", clean_line);
  // This signal at position 0 lays cell 1, which the message of error 1251 then points to.
  write_bytes(folder / "t.txt", "[generale]\nsegnale, 0, 1, 0,1,0, 0, 0, 0,0,0, 0\n");
  const Outcome run = tracciato(folder, compile_args("l.txt", "t.txt") + " --report r.json");
  EXPECT_EQ(run.status, 2);
  // The stop itself has no location (null in the report). The record that laid cell 1 is attached
  // as a note at column 10, where the 0 follows "segnale, ". That is 2 indent spaces plus 9 before
  // the caret.
  EXPECT_EQ(run.errors,
            "Attendere\n"
            " Errore n. 1251\n"
            "tracciato: error: the place of the competition code is already taken: cell 1's "
            "second value or the scenario header's time is not zero [error 1251]\n"
            "t.txt:2:10: note: cell 1 holds a signal, laid by this record\n"
            "  segnale, 0, 1, 0,1,0, 0, 0, 0,0,0, 0\n"
            "           ^\n");
  EXPECT_EQ(read_bytes(folder / "r.json"),
            "{\"error_code\": 0, \"error_position\": 0, \"stopped\": \"1251\", \"files\": [], "
            "\"message\": \"the place of the competition code is already taken: cell 1's second "
            "value or the scenario header's time is not zero\", \"location\": null, \"notes\": "
            "[{\"message\": \"cell 1 holds a signal, laid by this record\", \"location\": "
            "{\"file\": \"t.txt\", \"line\": 2, \"column\": 10}}]}\n");
}

TEST(Commands, CheckExitsWith1OnAnErrorOrAWarningUnderWerror) {
  TempFolder folder;
  write_bytes(folder / "l.txt", clean_line);
  write_bytes(folder / "t.txt", clean_train);
  // typo.txt has an unknown keyword and no station or signal, so it warns under unknown-keyword
  // and missing-section. fault.txt's speed record is reported as an error.
  write_bytes(folder / "typo.txt", "[generale]\nvelocita, 0, 100\nsabia, 300\n");
  write_bytes(folder / "fault.txt", "[generale]\nvelocita, 74950, 100\n");
  // Each pair is the arguments and the expected status. Warnings alone give 0. Under --Werror, any
  // warning still enabled gives 1, and a later -Wunknown-keyword undoes an earlier
  // -Wno-unknown-keyword. An unknown warning name, enabled or disabled, is a usage failure with
  // status 3, as is a missing input.
  const std::pair<std::string, int> cases[] = {
      {"check --line l.txt --train t.txt", 0},
      {"check --line l.txt --train typo.txt", 0},
      {"check --line l.txt --train typo.txt --Werror -Wno-missing-section", 1},
      {"check --line l.txt --train typo.txt --Werror -Wno-unknown-keyword -Wno-missing-section", 0},
      {"check --line l.txt --train fault.txt", 1},
      {"check --line l.txt --train typo.txt --Werror -Wno-unknown-keyword "
       "-Wno-missing-section -Wunknown-keyword",
       1},
      {"check --line l.txt --train t.txt -Wno-bogus", 3},
      {"check --line l.txt --train t.txt -Wbogus", 3},
      {"check --line l.txt --train missing.txt", 3},
  };
  for (const auto& [arguments, status] : cases) {
    EXPECT_EQ(tracciato(folder, arguments).status, status) << arguments;
  }
  // check writes nothing, not even when it fails.
  EXPECT_EQ(folder.names(), (std::set<std::string>{"l.txt", "t.txt", "typo.txt", "fault.txt"}));
}

TEST(Commands, CompilePrintsTheWarningsOfCheckWhichChangeNothingElse) {
  TempFolder folder;
  write_bytes(folder / "l.txt", "[generale]\nlunghezza percorso, 68000\n[fine]\n");
  // The signal at 1625 lies off the 50 m grid. The other records are placed on it.
  write_bytes(folder / "t.txt",
              "[generale]\nvelocita, 0, 100\nsegnale, 1625, 1, 4,0,0, 0, 0, "
              "0,0,0, 0\nstazione, 0, 7, 700, 0,0,0, 0,0,0, 0,0,0, 0, 0,0,0, A\n");
  const Outcome loud = tracciato(folder, compile_args("l.txt", "t.txt"));
  EXPECT_EQ(loud.status, 0);
  // The warning comes after the Written line. With 50 m cells, cell n holds metres 50(n-1) to 50n,
  // so 1625 falls in cell 33 (1600 to 1650) and the record is laid from the next cell, 34, at 1650
  // to 1700.
  EXPECT_EQ(loud.errors,
            "Attendere\n"
            "Written to .: S_linea.dat S_7.sim S_7.dat\n"
            "t.txt:3:10: warning: 1625 m is not a multiple of 50: the record is laid from cell "
            "34, which holds metres 1650 to 1700 [-Woff-grid]\n"
            "  segnale, 1625, 1, 4,0,0, 0, 0, 0,0,0, 0\n"
            "           ^\n");
  const std::string track = read_bytes(folder / "S_7.dat");
  // -w silences warnings. The compiled track must stay byte-identical, so warnings change only the
  // messages.
  const Outcome quiet = tracciato(folder, compile_args("l.txt", "t.txt") + " -w");
  EXPECT_EQ(quiet.status, 0);
  EXPECT_EQ(quiet.errors, "Attendere\nWritten to .: S_linea.dat S_7.sim S_7.dat\n");
  EXPECT_EQ(read_bytes(folder / "S_7.dat"), track);
}

// Only the line file holds curves, so without it a curve's values go unread
// by design; a value too many on another record is still left over.
TEST(Commands, WithoutTheLineFileACurvesValuesAreNotLeftOver) {
  TempFolder folder;
  // The curve record has two values, and the pendenza record has one value too many, the 7.
  write_bytes(folder / "l.txt",
              "[generale]\nlunghezza percorso, 1000\n[fine generale]\n"
              "curvad2, 100, 300\npendenza, 100, 5, 7\n[fine]\n");
  write_bytes(folder / "t.txt", clean_train);
  const Outcome run = tracciato(folder, compile_args("l.txt", "t.txt") + " --no-line-file");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.errors,
            "Attendere\n"
            "Written to .: S_7.sim S_7.dat\n"
            "l.txt:5:19: warning: \"7\" is left over after the record's values and is skipped: a "
            "decimal comma, or a value too many? [-Wextra-value]\n"
            "  pendenza, 100, 5, 7\n"
            "                    ^\n"
            "t.txt: warning: the train description lays no station [-Wmissing-section]\n"
            "t.txt: warning: the train description lays no signal [-Wmissing-section]\n");
}

TEST(Commands, AFaultyCompileKeepsTheLastGoodFilesAndForceWritesWhatTheCompileStepLeaves) {
  TempFolder folder;
  write_bytes(folder / "l.txt", clean_line);
  write_bytes(folder / "t.txt", clean_train);
  // A first good compile, whose files are kept as the last good ones.
  ASSERT_EQ(tracciato(folder, compile_args("l.txt", "t.txt")).status, 0);
  const std::set<std::string> names = {"S_linea.dat", "S_7.sim", "S_7.dat"};
  std::map<std::string, std::string> good;
  for (const std::string& name : names) good[name] = read_bytes(folder / name);
  // bad.txt has the same off-grid station, 4225, as the error 8 test.
  write_bytes(folder / "bad.txt",
              "[generale]\nvelocita, 0, 100\nstazione, 4225, 12, 600, 0,0,0, 0,0,0, 0,0,0, 0, "
              "0,0,0, X\n");

  // Without --force, a faulty compile exits 1 and leaves the earlier files as they were.
  const Outcome faulty = tracciato(folder, compile_args("l.txt", "bad.txt"));
  EXPECT_EQ(faulty.status, 1);
  // Compared as booleans: a failure would otherwise print megabytes.
  for (const std::string& name : names)
    EXPECT_TRUE(read_bytes(folder / name) == good[name]) << name;

  // With --force, the status is still 1, but the files are written.
  const Outcome forced = tracciato(folder, compile_args("l.txt", "bad.txt") + " --force");
  EXPECT_EQ(forced.status, 1);
  // The expected forced files are made in-process: memorizza_percorso runs on the same texts, with
  // the same scenario and number, into a fresh folder through written_into. This gives what the
  // compile step leaves, to compare with what the forced run wrote.
  TempFolder step;
  ScenarioModel model;
  model.scenario_name = "S";
  model.train_number = "7";
  testing::written_into(step.path(), [&](OutputTransaction& out) {
    return memorizza_percorso(model, true, {folder / "l.txt", folder / "bad.txt"}, step.path(),
                              out);
  });
  // The compile step leaves all three names despite the fault.
  ASSERT_EQ(step.names(), names);
  for (const std::string& name : names) {
    EXPECT_TRUE(read_bytes(folder / name) == read_bytes(step / name)) << name;
  }
  EXPECT_FALSE(read_bytes(folder / "S_7.dat") == good["S_7.dat"]);  // cut off at the fault
}

TEST(Commands, InputsThatCannotBeReadFailBeforeAnythingIsWritten) {
  TempFolder folder;
  write_bytes(folder / "l.txt", clean_line);
  write_bytes(folder / "t.txt", clean_train);
  write_bytes(folder / "empty.txt", "");
  write_bytes(folder / "locked.txt", clean_train);
  // perms::none clears every permission bit, so opening the file for reading fails for a user who
  // is not root.
  std::filesystem::permissions(folder / "locked.txt", std::filesystem::perms::none);
  std::filesystem::create_directory(folder / "dir");
  // Every case must leave the folder exactly as it is here.
  const std::set<std::string> before = folder.names();
  struct Case {
    std::string arguments;
    std::string message;
  };
  std::vector<Case> cases;
  // Each unreadable input is tried under both compile and check. Only compile takes the identity
  // options.
  for (const char* command : {"compile", "check"}) {
    const std::string c = command;
    const std::string identity = c == "compile" ? " --scenario S --train-number 7" : "";
    cases.push_back({c + " --line nope.txt --train t.txt" + identity, "nope.txt: no such file"});
    cases.push_back({c + " --line l.txt --train dir" + identity, "dir: is a folder, not a file"});
    cases.push_back({c + " --line empty.txt --train t.txt" + identity, "empty.txt: is empty"});
#ifdef _WIN32
    const bool can_forbid_reading = false;  // a Windows file has no bits that forbid it
#else
    const bool can_forbid_reading = geteuid() != 0;  // root reads any file
#endif
    if (can_forbid_reading) {
      cases.push_back({c + " --line l.txt --train locked.txt" + identity,
                       "locked.txt: cannot be read: Permission denied"});
    }
  }
  // A report path in a missing folder is refused, for compile and build alike.
  cases.push_back({compile_args("l.txt", "t.txt") + " --report nowhere/r.json",
                   "nowhere/r.json: its folder nowhere does not exist"});
  cases.push_back({"build --out . --report nowhere/r.json",
                   "nowhere/r.json: its folder nowhere does not exist"});
  for (const Case& c : cases) {
    const Outcome run = tracciato(folder, c.arguments);
    EXPECT_EQ(run.status, 3) << c.arguments;
    // The message is the whole of stderr, with no Attendere line, and the folder is unchanged.
    EXPECT_EQ(run.errors, "tracciato: " + c.message + "\n") << c.arguments;
    // Standard output stays empty too.
    EXPECT_EQ(run.output, "") << c.arguments;
    EXPECT_EQ(folder.names(), before) << c.arguments;
  }
}

TEST(Commands, ExportNeverOverwritesUnlessForced) {
  TempFolder folder;
  write_bytes(folder / "Lindra_Kestova_31407-.txt", "edited by hand");
  // export refuses with status 3 when a name it would write already exists, and it writes none of
  // its files.
  const Outcome refused = tracciato(folder, "export");
  EXPECT_EQ(refused.status, 3);
  EXPECT_EQ(refused.errors, "tracciato: " + here("Lindra_Kestova_31407-.txt") +
                                ": already exists; --force overwrites it\n");
  EXPECT_EQ(folder.names(), (std::set<std::string>{"Lindra_Kestova_31407-.txt"}));
  EXPECT_EQ(read_bytes(folder / "Lindra_Kestova_31407-.txt"), "edited by hand");

  // --force overwrites the edited text and writes all three texts.
  const Outcome forced = tracciato(folder, "export --force");
  EXPECT_EQ(forced.status, 0);
  EXPECT_EQ(forced.errors,
            "Written to .: Lindra_Kestova_linea.txt Lindra_Kestova_31407-.txt "
            "Lindra_Kestova_31407_carte.txt\n");
  EXPECT_EQ(read_bytes(folder / "Lindra_Kestova_31407-.txt"), builtin_train_bytes());
}

TEST(Commands, TheBuiltInBuildNeverDeletesAnAuthorsText) {
  TempFolder folder;
  ASSERT_EQ(tracciato(folder, "export").status, 0);
  // An identical text is the build's own leftover: replaced, then deleted.
  EXPECT_EQ(tracciato(folder, "build --out .").status, 0);
  // The line text written by export is gone after the build.
  EXPECT_FALSE(folder.names().contains("Lindra_Kestova_linea.txt"));

  TempFolder author;
  ASSERT_EQ(tracciato(author, "export").status, 0);
  // A hand-edited line text under the built-in name.
  write_bytes(author / "Lindra_Kestova_linea.txt", "[generale]\nlunghezza percorso, 9000\n");
  const std::set<std::string> before = author.names();
  // build refuses with status 3 rather than replace a text that differs, and the folder keeps the
  // same names and bytes.
  const Outcome refused = tracciato(author, "build --out .");
  EXPECT_EQ(refused.status, 3);
  EXPECT_EQ(refused.errors,
            "tracciato: " + here("Lindra_Kestova_linea.txt") +
                ": differs from the built-in description; the "
                "build writes its own text under this name and deletes it once read. Move the file "
                "elsewhere, or build into another folder with --out\n");
  EXPECT_EQ(author.names(), before);
  EXPECT_EQ(read_bytes(author / "Lindra_Kestova_linea.txt"),
            "[generale]\nlunghezza percorso, 9000\n");
}

// The name as typed (UTF-8 here) names the files; inside the scenario file
// it is the descriptions' code page: e with a grave accent is the one byte E8.
TEST(Commands, AScenarioNameWithAnAccentNamesTheFilesAndIsStoredInTheCodePage) {
  TempFolder folder;
  write_bytes(folder / "l.txt", clean_line);
  write_bytes(folder / "t.txt", clean_train);
  // The scenario name reaches the program as the UTF-8 bytes C3 A8 for the accented e.
  const Outcome run = tracciato(
      folder, "compile --line l.txt --train t.txt --scenario Prad\xC3\xA8 --train-number 7");
  EXPECT_EQ(run.status, 0) << run.errors;
  const std::string scenario_file = "Prad\xC3\xA8_7.sim";
  EXPECT_EQ(folder.names(), (std::set<std::string>{"l.txt", "t.txt", "Prad\xC3\xA8_linea.dat",
                                                   scenario_file, "Prad\xC3\xA8_7.dat"}));
  // A std::u8string path is read as UTF-8 by std::filesystem, so the file is found by its UTF-8
  // name.
  const std::string bytes = read_bytes(folder.path() / std::u8string(u8"Prad\u00E8_7.sim"));
  // Inside the file, the name is stored with the single byte E8, and Prad is never followed by the
  // UTF-8 lead byte C3.
  EXPECT_NE(bytes.find("Prad\xE8"), std::string::npos);
  EXPECT_EQ(bytes.find("Prad\xC3"), std::string::npos);
}

// Descriptions named as the scenario names them, <NAME>_linea.txt and
// <NAME>_<NUMBER>-.txt, need no --scenario or --train-number; an option
// given always wins, and a part no name gives is asked for, saying why.
TEST(Commands, TheDescriptionsNamesNameTheScenario) {
  TempFolder folder;
  for (const char* name : {"A_linea.txt", "l.txt"}) write_bytes(folder / name, clean_line);
  for (const char* name : {"A_7-.txt", "B_1-.txt", "t.txt"})
    write_bytes(folder / name, clean_train);
  // Each case is the arguments and the files expected in its own out folder. A_linea.txt or
  // A_7-.txt gives scenario A, and A_7-.txt gives number 7. Given options win: B_1-.txt with
  // --scenario C gives C_1.
  const std::pair<std::string, std::set<std::string>> written[] = {
      {"--line A_linea.txt --train A_7-.txt", {"A_linea.dat", "A_7.sim", "A_7.dat"}},
      {"--line l.txt --train A_7-.txt", {"A_linea.dat", "A_7.sim", "A_7.dat"}},
      {"--line A_linea.txt --train t.txt --train-number 9", {"A_linea.dat", "A_9.sim", "A_9.dat"}},
      {"--line A_linea.txt --train B_1-.txt --scenario C", {"C_linea.dat", "C_1.sim", "C_1.dat"}},
      {"--line A_linea.txt --train A_7-.txt --scenario X --train-number 2",
       {"X_linea.dat", "X_2.sim", "X_2.dat"}},
  };
  for (const auto& [arguments, names] : written) {
    // A fresh out folder for each case keeps one case's files out of the next case's check.
    const TempFolder out;
    const Outcome run = tracciato(folder, "compile " + arguments + " --out " + out.path().string());
    EXPECT_EQ(run.status, 0) << arguments << run.errors;
    EXPECT_EQ(out.names(), names) << arguments;
  }
  // --scenario is asked for when the two names give different scenarios or neither gives one.
  // --train-number is asked for when the train text's name gives none.
  const std::pair<const char*, const char*> refused[] = {
      {"compile --line A_linea.txt --train B_1-.txt",
       "tracciato: compile: --scenario is required, as A_linea.txt and B_1-.txt name two "
       "scenarios, A and B\n"},
      {"compile --line l.txt --train t.txt --train-number 7",
       "tracciato: compile: --scenario is required, as neither l.txt is named <NAME>_linea.txt "
       "nor t.txt <NAME>_<NUMBER>-.txt\n"},
      {"compile --line A_linea.txt --train t.txt",
       "tracciato: compile: --train-number is required, as t.txt is not named "
       "<NAME>_<NUMBER>-.txt\n"},
  };
  for (const auto& [arguments, message] : refused) {
    const Outcome run = tracciato(folder, arguments);
    EXPECT_EQ(run.status, 3) << arguments;
    EXPECT_EQ(run.errors, message) << arguments;
  }
  // check compiles under its own identity what no name gives.
  for (const char* arguments : {"check -Wno-missing-section --line A_linea.txt --train B_1-.txt",
                                "check -Wno-missing-section --line l.txt --train t.txt"}) {
    const Outcome run = tracciato(folder, arguments);
    EXPECT_EQ(run.status, 0) << arguments;
    // check prints its count of errors and warnings on standard output.
    EXPECT_EQ(run.output, "0 errors, 0 warnings\n") << arguments;
  }
}

TEST(Commands, UsageAndFileFailuresExitWith3NamingTheCulprit) {
  TempFolder folder;
  write_bytes(folder / "l.txt", clean_line);
  write_bytes(folder / "t.txt", clean_train);
  write_bytes(folder / "S_7.dat", clean_train);  // a description named like a compiled file
  struct Case {
    std::string arguments;
    const char* names;
  };
  // Each case must exit 3 and name its culprit. The cases are a scenario with .. or a separator,
  // an empty train number, a scenario of 201 bytes (one past the 200 limit), a missing --out
  // folder, an input the compile would overwrite, a missing --train, an unknown command, and a
  // character outside Windows-1252.
  const Case cases[] = {
      {"compile --line l.txt --train t.txt --scenario ../x --train-number 7", "\"../x\""},
      {"compile --line l.txt --train t.txt --scenario a/b --train-number 7", "path separator"},
      {"compile --line l.txt --train t.txt --scenario S --train-number " +
           std::string(testing::empty_argument),
       "is empty"},
      {"compile --line l.txt --train t.txt --train-number 7 --scenario " + std::string(201, 'x'),
       "longer than 200 bytes"},
      {"compile --line l.txt --train t.txt --scenario S --train-number 7 --out nowhere",
       "nowhere: not an existing folder"},
      {"build --out nowhere", "nowhere: not an existing folder"},
      {"compile --line l.txt --train S_7.dat --scenario S --train-number 7",
       "S_7.dat: would be overwritten by the compiled S_7.dat"},
      {"compile --line l.txt", "required"},
      {"frobnicate", "frobnicate"},
      {"compile --line l.txt --train t.txt --scenario Prad\xC4\x9Bk --train-number 7",
       "character \xC4\x9B (U+011B) has no byte in the Windows-1252 code page in the scenario "
       "name"},
  };
  for (const Case& c : cases) {
    const Outcome run = tracciato(folder, c.arguments);
    EXPECT_EQ(run.status, 3) << c.arguments;
    EXPECT_NE(run.errors.find(c.names), std::string::npos) << c.arguments << ": " << run.errors;
  }
  // A folder at S_7.sim's place makes the write fail with status 3.
  std::filesystem::create_directory(folder / "S_7.sim");  // a folder where a file must go
  const Outcome blocked = tracciato(folder, compile_args("l.txt", "t.txt"));
  EXPECT_EQ(blocked.status, 3);
  EXPECT_NE(blocked.errors.find("S_7.sim: cannot write"), std::string::npos) << blocked.errors;
}

}  // namespace
}  // namespace tracciato
