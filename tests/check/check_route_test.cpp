/*
 * Tests the check end to end: each case writes or hands over a line text and a train text, runs
 * the check and compares the whole report, as text or JSON. Each message, column, caret, note and
 * count is therefore pinned. The `check` helper writes both texts into a temporary folder and
 * strips the folder's path from the report; `limited` and the budget test check texts in memory
 * instead. Several cases follow one fault across the compiles a check runs: a reading that stops,
 * a fault told once however many compiles meet it, a budget of compiles and a limit on warnings
 * shown.
 */
#include "check/check_route.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "check/check_report.h"
#include "describe/builtin_scenario.h"
#include "platform/byte_sink.h"
#include "platform/io_failure.h"
#include "platform/json_writer.h"
#include "platform/line_table.h"
#include "support/checked_texts.h"
#include "support/shown_path.h"
#include "support/temp_folder.h"

namespace tracciato {
namespace {

using testing::check_route;
using testing::check_texts;
using testing::TempFolder;
using testing::without;
using testing::write_bytes;

// Checks l.txt and t.txt; gives the report as a person reads it, or as JSON.
// The small fixtures lay no station or signal: that warning is off unless asked.
std::string check(const std::string& line, const std::string& train, bool json = false,
                  std::set<std::string> disabled = {"missing-section"}) {
  // A folder of its own per call, so each check sees only its two files.
  TempFolder folder;
  write_bytes(folder / "l.txt", line);
  write_bytes(folder / "t.txt", train);
  // Only `disabled` varies between calls: the names S and 1 are the same for every case.
  CheckRequest request{folder / "l.txt", folder / "t.txt", "S", "1", std::move(disabled)};
  const std::vector<Diagnostic> found = check_route(request);
  EXPECT_EQ(folder.names(), (std::set<std::string>{"l.txt", "t.txt"}));  // check writes nothing
  // The report names the files by full path; removing the folder's prefix leaves the bare l.txt
  // and t.txt that the expected reports hold.
  const std::string prefix = testing::inside(folder.path());
  if (!json) return without(check_report_text(found), prefix);
  // json_string returns the prefix quoted; substr drops its two quote marks, so only the escaped
  // path is removed from the JSON.
  const std::string quoted = json_string(prefix);  // a backslash is doubled in JSON
  return without(check_report_json(found), quoted.substr(1, quoted.size() - 2));
}

// Nothing is disabled, missing-section included: the built-in texts lay stations and signals, so
// any finding fails.
TEST(Check, TheBuiltInDescriptionsCheckClean) {
  const std::string line = line_table_bytes(LineTable::from_text(builtin_line_text()));
  const std::string train = line_table_bytes(LineTable::from_text(builtin_train_text()));
  EXPECT_EQ(check(line, train, false, {}), "0 errors, 0 warnings\n");
}

// Three misspelt keywords and one error across both files come out in file order, line text first.
// A "did you mean" is added only where a record keyword lies near the misspelling.
TEST(Check, MisspeltKeywordsInBothFilesAndTheFaultTogetherInFileOrder) {
  const std::string line =
      "[generale]\nlunghezza percorso, 68000\n[curve]\npendeza, 12000, -6\n"
      "curvad3, 14000, 300\nnota: cartelo, 5\n[fine]\n";
  // The misspelt first station is skipped with all its values. The second station's position,
  // 4225, is off the grid, which is an error for a station.
  const std::string train =
      "[generale]\nvelocita, 0, 100\nstazone, 0, 7, 700, 0,0,0, 0,0,0, 0,0,0, 0, 0,0,0, A\n"
      "stazione, 4225, 12, 600, 0,0,0, 0,0,0, 0,0,0, 0, 0,0,0, X\n";
  // Columns count from 1: "stazione, " is 10 characters, so the error's column 11 is the first
  // digit of 4225.
  EXPECT_EQ(
      check(line, train),
      "l.txt:4:1: warning: \"pendeza\" names no record: it and the values after it are "
      "skipped; did you mean \"pendenza\"? [-Wunknown-keyword]\n"
      "  pendeza, 12000, -6\n"
      "  ^\n"
      "tracciato: note: see docs/formats.md, 2. Reading a description text\n"
      "l.txt:6:1: warning: \"nota: cartelo\" names no record: it and the values after it "
      "are skipped [-Wunknown-keyword]\n"
      "  nota: cartelo, 5\n"
      "  ^\n"
      "tracciato: note: see docs/formats.md, 2. Reading a description text\n"
      "t.txt:3:1: warning: \"stazone\" names no record: it and the values after it are "
      "skipped; did you mean \"stazione\"? [-Wunknown-keyword]\n"
      "  stazone, 0, 7, 700, 0,0,0, 0,0,0, 0,0,0, 0, 0,0,0, A\n"
      "  ^\n"
      "tracciato: note: see docs/formats.md, 2. Reading a description text\n"
      "t.txt:4:11: error: the station's position is not a multiple of 50 (at 4225 m) [error 8]\n"
      "  stazione, 4225, 12, 600, 0,0,0, 0,0,0, 0,0,0, 0, 0,0,0, X\n"
      "            ^\n"
      "tracciato: note: see docs/formats.md, 7. Error codes\n"
      "1 error, 3 warnings\n");
  // With unknown-keyword also off, only the error is left. The JSON gives the same place and
  // message, and adds position_m and the note.
  EXPECT_EQ(check(line, train, true, {"unknown-keyword", "missing-section"}),
            "[\n"
            "  {\"severity\": \"error\", \"code\": 8, \"file\": \"t.txt\", \"line\": 4, "
            "\"column\": 11, \"position_m\": 4225, \"message\": \"the station's position is not "
            "a multiple of 50 (at 4225 m)\", \"notes\": [{\"message\": \"see docs/formats.md, 7. "
            "Error codes\", \"location\": null}]}\n"
            "]\n");
}

// The skipped record's values, a position and a board text, are not checked again: one warning and
// no error.
TEST(Check, TheValuesSkippedWithAnUnknownKeywordAreNotReportedAgain) {
  const std::string line =
      "[generale]\nlunghezza percorso, 68000\n[curve]\ncartelo_indicatore, 1300, (A)(B)\n[fine]\n";
  EXPECT_EQ(check(line, "[generale]\nvelocita, 0, 100\n"),
            "l.txt:4:1: warning: \"cartelo_indicatore\" names no record: it and the values after "
            "it are skipped; did you mean \"cartello_indicatore\"? [-Wunknown-keyword]\n"
            "  cartelo_indicatore, 1300, (A)(B)\n"
            "  ^\n"
            "tracciato: note: see docs/formats.md, 2. Reading a description text\n"
            "0 errors, 1 warning\n");
}

// A record its reader does not look for where it stands is not misspelt:
// the warning says where it is read.
TEST(Check, ARecordWrittenWhereItIsNotReadSaysWhereItBelongs) {
  // Building blocks for the cases: a general section, a [curve] section with one gradient, and a
  // train text holding only a speed.
  const std::string general = "[generale]\nlunghezza percorso, 68000\n";
  const std::string features = "[curve]\npendenza, 0, 2\n";
  const std::string train = "[generale]\nvelocita, 0, 100\n";
  const std::string hint = "tracciato: note: see docs/formats.md, 2. Reading a description text\n";
  const std::string not_in_general =
      " is a feature record, which is not read inside [generale]: it and the values after it are "
      "skipped; [generale] ends only at a field in brackets, so write a section header such as "
      "[curve] before this record [-Wunknown-keyword]\n";
  const std::string of_the_train =
      " is a record of the train description, not of the line description: it and the values "
      "after it are skipped; write it in the train description [-Wunknown-keyword]\n";
  const std::string of_the_line =
      " is a record of the line description, not of the train description: it and the values "
      "after it are skipped; write it in the line description [-Wunknown-keyword]\n";
  struct Case {
    std::string line;
    std::string train;
    std::string report;
  };
  // Each case lays a record where its reader does not look: inside [generale] before any section
  // header, or in the other description. The warning names where the record is read instead of
  // calling it misspelt.
  const Case cases[] = {
      // The same keyword is read two lines later, past the header.
      {general + "curvad2, 1000, 500\n" + features + "curvad2, 1000, 500\n[fine]\n", train,
       "l.txt:3:1: warning: \"curvad2\"" + not_in_general + "  curvad2, 1000, 500\n  ^\n" + hint},
      {general + "Montagna, 3000, 3400, 1\n[fine]\n", train,
       "l.txt:3:1: warning: \"Montagna\"" + not_in_general + "  Montagna, 3000, 3400, 1\n  ^\n" +
           hint},
      {general + "rallentamento, 5000, 60, 500, 0, 0, 0\n[fine]\n", train,
       "l.txt:3:1: warning: \"rallentamento\"" + of_the_train +
           "  rallentamento, 5000, 60, 500, 0, 0, 0\n  ^\n" + hint},
      {general + features + "stazione, 4500, 12, 600, 0,0,0, 0,0,0, 0,0,0, 0, 0,0,0, X\n[fine]\n",
       train,
       "l.txt:5:1: warning: \"stazione\"" + of_the_train +
           "  stazione, 4500, 12, 600, 0,0,0, 0,0,0, 0,0,0, 0, 0,0,0, X\n  ^\n" + hint},
      {general + features + "[fine]\n", train + "curvas1, 1000, 500\n[fine]\n",
       "t.txt:3:1: warning: \"curvas1\"" + of_the_line + "  curvas1, 1000, 500\n  ^\n" + hint},
      {general + features + "[fine]\n", train + "lunghezza percorso, 9000\n[fine]\n",
       "t.txt:3:1: warning: \"lunghezza percorso\"" + of_the_line +
           "  lunghezza percorso, 9000\n  ^\n" + hint},
  };
  // Every case gives exactly its one warning and no error.
  for (const Case& c : cases) {
    EXPECT_EQ(check(c.line, c.train), c.report + "0 errors, 1 warning\n") << c.line << c.train;
  }
}

// A blank where the comma after a keyword was meant makes the keyword and
// its first value one field; the record takes its values from further on.
TEST(Check, AKeywordRunIntoItsFirstValueSaysTheCommaIsMissing) {
  const std::string line =
      "[generale]\nlunghezza percorso, 68000\n[curve]\npendenza\t5000\t8\npendenza, 6000, 2\n"
      "[fine]\n";
  const std::string train =
      "[generale]\nvelocita, 0, 100\n"
      "stazione 4500, 12, 600, 0,0,0, 0,0,0, 0,0,0, 0, 0,0,0, X\n[fine]\n";
  EXPECT_EQ(
      check(line, train),
      "l.txt:4:1: warning: a comma is missing between \"pendenza\" and \"5000\": the field is "
      "read as a \"pendenza\" record, and its values are taken from the fields after it; "
      "fields are separated by commas, not tabs [-Wloose-keyword]\n"
      "  pendenza\t5000\t8\n"
      "  ^\n"
      "tracciato: note: see docs/formats.md, 2. Reading a description text\n"
      "l.txt:5:1: error: expected a whole number, found \"pendenza\" [error 25]\n"
      "  pendenza, 6000, 2\n"
      "  ^\n"
      "l.txt:4:1: note: the record on line 4 took this field as its value: a value or a comma "
      "may be missing there\n"
      "  pendenza\t5000\t8\n"
      "  ^\n"
      "tracciato: note: see docs/formats.md, 7. Error codes\n"
      "t.txt:3:1: warning: a comma is missing between \"stazione\" and \"4500\": the field is "
      "read as a \"stazione\" record, and its values are taken from the fields after it "
      "[-Wloose-keyword]\n"
      "  stazione 4500, 12, 600, 0,0,0, 0,0,0, 0,0,0, 0, 0,0,0, X\n"
      "  ^\n"
      "tracciato: note: see docs/formats.md, 2. Reading a description text\n"
      "t.txt:3:16: error: the station's position is not a multiple of 50 (at 12 m) [error 8]\n"
      "  stazione 4500, 12, 600, 0,0,0, 0,0,0, 0,0,0, 0, 0,0,0, X\n"
      "                 ^\n"
      "tracciato: note: see docs/formats.md, 7. Error codes\n"
      "2 errors, 2 warnings\n");
}

// The signboard past the track, error 15, stops the train's reading at its signal; that signal is
// told once, as the error's note, not as a fault of its own. The train text's other faults are
// still found: the off-grid station, error 8, and the abbattimento on the signal's cell, error 7.
// The line text also gives error 6, a board on a cell a speed-indicator record took, and error 25
// for a position written with letters O.
TEST(Check, EveryFaultOfBothFilesInOneRunAndACascadeOnlyOnce) {
  const std::string line =
      "[generale]\nlunghezza percorso, 68000\n[curve]\n"
      "cartello_indicatore, 74950, (A)(B)\n"
      "indicatori_vmax, 1300, 110,120,125,0, 110,120,125,0\n"
      "cartello_indicatore, 1300, (C)(D)\n"
      "pendenza, 12OOO, 3\n[fine]\n";
  const std::string train =
      "[generale]\nvelocita, 0, 100\n"
      "stazione, 4225, 12, 600, 0,0,0, 0,0,0, 0,0,0, 0, 0,0,0, X\n"
      "segnale, 1600, 2, 5,6,0, 0, 1, 3,1,0, 0\n"
      "abbattimento, 1650, 100\n";
  // The signal where the train reading stops because of the line's error 15
  // is that fault's note, not a fault of its own.
  EXPECT_EQ(
      check(line, train),
      "l.txt:4:22: error: the record lies beyond the end of the track: the track's "
      "last cell is 1500 (at 74950 m) [error 15]\n"
      "  cartello_indicatore, 74950, (A)(B)\n"
      "                       ^\n"
      "t.txt:4:10: note: reading of the train description stopped at this record because "
      "of the fault above; the error record takes its position, 1600 m\n"
      "  segnale, 1600, 2, 5,6,0, 0, 1, 3,1,0, 0\n"
      "           ^\n"
      "tracciato: note: see docs/formats.md, 7. Error codes\n"
      "l.txt:6:22: error: the signboard's cell is already taken (at 1300 m) [error 6]\n"
      "  cartello_indicatore, 1300, (C)(D)\n"
      "                       ^\n"
      "l.txt:5:18: note: cell 27 already holds a speed-indicator board, laid by this "
      "record\n"
      "  indicatori_vmax, 1300, 110,120,125,0, 110,120,125,0\n"
      "                   ^\n"
      "tracciato: note: see docs/formats.md, 7. Error codes\n"
      "l.txt:7:11: error: expected a whole number, found \"12OOO\" [error 25]\n"
      "  pendenza, 12OOO, 3\n"
      "            ^\n"
      "tracciato: note: see docs/formats.md, 7. Error codes\n"
      "t.txt:3:11: error: the station's position is not a multiple of 50 (at 4225 m) [error 8]\n"
      "  stazione, 4225, 12, 600, 0,0,0, 0,0,0, 0,0,0, 0, 0,0,0, X\n"
      "            ^\n"
      "tracciato: note: see docs/formats.md, 7. Error codes\n"
      "t.txt:5:15: error: the abbattimento point's cell is already taken (at 1650 m) [error 7]\n"
      "  abbattimento, 1650, 100\n"
      "                ^\n"
      "t.txt:4:10: note: cell 33 already holds a signal, laid by this record\n"
      "  segnale, 1600, 2, 5,6,0, 0, 1, 3,1,0, 0\n"
      "           ^\n"
      "tracciato: note: see docs/formats.md, 7. Error codes\n"
      "5 errors, 0 warnings\n");
}

// Each fault that ends the reading costs a compile of both texts; past the
// budget the check stops and says where, not silently.
TEST(Check, ACheckOverItsReadingBudgetStopsAtAFaultAndSaysSo) {
  // Two unreadable positions, each ending a reading. With the default budget both are told; with
  // reading_budget 0 the check compiles once, tells the first with a note that it stopped there,
  // and counts one error.
  const std::string line =
      "[generale]\nlunghezza percorso, 68000\n[fine generale]\n"
      "pendenza, 12OOO, 3\npendenza, 13OOO, 3\n[fine]\n";
  const std::string train = "[generale]\nvelocita, 0, 100\n[fine]\n";
  CheckRequest request{"l.txt", "t.txt", "S", "1", {"missing-section"}};
  // Each call runs the check afresh, so changing `request` between calls changes only the budget.
  const auto report = [&] { return check_report_text(check_texts(request, {line, train})); };
  const std::string second =
      "l.txt:5:11: error: expected a whole number, found \"13OOO\" [error 25]\n"
      "  pendenza, 13OOO, 3\n"
      "            ^\n";
  const std::string first =
      "l.txt:4:11: error: expected a whole number, found \"12OOO\" [error 25]\n"
      "  pendenza, 12OOO, 3\n"
      "            ^\n";
  const std::string hint = "tracciato: note: see docs/formats.md, 7. Error codes\n";
  EXPECT_EQ(report(), first + hint + second + hint + "2 errors, 0 warnings\n");
  request.reading_budget = 0;
  EXPECT_EQ(report(), first +
                          "tracciato: note: the check stops here, after compiling the texts "
                          "once: mend this fault and check again to see past it\n" +
                          hint + "1 error, 0 warnings\n");
}

// The problem matcher of VS Code's C/C++ extension, which GitHub's gcc
// annotations use too: every error and warning with a line must match it.
TEST(Check, EveryErrorAndWarningIsTakenByTheGccProblemMatcher) {
  const std::string line =
      "[generale]\nlunghezza percorso, 68000\n[curve]\n"
      "cartello_indicatore, 74950, (A)(B)\n"
      "pendenz, 1000, 3\n"
      "pendenza, 12OOO, 3\n[fine]\n";
  const std::string train =
      "[generale]\nvelocita, 0, 100\n"
      "stazione, 4225, 12, 600, 0,0,0, 0,0,0, 0,0,0, 0, 0,0,0, X\n"
      "segnal, 1600, 2, 5,6,0, 0, 1, 3,1,0, 0\n";
  // The groups are file, line, an optional column, severity and message. A match is kept as its
  // severity and place. Any line that does not match must hold neither ": error:" nor ":
  // warning:", so no finding slips past the pattern.
  const std::regex gcc(R"(^(.*?):(\d+):(\d*):?\s+(?:fatal\s+)?(warning|error):\s+(.*)$)");
  std::vector<std::string> matched;
  std::istringstream report(check(line, train));
  for (std::string text; std::getline(report, text);) {
    std::smatch m;
    if (std::regex_match(text, m, gcc)) {
      matched.push_back(m[4].str() + " " + m[1].str() + ":" + m[2].str() + ":" + m[3].str());
    } else {
      EXPECT_EQ(text.find(": error:"), std::string::npos) << text;
      EXPECT_EQ(text.find(": warning:"), std::string::npos) << text;
    }
  }
  // Both files' errors and warnings, each with its column: misspelt keywords at column 1, the
  // other findings under their field.
  EXPECT_EQ(matched,
            (std::vector<std::string>{"error l.txt:4:22", "warning l.txt:5:1", "error l.txt:6:11",
                                      "error t.txt:3:11", "warning t.txt:4:1"}));
}

// Each slowdown has three abbattimento records laid ahead of it, and both slowdowns are told as
// having no free cell for an advance point before their start, not only the last one found.
TEST(Check, EveryFaultOfThePostPassNotOnlyTheLast) {
  const std::string train =
      "[generale]\n"
      "abbattimento, 27750, 0\nabbattimento, 27700, 0\nabbattimento, 27650, 0\n"
      "rallentamento, 27950, 30, 800, 0, 0, 0\n"
      "abbattimento, 39800, 0\nabbattimento, 39750, 0\nabbattimento, 39700, 0\n"
      "rallentamento, 40000, 130, 800, 0, 0, 0\n";
  // Neither error has a file place; each note points at the slowdown record whose start cell the
  // error names.
  EXPECT_EQ(check("[generale]\nlunghezza percorso, 68000\n[fine]\n", train),
            "tracciato: error: no free cell for an advance point before a slowdown start, the "
            "slowdown start's cell 560 (at 28000 m) [error 12]\n"
            "t.txt:5:16: note: cell 560 holds a slowdown start point, laid by this record\n"
            "  rallentamento, 27950, 30, 800, 0, 0, 0\n"
            "                 ^\n"
            "tracciato: note: see docs/formats.md, 7. Error codes\n"
            "tracciato: error: no free cell for an advance point before a slowdown start, the "
            "slowdown start's cell 801 (at 40050 m) [error 12]\n"
            "t.txt:9:16: note: cell 801 holds a slowdown start point, laid by this record\n"
            "  rallentamento, 40000, 130, 800, 0, 0, 0\n"
            "                 ^\n"
            "tracciato: note: see docs/formats.md, 7. Error codes\n"
            "2 errors, 0 warnings\n");
}

// Positions off the 50 m grid and values left over are warnings at the field concerned, and each
// off-grid message names the cell the record is laid from and that cell's metres. "2,5" leaves 5
// over, and the station's extra value leaves its name X over.
TEST(Check, ValuesLeftOverAndPositionsOffTheGridAreWarnedAtTheirField) {
  const std::string line =
      "[generale]\nlunghezza percorso, 68000\n[curve]\npendenza, 1010, 3\n[fine]\n";
  const std::string train =
      "[generale]\nvelocita, 0, 2,5\n"
      "segnale, 1625, 2, 5,6,0, 0, 1, 3,1,0, 0\n"
      "abbattimento, 2030, 100\n"
      "stazione, 4250, 12, 600, 0,0,0, 0,0,0, 0,0,0, 0, 0,0,0, 0, X\n"
      "[fine]\n";
  EXPECT_EQ(check(line, train),
            "l.txt:4:11: warning: 1010 m is not a multiple of 50: the record is laid from cell "
            "20, which holds metres 950 to 1000 [-Woff-grid]\n"
            "  pendenza, 1010, 3\n"
            "            ^\n"
            "tracciato: note: see docs/formats.md, 1. Positions and cells\n"
            "t.txt:2:16: warning: \"5\" is left over after the record's values and is skipped: a "
            "decimal comma, or a value too many? [-Wextra-value]\n"
            "  velocita, 0, 2,5\n"
            "                 ^\n"
            "tracciato: note: see docs/formats.md, 2. Reading a description text\n"
            "t.txt:3:10: warning: 1625 m is not a multiple of 50: the record is laid from cell "
            "34, which holds metres 1650 to 1700 [-Woff-grid]\n"
            "  segnale, 1625, 2, 5,6,0, 0, 1, 3,1,0, 0\n"
            "           ^\n"
            "tracciato: note: see docs/formats.md, 1. Positions and cells\n"
            "t.txt:4:15: warning: 2030 m is not a multiple of 50: the record is laid from cell "
            "41, which holds metres 2000 to 2050 [-Woff-grid]\n"
            "  abbattimento, 2030, 100\n"
            "                ^\n"
            "tracciato: note: see docs/formats.md, 1. Positions and cells\n"
            "t.txt:5:60: warning: \"X\" is left over after the record's values and is skipped: a "
            "decimal comma, or a value too many? [-Wextra-value]\n"
            "  stazione, 4250, 12, 600, 0,0,0, 0,0,0, 0,0,0, 0, 0,0,0, 0, X\n"
            "                                                             ^\n"
            "tracciato: note: see docs/formats.md, 2. Reading a description text\n"
            "0 errors, 5 warnings\n");
  // Turning off both names, with missing-section, leaves nothing to report.
  EXPECT_EQ(check(line, train, false, {"off-grid", "extra-value", "missing-section"}),
            "0 errors, 0 warnings\n");
}

TEST(Check, ManyFindingsShareTheTextTheyPointInto) {
  // Two thousand off-grid gradients, on one long line and one per line:
  // every warning points into the one copy of the text that was read, none
  // holds a line of its own, and the last shows its line (a window of the
  // long one) with the caret under its field.
  std::string one_line;
  std::string per_line;
  for (int i = 0; i < 2000; ++i) {
    one_line += "pendenza, 25, 0, ";
    per_line += "pendenza, 25, 0\n";
  }
  // Position 25 is laid from cell 0, whose metres the message gives as −50 to 0.
  const std::string message =
      " warning: 25 m is not a multiple of 50: the record is laid from cell 0, which holds "
      "metres -50 to 0 [-Woff-grid]\n";
  // The long line's last 100 columns; the caret stands 93 columns in.
  std::string window = "ndenza, 25, 0, ";
  // The window starts at column 34000 − 100 + 1 = 33901, so the caret at 33994 stands 93 into it;
  // 15 characters of a cut record and five whole records make up the 100.
  for (int i = 0; i < 5; ++i) window += "pendenza, 25, 0, ";
  const std::pair<std::string, std::string> cases[] = {
      {one_line + "\n",
       "l.txt:4:33994:" + message + "  ..." + window + "\n" + std::string(2 + 3 + 93, ' ') + "^\n"},
      {per_line, "l.txt:2003:11:" + message + "  pendenza, 25, 0\n            ^\n"},
  };
  // Each case checks in its own folder, against a train text holding only an empty [generale]
  // section.
  for (const auto& [records, last] : cases) {
    TempFolder folder;
    write_bytes(folder / "l.txt",
                "[generale]\nlunghezza percorso, 68000\n[curve]\n" + records + "[fine]\n");
    write_bytes(folder / "t.txt", "[generale]\n[fine]\n");
    // same-position is off because every record lies at 25 m. What is left is one off-grid warning
    // per record, 2000 in all.
    const std::vector<Diagnostic> found = check_route(
        {folder / "l.txt", folder / "t.txt", "S", "1", {"missing-section", "same-position"}});
    // ASSERT stops the case when the count is off, before the loop reads each finding's place.
    ASSERT_EQ(found.size(), 2000u);
    for (const Diagnostic& d : found) {
      ASSERT_TRUE(d.at && d.at->text);
      EXPECT_EQ(d.at->text, found.front().at->text);
    }
    // Only the last finding is formatted: its source line, a window into the long line or the
    // whole short one, with the caret under the position 25.
    EXPECT_EQ(without(format_diagnostic(found.back()), testing::inside(folder.path())),
              last + "tracciato: note: see docs/formats.md, 1. Positions and cells\n");
  }
}

// A board line of 52 characters and a keyword of 60 are each quoted by their first 40 characters
// and an ellipsis, with the full length in brackets. The source line below is still shown whole.
TEST(Check, AWarningNamesALongFieldByItsStart) {
  // 50 characters between the parentheses, where a board line shows 16.
  const std::string board = "(" + std::string(50, 'Z') + ")";
  const std::string keyword(60, 'y');
  const std::string line =
      "[generale]\nlunghezza percorso, 68000\n[curve]\ncartello_indicatore, "
      "1000, " +
      board + "\n" + keyword + ", 5\n[fine]\n";
  EXPECT_EQ(check(line, "[generale]\nvelocita, 0, 100\n"),
            "l.txt:4:28: warning: the board line \"(" + std::string(39, 'Z') +
                "...\" (52 characters) holds 50 characters between its parentheses; a board "
                "line shows 16 [-Wboard-width]\n"
                "  cartello_indicatore, 1000, " +
                board +
                "\n"
                "                             ^\n"
                "tracciato: note: see docs/formats.md, 3.2 Feature records\n"
                "l.txt:5:1: warning: \"" +
                std::string(40, 'y') +
                "...\" (60 characters) names no record: it and the values after it are "
                "skipped [-Wunknown-keyword]\n"
                "  " +
                keyword +
                ", 5\n"
                "  ^\n"
                "tracciato: note: see docs/formats.md, 2. Reading a description text\n"
                "0 errors, 2 warnings\n");
}

// A blank board and a board line too wide are told apart: each is turned
// off by its own name and leaves the other.
TEST(Check, ABoardLineTooWideIsAWarningOfItsOwn) {
  const std::string line =
      "[generale]\nlunghezza percorso, 68000\n[curve]\ncartello_indicatore, 3000,  \n"
      "cartello_indicatore, 3100, (PASSAGGIO A LIVELLO)\n[fine]\n";
  const std::string train = "[generale]\nvelocita, 0, 100\n";
  const std::string blank =
      "l.txt:4:29: warning: the signboard has no text: its board stays blank [-Wempty-text]\n"
      "  cartello_indicatore, 3000,  \n"
      "                              ^\n"
      "tracciato: note: see docs/formats.md, 3.2 Feature records\n";
  const std::string wide =
      "l.txt:5:28: warning: the board line \"(PASSAGGIO A LIVELLO)\" holds 19 characters between "
      "its parentheses; a board line shows 16 [-Wboard-width]\n"
      "  cartello_indicatore, 3100, (PASSAGGIO A LIVELLO)\n"
      "                             ^\n"
      "tracciato: note: see docs/formats.md, 3.2 Feature records\n";
  // Turning off either name alone leaves the other warning; missing-section stays off in every
  // case, as the helper does by default.
  const std::pair<std::set<std::string>, std::string> cases[] = {
      {{"missing-section"}, blank + wide + "0 errors, 2 warnings\n"},
      {{"missing-section", "empty-text"}, wide + "0 errors, 1 warning\n"},
      {{"missing-section", "board-width"}, blank + "0 errors, 1 warning\n"},
  };
  for (const auto& [disabled, report] : cases) {
    EXPECT_EQ(check(line, train, false, disabled), report);
  }
}

// Nothing is disabled. "[general]" is no section header, so the train text has no [generale]
// section and none of its records is read; this gives three missing-section warnings ahead of the
// unknown keyword. The two-digit curve class is read as class 1.
TEST(Check, MissingSectionsAndCurveClassesThatAreNotOneDigit) {
  const std::string line =
      "[generale]\nlunghezza percorso, 68000\n[curve]\ncurvas12, 1000, 300\n[fine]\n";
  EXPECT_EQ(check(line, "[general]\nvelocita, 0, 100\n", false, {}),
            "l.txt:4:1: warning: the curve keyword \"curvas12\" is read as class 1: a class is "
            "one digit from 1 to 6 [-Wcurve-class]\n"
            "  curvas12, 1000, 300\n"
            "  ^\n"
            "tracciato: note: see docs/formats.md, 3.2 Feature records\n"
            "t.txt: warning: there is no [generale] section: no record of this description is "
            "read [-Wmissing-section]\n"
            "tracciato: note: see docs/formats.md, 2. Reading a description text\n"
            "t.txt: warning: the train description lays no station [-Wmissing-section]\n"
            "tracciato: note: see docs/formats.md, 2. Reading a description text\n"
            "t.txt: warning: the train description lays no signal [-Wmissing-section]\n"
            "tracciato: note: see docs/formats.md, 2. Reading a description text\n"
            "t.txt:1:1: warning: \"[general]\" names no record: it and the values after it are "
            "skipped; did you mean \"[generale]\"? [-Wunknown-keyword]\n"
            "  [general]\n"
            "  ^\n"
            "tracciato: note: see docs/formats.md, 2. Reading a description text\n"
            "0 errors, 5 warnings\n");
}

// Gradients written in falling order are warned at the later one. The signal past the 10000 m
// route length lies in the tail, and a note points at the route length's field.
TEST(Check, RecordsOutOfOrderAndFeaturesBeyondTheEndOfTheLine) {
  const std::string line =
      "[generale]\nlunghezza percorso, 10000\n[curve]\npendenza, 1500, 3\npendenza, 1000, 2\n"
      "[fine]\n";
  const std::string train =
      "[generale]\nvelocita, 0, 100\nsegnale, 12000, 1, 4,0,0, 0, 0, 0,0,0, 0\n[fine]\n";
  EXPECT_EQ(check(line, train),
            "l.txt:5:11: warning: the gradient at 1000 m comes after one at 1500 m: records of a "
            "kind must be written in rising order of position [-Worder]\n"
            "  pendenza, 1000, 2\n"
            "            ^\n"
            "tracciato: note: see docs/formats.md, 8. Warnings of check\n"
            "t.txt:3:10: warning: the signal at 12000 m stands beyond the end of the line, in the "
            "track's 7000 m tail [-Wbeyond-line-end]\n"
            "  segnale, 12000, 1, 4,0,0, 0, 0, 0,0,0, 0\n"
            "           ^\n"
            "l.txt:2:21: note: the line ends at 10000 m\n"
            "  lunghezza percorso, 10000\n"
            "                      ^\n"
            "tracciato: note: see docs/formats.md, 1. Positions and cells\n"
            "0 errors, 2 warnings\n");
}

// One text with many slips, each warned at its field: a keyword in the wrong letter case, comments
// that hold a keyword, overlapping curves, an empty speed, a blank board and a too-wide one, bytes
// that are not Windows-1252 text, a station stop cell taking a board's place, and a station time
// earlier than the one before.
TEST(Check, CommentsReadAsRecordsEmptyValuesSignboardTextsAndEncodings) {
  const std::string line =
      "[generale]\nlunghezza percorso, 68000\nSfondo uno, 0\nnota: sfondo tre, 5\n[curve]\n"
      "curvad2, 1000, 500\ncurvas3, 1400, 200\n"
      "nota: da qui la pendenza sale, 2000, 3\n"
      "indicatori_vmax, 1300, 110,,125,0, ,,,0\n"  // right-hand speeds may be left empty
      "cartello_indicatore, 3000,  \n"
      "cartello_indicatore, 3100, (PASSAGGIO A LIVELLO)(X)\n"
      "cartello_indicatore, 4450, (CAVALCAVIA)\n"
      "cartello_indicatore, 5000, (CITT\xC3\x80)\n"
      "cartello_indicatore, 5100, (A\x81)\n[fine]\n";
  const std::string train =
      "[generale]\nvelocita, 0, 100\n"
      "stazione, 0, 7, 700, 0,0,0, 0,0,0, 0,0,0, 0, 12,10,0, A\n"
      "stazione, 4250, 12, 600, 0,0,0, 0,0,0, 0,0,0, 0, 12,5,0, B\n"
      "segnale, 6000, 1, 4,0,0, 0, 0, 0,0,0, 0\n[fine]\n";
  // Eleven warnings and no error: each slip is read past, and the rest of both texts is still
  // checked.
  EXPECT_EQ(check(line, train),
            "l.txt:3:1: warning: \"Sfondo uno\" names no record: it and the values after it are "
            "skipped; did you mean \"sfondo uno\"? (letter case counts here) "
            "[-Wunknown-keyword]\n"
            "  Sfondo uno, 0\n"
            "  ^\n"
            "tracciato: note: see docs/formats.md, 2. Reading a description text\n"
            "l.txt:4:1: warning: \"nota: sfondo tre\" is read as a \"sfondo\" record because it "
            "holds that keyword: a keyword stands alone in its field, and a comment needs a "
            "hyphen (-) to be skipped [-Wloose-keyword]\n"
            "  nota: sfondo tre, 5\n"
            "  ^\n"
            "tracciato: note: see docs/formats.md, 2. Reading a description text\n"
            "l.txt:7:10: warning: the curve from 1400 m starts before the curve before it ends, "
            "at 1500 m: curves must follow one another without overlapping [-Worder]\n"
            "  curvas3, 1400, 200\n"
            "           ^\n"
            "tracciato: note: see docs/formats.md, 8. Warnings of check\n"
            "l.txt:8:1: warning: \"nota: da qui la pendenza sale\" is read as a \"pendenza\" "
            "record because it holds that keyword: a keyword stands alone in its field, and a "
            "comment needs a hyphen (-) to be skipped [-Wloose-keyword]\n"
            "  nota: da qui la pendenza sale, 2000, 3\n"
            "  ^\n"
            "tracciato: note: see docs/formats.md, 2. Reading a description text\n"
            "l.txt:9:28: warning: an empty value is read as 0: write 0 where 0 is meant "
            "[-Wempty-value]\n"
            "  indicatori_vmax, 1300, 110,,125,0, ,,,0\n"
            "                             ^\n"
            "tracciato: note: see docs/formats.md, 2. Reading a description text\n"
            "l.txt:10:29: warning: the signboard has no text: its board stays blank "
            "[-Wempty-text]\n"
            "  cartello_indicatore, 3000,  \n"
            "                              ^\n"
            "tracciato: note: see docs/formats.md, 3.2 Feature records\n"
            "l.txt:11:28: warning: the board line \"(PASSAGGIO A LIVELLO)\" holds 19 characters "
            "between its parentheses; a board line shows 16 [-Wboard-width]\n"
            "  cartello_indicatore, 3100, (PASSAGGIO A LIVELLO)(X)\n"
            "                             ^\n"
            "tracciato: note: see docs/formats.md, 3.2 Feature records\n"
            "l.txt:13:33: warning: \"\xC3\x80\" is written in UTF-8 (bytes C3 80); the "
            "descriptions are read as Windows-1252, which takes these bytes for "
            "\"\xC3\x83\xE2\x82\xAC\" [-Wencoding]\n"
            "  cartello_indicatore, 5000, (CITT\xC3\x83\xE2\x82\xAC)\n"
            "                                  ^\n"
            "tracciato: note: see docs/formats.md, 2. Reading a description text\n"
            "l.txt:14:30: warning: byte 81 is no character of Windows-1252, in which the "
            "descriptions are read [-Wencoding]\n"
            "  cartello_indicatore, 5100, (A\xEF\xBF\xBD)\n"
            "                               ^\n"
            "tracciato: note: see docs/formats.md, 2. Reading a description text\n"
            "t.txt:4:11: warning: the station's stop cell, cell 90, takes the place of a "
            "signboard, which is lost [-Wreplaced]\n"
            "  stazione, 4250, 12, 600, 0,0,0, 0,0,0, 0,0,0, 0, 12,5,0, B\n"
            "            ^\n"
            "l.txt:12:22: note: cell 90 held a signboard, laid by this record\n"
            "  cartello_indicatore, 4450, (CAVALCAVIA)\n"
            "                       ^\n"
            "tracciato: note: see docs/formats.md, 4.2 Stations\n"
            "t.txt:4:50: warning: the time 12:05:00 of \"B\" is earlier than 12:10:00 of \"A\", a "
            "station before it on the route: one of the two times is wrong [-Worder]\n"
            "  stazione, 4250, 12, 600, 0,0,0, 0,0,0, 0,0,0, 0, 12,5,0, B\n"
            "                                                   ^\n"
            "t.txt:3:46: note: \"A\" has the time 12:10:00\n"
            "  stazione, 0, 7, 700, 0,0,0, 0,0,0, 0,0,0, 0, 12,10,0, A\n"
            "                                               ^\n"
            "tracciato: note: see docs/formats.md, 8. Warnings of check\n"
            "0 errors, 11 warnings\n");
}

// The train text read as the line one gives no route length; the fault
// says why, and the train record the line reader skipped says the same.
TEST(Check, TwoTextsGivenTheOtherWayRoundAreToldSo) {
  const std::string line =
      "[generale]\nlunghezza percorso, 68000\n[curve]\npendenza, 0, 2\n[fine]\n";
  const std::string train =
      "[generale]\nvelocita, 0, 100\nsegnale, 6000, 1, 4,0,0, 0, 0, 0,0,0, 0\n[fine]\n";
  // The texts are handed over swapped. The train text, read as the line, gives no route length:
  // that is error 25, with a note that the two look given the other way round. Its velocita record
  // is warned as belonging to the train.
  EXPECT_EQ(check(train, line),
            "l.txt: error: the line description gives no route length [error 25]\n"
            "tracciato: note: the line description given reads as a train description, and the "
            "train description as a line description: --line and --train given the other way "
            "round?\n"
            "tracciato: note: see docs/formats.md, 7. Error codes\n"
            "l.txt:2:1: warning: \"velocita\" is a record of the train description, not of the "
            "line description: it and the values after it are skipped; write it in the train "
            "description [-Wunknown-keyword]\n"
            "  velocita, 0, 100\n"
            "  ^\n"
            "tracciato: note: see docs/formats.md, 2. Reading a description text\n"
            "1 error, 1 warning\n");
}

// The line file exists and only the train file is missing; the check throws IoFailure instead of
// giving a report.
TEST(Check, ADescriptionThatCannotBeReadIsAnInputFailure) {
  TempFolder folder;
  write_bytes(folder / "l.txt", "[generale]\n");
  CheckRequest request;
  request.line = folder / "l.txt";
  request.train = folder / "missing.txt";
  EXPECT_THROW(check_route(request), IoFailure);
}

// An editor's byte-order mark is invisible where the text is edited: the
// warning names it rather than quote it.
TEST(Check, AByteOrderMarkIsNamedAndTheWayToSaveWithoutIt) {
  EXPECT_EQ(check("[generale]\nlunghezza percorso, 68000\n[fine]\n",
                  "\xEF\xBB\xBF[generale]\nvelocita, 0, 100\n[fine]\n"),
            "t.txt:1:1: warning: the text starts with a UTF-8 byte-order mark (EF BB BF), which a "
            "description does not hold: save the text without it, as Windows-1252 [-Wencoding]\n"
            "  \xC3\xAF\xC2\xBB\xC2\xBF[generale]\n"
            "  ^\n"
            "tracciato: note: see docs/formats.md, 2. Reading a description text\n"
            "0 errors, 1 warning\n");
}

// The report of texts in memory, l.txt and t.txt, with a limit of warnings
// shown of each name.
std::string limited(const std::string& line, const std::string& train, std::size_t max_warnings,
                    bool json = false) {
  // Texts in memory, with missing-section off and warnings of each name shown up to max_warnings.
  // The text or JSON writer then prints what check_text_findings kept.
  CheckRequest request{"l.txt", "t.txt", "S", "1", {"missing-section"}};
  request.max_warnings = max_warnings;
  const ShownFindings shown = check_text_findings(request, {line, train});
  StringSink report;
  if (json) {
    write_findings_json(shown, report);
  } else {
    write_findings_text(shown, report);
  }
  return report.bytes();
}

// Four off-grid positions, one heard only once the station's fault is read
// past: every compile hears the others again, and they count once.
TEST(Check, EachWarningNameIsShownUpToTheLimitAndTheSummaryCountsThemAll) {
  // Three off-grid gradients in the line text, plus one off-grid signal in the train text after
  // the station's position error: with extra-value, five warnings in all.
  const std::string line =
      "[generale]\nlunghezza percorso, 68000\n[curve]\n"
      "pendenza, 1010, 3\npendenza, 1020, 3\npendenza, 1030, 3\n[fine]\n";
  const std::string train =
      "[generale]\nvelocita, 0, 2,5\n"
      "stazione, 4225, 12, 600, 0,0,0, 0,0,0, 0,0,0, 0, 0,0,0, X\n"
      "segnale, 1625, 2, 5,6,0, 0, 1, 3,1,0, 0\n";
  const std::string off_grid_hint =
      "tracciato: note: see docs/formats.md, 1. Positions and cells\n";
  const std::string first_two =
      "l.txt:4:11: warning: 1010 m is not a multiple of 50: the record is laid from cell 20, "
      "which holds metres 950 to 1000 [-Woff-grid]\n"
      "  pendenza, 1010, 3\n"
      "            ^\n" +
      off_grid_hint +
      "l.txt:5:11: warning: 1020 m is not a multiple of 50: the record is laid from cell 20, "
      "which holds metres 950 to 1000 [-Woff-grid]\n"
      "  pendenza, 1020, 3\n"
      "            ^\n" +
      off_grid_hint;
  // Neither the extra-value warning nor the station's error is cut here, because the limit counts
  // each warning name on its own.
  const std::string extra_value_and_error =
      "t.txt:2:16: warning: \"5\" is left over after the record's values and is skipped: a "
      "decimal comma, or a value too many? [-Wextra-value]\n"
      "  velocita, 0, 2,5\n"
      "                 ^\n"
      "tracciato: note: see docs/formats.md, 2. Reading a description text\n"
      "t.txt:3:11: error: the station's position is not a multiple of 50 (at 4225 m) [error 8]\n"
      "  stazione, 4225, 12, 600, 0,0,0, 0,0,0, 0,0,0, 0, 0,0,0, X\n"
      "            ^\n"
      "tracciato: note: see docs/formats.md, 7. Error codes\n";
  // With a limit of 2, the first two off-grid warnings are shown and a note right after them
  // counts the other two; the summary still counts all five warnings.
  EXPECT_EQ(limited(line, train, 2),
            first_two + "2 more -Woff-grid warnings not shown (--max-warnings 0 shows all)\n" +
                extra_value_and_error + "1 error, 5 warnings\n");
  // With 0, all are shown, and the signal's warning comes last, after the station error it was
  // found past.
  EXPECT_EQ(limited(line, train, 0),
            first_two +
                "l.txt:6:11: warning: 1030 m is not a multiple of 50: the record is laid from "
                "cell 21, which holds metres 1000 to 1050 [-Woff-grid]\n"
                "  pendenza, 1030, 3\n"
                "            ^\n" +
                off_grid_hint + extra_value_and_error +
                "t.txt:4:10: warning: 1625 m is not a multiple of 50: the record is laid from "
                "cell 34, which holds metres 1650 to 1700 [-Woff-grid]\n"
                "  segnale, 1625, 2, 5,6,0, 0, 1, 3,1,0, 0\n"
                "           ^\n" +
                off_grid_hint + "1 error, 5 warnings\n");
  // Errors are never left out, whatever the limit; JSON tells the count left
  // out where the text tells it.
  EXPECT_EQ(
      limited(line, train, 1, true),
      "[\n"
      "  {\"severity\": \"warning\", \"name\": \"off-grid\", \"file\": \"l.txt\", \"line\": 4, "
      "\"column\": 11, \"position_m\": 1010, \"message\": \"1010 m is not a multiple of 50: "
      "the record is laid from cell 20, which holds metres 950 to 1000\", \"notes\": "
      "[{\"message\": \"see docs/formats.md, 1. Positions and cells\", \"location\": "
      "null}]},\n"
      "  {\"severity\": \"note\", \"name\": \"off-grid\", \"file\": null, \"line\": null, "
      "\"column\": null, \"position_m\": null, \"message\": \"3 more -Woff-grid warnings not "
      "shown (--max-warnings 0 shows all)\", \"notes\": [], \"not_shown\": 3},\n"
      "  {\"severity\": \"warning\", \"name\": \"extra-value\", \"file\": \"t.txt\", "
      "\"line\": 2, \"column\": 16, \"position_m\": null, \"message\": \"\\\"5\\\" is left "
      "over after the record's values and is skipped: a decimal comma, or a value too "
      "many?\", \"notes\": [{\"message\": \"see docs/formats.md, 2. Reading a description "
      "text\", \"location\": null}]},\n"
      "  {\"severity\": \"error\", \"code\": 8, \"file\": \"t.txt\", \"line\": 3, \"column\": "
      "11, \"position_m\": 4225, \"message\": \"the station's position is not a multiple of "
      "50 (at 4225 m)\", \"notes\": [{\"message\": \"see docs/formats.md, 7. Error codes\", "
      "\"location\": null}]}\n"
      "]\n");
}

// A control byte is stored as it stands; the source line shows it harmless.
TEST(Check, AControlByteInATextIsAnEncodingWarningOncePerLine) {
  const std::string train =
      "[generale]\nvelocita, 0, 100\n"
      "stazione, 0, 7, 700, 0,0,0, 0,0,0, 0,0,0, 0, 0,0,0, Lin\x1B[1mdra\x7F\n"
      "segnale, 6000, 1, 4,0,0, 0, 0, 0,0,0, 0\n"
      "\x07[fine]\n";
  // Only the first control byte of the station line is warned, at column 56, and the source lines
  // show each control byte replaced.
  EXPECT_EQ(
      check("[generale]\nlunghezza percorso, 68000\n[fine]\n", train),
      "t.txt:3:56: warning: byte 1B is a control character, not text: it would be stored "
      "as it stands and printed raw [-Wencoding]\n"
      "  stazione, 0, 7, 700, 0,0,0, 0,0,0, 0,0,0, 0, 0,0,0, Lin\xEF\xBF\xBD[1mdra\xEF\xBF\xBD\n"
      "                                                         ^\n"
      "tracciato: note: see docs/formats.md, 2. Reading a description text\n"
      "t.txt:5:1: warning: byte 07 is a control character, not text: it would be stored as "
      "it stands and printed raw [-Wencoding]\n"
      "  \xEF\xBF\xBD[fine]\n"
      "  ^\n"
      "tracciato: note: see docs/formats.md, 2. Reading a description text\n"
      "0 errors, 2 warnings\n");
}

}  // namespace
}  // namespace tracciato
