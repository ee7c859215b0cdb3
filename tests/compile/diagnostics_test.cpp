// The diagnostics an author sees, whole: each case is a small pair of
// descriptions and the exact text the compile step's fault prints as.
#include <gtest/gtest.h>

#include "compile/errors.h"
#include "compile/memorizza_percorso.h"
#include "describe/memorizza_dati.h"
#include "model/error_record.h"
#include "support/shown_path.h"
#include "support/temp_folder.h"
#include "support/written_into.h"

namespace tracciato {
namespace {

using testing::TempFolder;
using testing::without;
using testing::write_bytes;

// Holds one compile as the tests compare it: the model's error code and error position, read once
// the build has returned or stopped, and the printed diagnostic.
struct Compiled {
  // The stopped-build cases, 1250 and 1251, expect 0 here; their error number shows only in the
  // text.
  std::int32_t code = 0;
  std::int32_t position = 0;
  std::string text;  // what the author reads, with the folder taken out of the paths
};

// Compiles l.txt and t.txt (absent when nullptr) as `compile` does.
Compiled compile(const char* line, const char* train) {
  // Each call gets its own temporary folder, so no case sees another's files. A nullptr leaves
  // that file unwritten, which is how "line missing" and "missing train" reach the open failure.
  TempFolder folder;
  if (line != nullptr) write_bytes(folder / "l.txt", line);
  if (train != nullptr) write_bytes(folder / "t.txt", train);
  // Each call gets a fresh model, so no case starts with another's recorded fault.
  ScenarioModel model;
  // Every case uses the same fixed identity.
  model.scenario_name = "S";
  model.train_number = "7";
  // Only BuildStopped and NoTrack are caught; any other exception escapes and fails the test.
  Compiled out;
  try {
    // memorizza_percorso runs inside an output transaction rooted at the folder, given the two
    // description paths, as the compile command runs it.
    testing::written_into(folder.path(), [&](OutputTransaction& o) {
      return memorizza_percorso(model, true, {folder / "l.txt", folder / "t.txt"}, folder.path(),
                                o);
    });
    // A build that returns may still hold a recorded fault; with none, diagnose gives nothing and
    // the text stays empty.
    if (const auto d = diagnose(model)) out.text = format_diagnostic(*d);
  } catch (const BuildStopped& stop) {
    // The stop's own words come first, then its detail. For case 1250 this puts " Errore n. 1250"
    // on its own line above the error and its note.
    out.text = std::string(stop.what()) + "\n" + format_diagnostic(stop.detail());
  } catch (const NoTrack& stop) {
    // Any fault recorded before the track proved missing prints first. In "route too long", for
    // example, error 1 comes before the no-track line.
    if (const auto d = diagnose(model)) out.text = format_diagnostic(*d);
    // The no-track line is prefixed with the tool's name and ends the text.
    out.text += std::string("tracciato: ") + stop.what() + "\n";
  }
  // Code and position are read after either branch, so a stopped compile still reports what the
  // model held.
  out.code = model.error_code;
  // For "earlier fault stops the train" this is 1600, taken from the train record where reading
  // stopped, not from the line record at 74950 m that faulted.
  out.position = model.error_position;
  // Strips the temporary folder from every path, so expected texts can name bare "l.txt" and
  // "t.txt".
  out.text = without(out.text, testing::inside(folder.path()));
  return out;
}

// One table row: a label shown on failure, the two descriptions (nullptr for an absent file), and
// the exact code, position and text expected.
struct Case {
  const char* name;
  const char* line;
  const char* train;
  std::int32_t code;
  std::int32_t position;
  const char* text;
};

// A 68000 m route with nothing on it. The expected messages give its track's last cell as 1500,
// which "line beyond", "train beyond" and "end beyond" rely on.
const char* const plain_line = "[generale]\nlunghezza percorso, 68000\n[fine]\n";
// A train with only a speed record at 0 m, so the line-side cases fault through the line text
// alone.
const char* const plain_train = "[generale]\nvelocita, 0, 100\n[fine]\n";

// Checks text, code and position, each tagged with the case name so a failing row can be found in
// the table.
void expect(const Case& c) {
  const Compiled got = compile(c.line, c.train);
  EXPECT_EQ(got.text, c.text) << c.name;
  EXPECT_EQ(got.code, c.code) << c.name;
  EXPECT_EQ(got.position, c.position) << c.name;
}

// Each expected text is laid out the same way. First comes "file:line:column: error: message
// [error N]", then the source line indented two spaces, then a caret under the column. Notes
// follow in the same shape and point at the record holding the clashing cell. Columns count from 1
// and a tab counts as one: in "stazione,\t4225" the value starts at column 11, and the caret line
// repeats the tab so the caret stays under it. The CR of a CRLF line does not appear in the echoed
// line.
TEST(Diagnostics, EachFaultOfTheReadersAtItsRecordWithItsReasonAndNotes) {
  // Cells in these messages follow metres / 50 + 1: 1300 m is cell 27, 1600 m is cell 33, 27950 m
  // is cell 560 and 28750 m is cell 576. In "stations too close", the 600 m station at 1300 m
  // starts its area at 1000 m. That is only 300 m after the first station's area ends at 700 m,
  // short of 350. In "stop cell", a 100 m station at 0 ends its area at 50 m, which puts the stop
  // in cell 0. A slowdown at 27950 m puts its warning point 1200 m earlier, at 26750 m in cell
  // 536, and pre-warning mark 2 two cells before that, in 534.
  const Case cases[] = {
      {"route too long", "[generale]\nlunghezza percorso, 1000001\n", plain_train, 1, 0,
       "l.txt:2:21: error: the route length is greater than 1000000 m [error 1]\n"
       "  lunghezza percorso, 1000001\n"
       "                      ^\n"
       "tracciato: no track to compile: the line description gave no cell 1\n"},
      {"progressive",
       "[generale]\nlunghezza percorso, 68000\nprogressiva chilometrica uno, 1025, 0, 0\n[fine]\n",
       plain_train, 2, 0,
       "l.txt:3:31: error: a kilometric progressive's start or offset is not a multiple of 50 "
       "[error 2]\n"
       "  progressiva chilometrica uno, 1025, 0, 0\n"
       "                                ^\n"},
      {"repetition start",
       "[generale]\nlunghezza percorso, 68000\nripetizione segnali 4 codici, 1310, 12150\n[fine]\n",
       plain_train, 3, 0,
       "l.txt:3:31: error: the start of the cab-signal repetition zone is not a multiple of 50 "
       "[error 3]\n"
       "  ripetizione segnali 4 codici, 1310, 12150\n"
       "                                ^\n"},
      {"repetition end",
       "[generale]\nlunghezza percorso, 68000\nripetizione segnali 4 codici, 1300, 12151\n[fine]\n",
       plain_train, 4, 0,
       "l.txt:3:37: error: the end of the cab-signal repetition zone is not a multiple of 50 "
       "[error 4]\n"
       "  ripetizione segnali 4 codici, 1300, 12151\n"
       "                                      ^\n"},
      {"repetition codes",
       "[generale]\nlunghezza percorso, 68000\nripetizione segnali, 1300, 12150\n[fine]\n",
       plain_train, 5, 0,
       "l.txt:3:1: error: the cab-signal repetition keyword holds neither 4 nor 9 [error 5]\n"
       "  ripetizione segnali, 1300, 12150\n"
       "  ^\n"},
      {"signboard taken",
       "[generale]\nlunghezza percorso, 68000\n[fine generale]\nindicatori_vmax, 1300, "
       "110,120,125,0, 110,120,125,0\ncartello_indicatore, 1300, (A)(B)\n[fine]\n",
       plain_train, 6, 1300,
       "l.txt:5:22: error: the signboard's cell is already taken (at 1300 m) [error 6]\n"
       "  cartello_indicatore, 1300, (A)(B)\n"
       "                       ^\n"
       "l.txt:4:18: note: cell 27 already holds a speed-indicator board, laid by this record\n"
       "  indicatori_vmax, 1300, 110,120,125,0, 110,120,125,0\n"
       "                   ^\n"},
      {"abbattimento taken", plain_line,
       "[generale]\nsegnale, 1600, 2, 5,6,0, 0, 1, 3,1,0, 0\nabbattimento, 1650, 100\n", 7, 1650,
       "t.txt:3:15: error: the abbattimento point's cell is already taken (at 1650 m) [error 7]\n"
       "  abbattimento, 1650, 100\n"
       "                ^\n"
       "t.txt:2:10: note: cell 33 already holds a signal, laid by this record\n"
       "  segnale, 1600, 2, 5,6,0, 0, 1, 3,1,0, 0\n"
       "           ^\n"},
      {"station off grid", plain_line,
       "[generale]\r\nstazione,\t4225, 12, 600, 0,0,0, 0,0,0, 0,0,0, 0, 0,0,0, X\r\n", 8, 4225,
       "t.txt:2:11: error: the station's position is not a multiple of 50 (at 4225 m) [error 8]\n"
       "  stazione,\t4225, 12, 600, 0,0,0, 0,0,0, 0,0,0, 0, 0,0,0, X\n"
       "           \t^\n"},
      {"station length", plain_line,
       "[generale]\nstazione, 4250, 12, 650, 0,0,0, 0,0,0, 0,0,0, 0, 0,0,0, X\n", 9, 4250,
       "t.txt:2:21: error: the station's length is not a multiple of 100 (at 4250 m) [error 9]\n"
       "  stazione, 4250, 12, 650, 0,0,0, 0,0,0, 0,0,0, 0, 0,0,0, X\n"
       "                      ^\n"},
      {"stations too close", plain_line,
       "[generale]\nstazione, 0, 7, 700, 0,0,0, 0,0,0, 0,0,0, 0, 0,0,0, A\nstazione, 1300, 12, "
       "600, 0,0,0, 0,0,0, 0,0,0, 0, 0,0,0, B\n",
       22, 1300,
       "t.txt:3:11: error: the station starts less than 350 m after the end of the station "
       "before it: its area starts at 1000 m (at 1300 m) [error 22]\n"
       "  stazione, 1300, 12, 600, 0,0,0, 0,0,0, 0,0,0, 0, 0,0,0, B\n"
       "            ^\n"
       "t.txt:2:11: note: the station before it ends its area at 700 m\n"
       "  stazione, 0, 7, 700, 0,0,0, 0,0,0, 0,0,0, 0, 0,0,0, A\n"
       "            ^\n"},
      {"stop cell", plain_line,
       "[generale]\nstazione, 0, 12, 100, 0,0,0, 0,0,0, 0,0,0, 0, 0,0,0, A\n", 24, 0,
       "t.txt:2:11: error: the station's stop cell would not lie beyond cell 1: its area ends "
       "at 50 m, which puts the stop in cell 0 [error 24]\n"
       "  stazione, 0, 12, 100, 0,0,0, 0,0,0, 0,0,0, 0, 0,0,0, A\n"
       "            ^\n"},
      {"advance point", plain_line,
       "[generale]\nabbattimento, 27750, 0\nabbattimento, 27700, 0\nabbattimento, 27650, "
       "0\nrallentamento, 27950, 30, 800, 0, 0, 0\n",
       12, 28000,
       "tracciato: error: no free cell for an advance point before a slowdown start, the "
       "slowdown start's cell 560 (at 28000 m) [error 12]\n"
       "t.txt:5:16: note: cell 560 holds a slowdown start point, laid by this record\n"
       "  rallentamento, 27950, 30, 800, 0, 0, 0\n"
       "                 ^\n"},
      {"signal before warning", plain_line,
       "[generale]\nsegnale, 26350, 1, 4,0,0, 0, 0, 0,0,0, 0\nsegnale, 26400, 1, 4,0,0, 0, 0, "
       "0,0,0, 0\nsegnale, 26450, 1, 4,0,0, 0, 0, 0,0,0, 0\nrallentamento, 27950, 30, 800, 0, 1, "
       "0\n",
       11, 26500,
       "tracciato: error: no free cell for the abbattimento point before a signal ahead of a "
       "slowdown warning, the signal's cell 530 (at 26500 m) [error 11]\n"
       "t.txt:4:10: note: cell 530 holds a signal, laid by this record\n"
       "  segnale, 26450, 1, 4,0,0, 0, 0, 0,0,0, 0\n"
       "           ^\n"},
      {"line beyond",
       "[generale]\nlunghezza percorso, 68000\n[fine generale]\npendenza, 74950, 3\n[fine]\n",
       plain_train, 15, 74950,
       "l.txt:4:11: error: the record lies beyond the end of the track: the track's last cell "
       "is 1500 (at 74950 m) [error 15]\n"
       "  pendenza, 74950, 3\n"
       "            ^\n"},
      {"train beyond", plain_line, "[generale]\nvelocita, 74950, 30\n", 15, 74950,
       "t.txt:2:11: error: the record lies beyond the end of the track: the track's last cell "
       "is 1500 (at 74950 m) [error 15]\n"
       "  velocita, 74950, 30\n"
       "            ^\n"},
      {"signal taken by slowdown", plain_line,
       "[generale]\nrallentamento, 28200, 30, 800, 0, 1, 0\nsegnale,\t26950, 2, 5,6,0, 0, 1, "
       "3,1,0, 0\n",
       16, 26950,
       "t.txt:3:10: error: the signal's cell is already taken (at 26950 m) [error 16]\n"
       "  segnale,\t26950, 2, 5,6,0, 0, 1, 3,1,0, 0\n"
       "          \t^\n"
       "t.txt:2:16: note: cell 540 already holds a pre-warning mark, laid by this record\n"
       "  rallentamento, 28200, 30, 800, 0, 1, 0\n"
       "                 ^\n"},
      {"warning taken", plain_line,
       "[generale]\nsegnale, 26750, 2, 5,6,0, 0, 1, 3,1,0, 0\nrallentamento, 27950, 30, 800, 0, 1, "
       "0\n",
       17, 27950,
       "t.txt:3:16: error: the slowdown's warning point cell is already taken: the warning "
       "point would fall in cell 536, at 26750 m, 1200 m before the slowdown's start (at 27950 "
       "m) [error 17]\n"
       "  rallentamento, 27950, 30, 800, 0, 1, 0\n"
       "                 ^\n"
       "t.txt:2:10: note: cell 536 already holds a signal, laid by this record\n"
       "  segnale, 26750, 2, 5,6,0, 0, 1, 3,1,0, 0\n"
       "           ^\n"},
      {"start taken", plain_line,
       "[generale]\nsegnale, 27950, 2, 5,6,0, 0, 1, 3,1,0, 0\nrallentamento, 27950, 30, 800, 0, 1, "
       "0\n",
       18, 27950,
       "t.txt:3:16: error: the slowdown's start cell is already taken: the start point would "
       "fall in cell 560, at the slowdown's start (at 27950 m) [error 18]\n"
       "  rallentamento, 27950, 30, 800, 0, 1, 0\n"
       "                 ^\n"
       "t.txt:2:10: note: cell 560 already holds a signal, laid by this record\n"
       "  segnale, 27950, 2, 5,6,0, 0, 1, 3,1,0, 0\n"
       "           ^\n"},
      // The clash is at the end, which the length puts there: the error
      // record keeps the start.
      {"end taken", plain_line,
       "[generale]\nsegnale, 28750, 2, 5,6,0, 0, 1, 3,1,0, 0\nrallentamento, 27950, 30, 800, 0, 1, "
       "0\n",
       19, 27950,
       "t.txt:3:27: error: the slowdown's end cell is taken or lies beyond the track: the end "
       "point would fall in cell 576, at 28750 m, 800 m after the slowdown's start (at 27950 m) "
       "[error 19]\n"
       "  rallentamento, 27950, 30, 800, 0, 1, 0\n"
       "                            ^\n"
       "t.txt:2:10: note: cell 576 already holds a signal, laid by this record\n"
       "  segnale, 28750, 2, 5,6,0, 0, 1, 3,1,0, 0\n"
       "           ^\n"},
      {"end taken, going back", plain_line,
       "[generale]\nsegnale, 27150, 2, 5,6,0, 0, 1, 3,1,0, 0\nrallentamento, 27950, 30, -800, 0, "
       "0, "
       "0\n",
       19, 27950,
       "t.txt:3:27: error: the slowdown's end cell is taken or lies beyond the track: the end "
       "point would fall in cell 544, at 27150 m, 800 m before the slowdown's start (at 27950 m) "
       "[error 19]\n"
       "  rallentamento, 27950, 30, -800, 0, 0, 0\n"
       "                            ^\n"
       "t.txt:2:10: note: cell 544 already holds a signal, laid by this record\n"
       "  segnale, 27150, 2, 5,6,0, 0, 1, 3,1,0, 0\n"
       "           ^\n"},
      {"end beyond", plain_line, "[generale]\nrallentamento, 74000, 30, 2000, 0, 1, 0\n", 19, 74000,
       "t.txt:2:27: error: the slowdown's end cell is taken or lies beyond the track: the end "
       "point would fall in cell 1521 (the track ends at cell 1500), at 76000 m, 2000 m after the "
       "slowdown's start (at 74000 m) [error 19]\n"
       "  rallentamento, 74000, 30, 2000, 0, 1, 0\n"
       "                            ^\n"},
      {"pre-warning taken", plain_line,
       "[generale]\nsegnale, 26650, 2, 5,6,0, 0, 1, 3,1,0, 0\nrallentamento, 27950, 30, 800, 0, 1, "
       "0\n",
       20, 27950,
       "t.txt:3:16: error: one of the four pre-warning cells before the slowdown's warning "
       "point is taken: pre-warning mark 2 would fall in cell 534, before the warning point at "
       "26750 m, 1200 m before the slowdown's start (at 27950 m) [error 20]\n"
       "  rallentamento, 27950, 30, 800, 0, 1, 0\n"
       "                 ^\n"
       "t.txt:2:10: note: cell 534 already holds a signal, laid by this record\n"
       "  segnale, 26650, 2, 5,6,0, 0, 1, 3,1,0, 0\n"
       "           ^\n"},
      {"speed board taken",
       "[generale]\nlunghezza percorso, 68000\n[fine generale]\ncartello_indicatore, 1300, "
       "(A)(B)\nindicatori_vmax, 1300, 110,120,125,0, 110,120,125,0\n[fine]\n",
       plain_train, 21, 1300,
       "l.txt:5:18: error: the speed-indicator board's cell is already taken (at 1300 m) [error "
       "21]\n"
       "  indicatori_vmax, 1300, 110,120,125,0, 110,120,125,0\n"
       "                   ^\n"
       "l.txt:4:22: note: cell 27 already holds a signboard, laid by this record\n"
       "  cartello_indicatore, 1300, (A)(B)\n"
       "                       ^\n"},
      {"letter O",
       "[generale]\nlunghezza percorso, 68000\n[fine generale]\npendenza,  12OOO,  -6\n[fine]\n",
       plain_train, 25, 0,
       "l.txt:4:12: error: expected a whole number, found \"12OOO\" [error 25]\n"
       "  pendenza,  12OOO,  -6\n"
       "             ^\n"},
      {"decimal", plain_line, "[generale]\nvelocita, 0, 2.5\n", 25, 0,
       "t.txt:2:14: error: decimal numbers are not allowed here, found \"2.5\" [error 25]\n"
       "  velocita, 0, 2.5\n"
       "               ^\n"},
      {"too large", plain_line,
       "[generale]\nstazione, 4250, 300, 600, 0,0,0, 0,0,0, 0,0,0, 0, 0,0,0, X\n", 25, 0,
       "t.txt:2:17: error: 300 does not fit in 0..255 [error 25]\n"
       "  stazione, 4250, 300, 600, 0,0,0, 0,0,0, 0,0,0, 0, 0,0,0, X\n"
       "                  ^\n"},
      {"empty train", plain_line, "", 25, 0,
       "t.txt: error: the train description is empty [error 25]\n"},
      {"missing train", plain_line, nullptr, 25, 0,
       "t.txt: error: cannot open the train description: No such file or directory [error 25]\n"},
      {"before length", "[generale]\n[fine generale]\npendenza, 100, 3\n[fine]\n", plain_train, 25,
       0,
       "l.txt:3:1: error: a record before the route length [error 25]\n"
       "  pendenza, 100, 3\n"
       "  ^\n"
       "tracciato: no track to compile: the line description gave no cell 1\n"},
      {"no length", "[generale]\n[fine]\n", plain_train, 25, 0,
       "l.txt: error: the line description gives no route length [error 25]\n"
       "tracciato: no track to compile: the line description gave no cell 1\n"},
      // The same error, with the two texts given the other way round.
      {"swapped texts",
       "[generale]\nvelocita, 0, 100\nsegnale, 6000, 1, 4,0,0, 0, 0, 0,0,0, 0\n[fine]\n",
       "[generale]\nlunghezza percorso, 68000\n[curve]\npendenza, 0, 2\n[fine]\n", 25, 0,
       "l.txt: error: the line description gives no route length [error 25]\n"
       "tracciato: note: the line description given reads as a train description, and the train "
       "description as a line description: --line and --train given the other way round?\n"
       "tracciato: no track to compile: the line description gave no cell 1\n"},
      {"a train text as both", "[generale]\nvelocita, 0, 100\n[fine]\n", plain_train, 25, 0,
       "l.txt: error: the line description gives no route length [error 25]\n"
       "tracciato: no track to compile: the line description gave no cell 1\n"},
      {"no plan row 0", "[generale]\nlunghezza percorso, -7001\n[fine]\n", plain_train, 25, 0,
       "l.txt:2:21: error: a route length below -7000 m leaves the line file no metre [error 25]\n"
       "  lunghezza percorso, -7001\n"
       "                      ^\n"
       "tracciato: no track to compile: the line description gave no cell 1\n"},
      {"no cell 0", "[generale]\nlunghezza percorso, -7026\n[fine]\n", plain_train, 25, 0,
       "l.txt:2:21: error: a route length below -7025 m leaves the track no cell [error 25]\n"
       "  lunghezza percorso, -7026\n"
       "                      ^\n"
       "tracciato: no track to compile: the line description gave no cell 1\n"},
      {"missing comma",
       "[generale]\nlunghezza percorso, 68000\n[fine generale]\npendenza 12000, -6\ncurvad3, "
       "14000, 300\n[fine]\n",
       plain_train, 25, 0,
       "l.txt:5:1: error: expected a whole number, found \"curvad3\" [error 25]\n"
       "  curvad3, 14000, 300\n"
       "  ^\n"
       "l.txt:4:1: note: the record on line 4 took this field as its value: a value or a comma may "
       "be missing there\n"
       "  pendenza 12000, -6\n"
       "  ^\n"},
      {"missing value at end", plain_line, "[generale]\nvelocita, 0, 100\norologio, 12, 30\n", 25,
       0,
       "t.txt:3:15: error: the text ends where a value was expected [error 25]\n"
       "  orologio, 12, 30\n"
       "                ^\n"
       "t.txt:3:1: note: the text ends inside this record: a value may be missing\n"
       "  orologio, 12, 30\n"
       "  ^\n"},
      {"line missing", nullptr, plain_train, 101, 0,
       "l.txt: error: the line description does not exist [error 101]\n"
       "tracciato: no track to compile: the line description gave no cell 1\n"},
      {"no generale", "lunghezza percorso, 68000\n", plain_train, 102, 0,
       "l.txt: error: the line description has no [generale] section [error 102]\n"
       "tracciato: no track to compile: the line description gave no cell 1\n"},
      {"route length leaves the plan one row", "[generale]\nlunghezza percorso, -7000\n[fine]\n",
       plain_train, 25, 0,
       "l.txt:2:21: error: a route length of -7000 m leaves the "
       "track plan no row for metre 1 [error 25]\n"
       "  lunghezza percorso, -7000\n"
       "                      ^\n"
       "tracciato: no track to compile: the line description gave no cell 1\n"},
      {"curve digit",
       "[generale]\nlunghezza percorso, 68000\n[fine generale]\ncurvad, 1000, 300\n[fine]\n",
       plain_train, 103, 0,
       "l.txt:4:1: error: a curve has no class digit 1 to 6, or the track plan runs past its "
       "end: the keyword \"curvad\" holds no class digit 1 to 6 [error 103]\n"
       "  curvad, 1000, 300\n"
       "  ^\n"},
      {"curve past end",
       "[generale]\nlunghezza percorso, 0\n[fine generale]\ncurvad1, 1000, 9000\n[fine]\n",
       plain_train, 25, 0,
       "l.txt:4:10: error: the curve would run past metre 7000 of the track plan [error 25]\n"
       "  curvad1, 1000, 9000\n"
       "           ^\n"},
      {"earlier fault stops the train",
       "[generale]\nlunghezza percorso, 68000\n[fine generale]\ncartello_indicatore, 74950, "
       "(A)(B)\n[fine]\n",
       "[generale]\nvelocita, 0, 100\nsegnale, 1600, 2, 5,6,0, 0, 1, 3,1,0, 0\n", 15, 1600,
       "l.txt:4:22: error: the record lies beyond the end of the track: the track's last cell "
       "is 1500 (at 74950 m) [error 15]\n"
       "  cartello_indicatore, 74950, (A)(B)\n"
       "                       ^\n"
       "t.txt:3:10: note: reading of the train description stopped at this record because of the "
       "fault above; the error record takes its position, 1600 m\n"
       "  segnale, 1600, 2, 5,6,0, 0, 1, 3,1,0, 0\n"
       "           ^\n"},
      {"1250",
       "[generale]\nlunghezza percorso, 0\n[cartelli]\nindicatori_vmax, 0, 1,1,1,0, 1,1,1,0\n",
       plain_train, 0, 0,
       " Errore n. 1250\n"
       "tracciato: error: the place of the track mark is already taken: cell 1's first value "
       "or the scenario header's mark is not zero [error 1250]\n"
       "l.txt:4:18: note: cell 1 holds a speed-indicator board, laid by this record\n"
       "  indicatori_vmax, 0, 1,1,1,0, 1,1,1,0\n"
       "                   ^\n"},
      {"1251", plain_line, "[generale]\nsegnale, 0, 1, 0,1,0, 0, 0, 0,0,0, 0\n", 0, 0,
       " Errore n. 1251\n"
       "tracciato: error: the place of the competition code is already taken: cell 1's second "
       "value or the scenario header's time is not zero [error 1251]\n"
       "t.txt:2:10: note: cell 1 holds a signal, laid by this record\n"
       "  segnale, 0, 1, 0,1,0, 0, 0, 0,0,0, 0\n"
       "           ^\n"},
  };
  // Every row compiles in its own folder with its own model, so rows are independent and their
  // order carries no meaning.
  for (const Case& c : cases) expect(c);
}

// Cases whose descriptions are made, not written out.
TEST(Diagnostics, FaultsOfCountsAndOfFilesThatCannotBeRead) {
  // 81 signboard records, one every 1000 m from 1000 to 81000 m. They sit inside a 90000 m route,
  // so none lies beyond the track.
  std::string signboards;
  for (int k = 1; k <= 81; ++k) {
    signboards += "cartello_indicatore, " + std::to_string(1000 * k) + ", (A)(B)\n";
  }
  const std::string eighty_one =
      "[generale]\nlunghezza percorso, 90000\n[fine generale]\n" + signboards + "[fine]\n";
  // The limit is 80, so the 81st record is the one reported. Column 22 is the first character
  // after "cartello_indicatore, ", which is 21 characters long.
  expect({"81 signboards", eighty_one.c_str(), plain_train, 25, 0,
          "l.txt:84:22: error: more than 80 signboards [error 25]\n"
          "  cartello_indicatore, 81000, (A)(B)\n"
          "                       ^\n"});

  // The list is cut just before the 78000 m record, leaving 77 signboards, from 1000 to 77000 m.
  const std::string seventy_seven =
      "[generale]\nlunghezza percorso, 90000\n[fine generale]\n" +
      signboards.substr(0, signboards.find("cartello_indicatore, 78000")) + "[fine]\n";
  expect({"too many stations", seventy_seven.c_str(),
          "[generale]\n"
          "stazione, 0, 7, 700, 0,0,0, 0,0,0, 0,0,0, 0, 0,0,0, A\n"
          "stazione, 4250, 12, 600, 0,0,0, 0,0,0, 0,0,0, 0, 0,0,0, B\n",
          10, 0,
          "t.txt:3:11: error: too many stations: the next one would take a signboard text's "
          "slot: the stations' slots have reached 3, and the line's 77 signboard texts take "
          "slots 4 to 80 [error 10]\n"
          "  stazione, 4250, 12, 600, 0,0,0, 0,0,0, 0,0,0, 0, 0,0,0, B\n"
          "            ^\n"});

  // Here t.txt exists but is a directory, so opening it succeeds but reading fails. This gives the
  // "cannot read" message rather than the "cannot open" of a missing file.
  TempFolder folder;
  write_bytes(folder / "l.txt", plain_line);
  std::filesystem::create_directory(folder / "t.txt");
  ScenarioModel model;
  // memorizza_dati is called directly, with no compile and no output transaction; the fault it
  // records is then read back through diagnose.
  memorizza_dati(model, {folder / "l.txt", folder / "t.txt"});
  EXPECT_EQ(without(format_diagnostic(*diagnose(model)), testing::inside(folder.path())),
            "t.txt: error: cannot read the train description: Is a directory [error 25]\n");
}

// Both fields are too long to quote whole. The message quotes each by its first 40 characters,
// then "..." and its length. The echoed source line keeps its first 100 characters, then "...".
TEST(Diagnostics, AHugeFieldIsNamedByItsStartAndShownInAWindowOfItsLine) {
  // A number field of 100,001 characters and a curve keyword of 1,006: the
  // message names each by its first 40, the line is cut 100 columns on.
  const std::string number = "1" + std::string(100000, 'x');
  // The number is "1" followed by 100000 x, 100001 characters in all; it is not a whole number, so
  // it fails with error 25 and no route length is set.
  const std::string huge_number = "[generale]\nlunghezza percorso, " + number + "\n[fine]\n";
  // "curvad" followed by x holds no class digit 1 to 6, so this reaches error 103, like the "curve
  // digit" case.
  const std::string keyword = "curvad" + std::string(1000, 'x');
  const std::string long_keyword =
      "[generale]\nlunghezza percorso, 68000\n[curve]\n" + keyword + ", 1000, 300\n[fine]\n";
  // "1" and 39 x make the 40 quoted characters. In the echoed line, the 20 characters of
  // "lunghezza percorso, " plus "1" and 79 x make 100. The caret sits after 2 + 20 spaces, at
  // column 21, the field's first character.
  expect({"huge number", huge_number.c_str(), plain_train, 25, 0,
          ("l.txt:2:21: error: expected a whole number, found \"1" + std::string(39, 'x') +
           "...\" (100001 characters) [error 25]\n"
           "  lunghezza percorso, 1" +
           std::string(79, 'x') + "...\n" + std::string(2 + 20, ' ') +
           "^\n"
           "tracciato: no track to compile: the line description gave no cell 1\n")
              .c_str()});
  // "curvad" and 34 x make the 40 quoted characters. Since the keyword opens its line, the echo is
  // the keyword's first 100 characters, with the caret at column 1.
  expect({"long keyword", long_keyword.c_str(), plain_train, 103, 0,
          ("l.txt:4:1: error: a curve has no class digit 1 to 6, or the track plan runs past "
           "its end: the keyword \"curvad" +
           std::string(34, 'x') +
           "...\" (1006 characters) holds no class digit 1 to 6 [error 103]\n  " +
           keyword.substr(0, 100) + "...\n  ^\n")
              .c_str()});
}

}  // namespace
}  // namespace tracciato
