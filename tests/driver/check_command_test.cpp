// tracciato check, run as a route author would.
#include <gtest/gtest.h>

#include <string>

#include "support/background_run.h"
#include "support/run_tracciato.h"
#include "support/temp_folder.h"

namespace tracciato {
namespace {

using testing::Outcome;
using testing::TempFolder;
using testing::tracciato;
using testing::write_bytes;

// A line of 52 gradients off the grid, each warned of (and each in the place
// of the one before, which is not the point here).
class CheckCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string line = "[generale]\nlunghezza percorso, 68000\n[curve]\n";
    for (int i = 0; i < 52; ++i) line += "pendenza, 1010, 3\n";
    write_bytes(folder / "l.txt", line + "[fine]\n");
    write_bytes(folder / "t.txt", "[generale]\nvelocita, 0, 100\n[fine]\n");
  }
  // The two -Wno options silence the missing-section and same-position warnings, so only the 52
  // off-grid warnings remain.
  Outcome check(const std::string& options) {
    return tracciato(
        folder,
        "check --line l.txt --train t.txt -Wno-missing-section -Wno-same-position " + options);
  }
  // The warning of line `n` of l.txt, as check prints it.
  static std::string warning_of_line(int n) {
    // Column 11 is where 1010 begins after the ten characters of "pendenza, "; the quoted line is
    // indented by two blanks, so the caret stands after 12 blanks.
    return "l.txt:" + std::to_string(n) +
           ":11: warning: 1010 m is not a multiple of 50: the record is laid from cell 20, which "
           "holds metres 950 to 1000 [-Woff-grid]\n"
           "  pendenza, 1010, 3\n"
           "            ^\n"
           "tracciato: note: see docs/formats.md, 1. Positions and cells\n";
  }
  TempFolder folder;
};

TEST_F(CheckCommand, FiftyWarningsOfANameAreShownUnlessMaxWarningsSaysOtherwise) {
  // Each pair is the options and the number of warnings shown: 50 by default, all with 0, and with
  // 52 the limit equals the count, so no summary line follows.
  const std::pair<const char*, int> cases[] = {
      {"", 50}, {"--max-warnings 0", 52}, {"--max-warnings 51", 51}, {"--max-warnings 52", 52}};
  for (const auto& [options, shown] : cases) {
    std::string expected;
    for (int n = 4; n < 4 + shown; ++n) expected += warning_of_line(n);
    // The "more" line appears only when some warnings are left out; for example, 51 shown leaves
    // "1 more".
    if (shown < 52) {
      expected += std::to_string(52 - shown) +
                  " more -Woff-grid warnings not shown (--max-warnings 0 shows all)\n";
    }
    const Outcome run = check(options);
    EXPECT_EQ(run.status, 0) << options;
    EXPECT_EQ(run.errors, "") << options;
    // The totals still count all 52 warnings, however many are shown, and the status stays 0.
    EXPECT_EQ(run.output, expected + "0 errors, 52 warnings\n") << options;
  }
  // Under --Werror the warnings not shown count as much as those shown.
  EXPECT_EQ(check("--max-warnings 1 --Werror").status, 1);
}

// In JSON the left-out warnings become one note object carrying not_shown and null location
// fields, after the one warning shown.
TEST_F(CheckCommand, JsonTellsTheWarningsLeftOutInAnObjectOfTheirOwn) {
  const Outcome run = check("--max-warnings 1 --format json");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(
      run.output,
      "[\n"
      "  {\"severity\": \"warning\", \"name\": \"off-grid\", \"file\": \"l.txt\", \"line\": 4, "
      "\"column\": 11, \"position_m\": 1010, \"message\": \"1010 m is not a multiple of 50: "
      "the record is laid from cell 20, which holds metres 950 to 1000\", \"notes\": "
      "[{\"message\": \"see docs/formats.md, 1. Positions and cells\", \"location\": "
      "null}]},\n"
      "  {\"severity\": \"note\", \"name\": \"off-grid\", \"file\": null, \"line\": null, "
      "\"column\": null, \"position_m\": null, \"message\": \"51 more -Woff-grid warnings "
      "not shown (--max-warnings 0 shows all)\", \"notes\": [], \"not_shown\": 51}\n"
      "]\n");
}

// A watch checks at once, again on each save, tells an unreadable
// description without ending, and ends on Ctrl-C.
TEST(CheckWatch, ChecksAgainOnEachChangeUntilInterrupted) {
#ifdef _WIN32
  // The test needs POSIX signals and wait-status macros, so it is skipped on Windows.
  GTEST_SKIP() << "interrupts a background run by a POSIX signal";
#else
  TempFolder folder;
  write_bytes(folder / "l.txt", "[generale]\nlunghezza percorso, 3000\n[fine]\n");
  write_bytes(folder / "t.txt", "[generale]\nvelocita, 0, 100\n[fine]\n");
  testing::BackgroundRun run(
      folder, {"check", "--line", "l.txt", "--train", "t.txt", "-Wno-missing-section", "--watch"});
  ASSERT_TRUE(run.started());
  const std::string watching = "tracciato: watching l.txt and t.txt; Ctrl-C stops\n";
  // The watch announcement goes to standard error before each check; each step waits for one more
  // announcement, the count rising to 2 and 3, before it changes anything.
  ASSERT_TRUE(run.wait_for_errors(watching)) << run.errors();
  // A second speed record at 0 m; unlike CheckCommand this run does not silence -Wsame-position,
  // so the check after the save warns.
  write_bytes(folder / "t.txt", "[generale]\nvelocita, 0, 100\nvelocita, 0, 90\n[fine]\n");
  ASSERT_TRUE(run.wait_for_errors(watching, 2)) << run.errors();
  // With l.txt gone, the check reports the missing file on standard error and the watch goes on.
  std::filesystem::remove(folder / "l.txt");
  ASSERT_TRUE(run.wait_for_errors(watching, 3)) << run.errors();
  const int status = run.interrupt();
  // The run must end by SIGINT itself rather than by an exit status.
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) << status;
  // The first check is clean, the second gives the same-position warning with its note, and the
  // missing file adds nothing to standard output.
  EXPECT_EQ(run.output(),
            "0 errors, 0 warnings\n"
            "t.txt:3:11: warning: a second speed limit record at 0 m: it takes the place of the "
            "one before, which is lost [-Wsame-position]\n"
            "  velocita, 0, 90\n"
            "            ^\n"
            "t.txt:2:11: note: the record it replaces\n"
            "  velocita, 0, 100\n"
            "            ^\n"
            "tracciato: note: see docs/formats.md, 8. Warnings of check\n"
            "0 errors, 1 warning\n");
  EXPECT_EQ(run.errors(), watching + watching + "tracciato: l.txt: no such file\n" + watching);
#endif
}

// A route whose descriptions name it L, train 7, and whose second station
// may be named too long for the card's cell.
class CheckPapers : public ::testing::Test {
 protected:
  // The route has a 6000 m line and a train file with a signal and two stations at 1000 and 5000
  // m; extra_record, if given, goes just before [fine].
  void write_route(const std::string& second_station, const std::string& extra_record = "") {
    write_bytes(folder / "L_linea.txt", "[generale]\nlunghezza percorso, 6000\n[fine]\n");
    write_bytes(folder / "L_7-.txt",
                "[generale]\nvelocita, 0, 100\nsegnale, 600, 1, 4,0,0, 0, 0, 0,0,0, 0\n"
                "stazione, 1000, 5, 200, 0,0,0, 0,0,0, 0,0,0, 0, 8,30,0, SAN MICHELE\n"
                "stazione, 5000, 5, 200, 0,0,0, 0,0,0, 0,0,0, 0, 8,40,0, " +
                    second_station + "\n" + extra_record + "[fine]\n");
  }
  Outcome check(const std::string& options = "") {
    // options is appended as it stands, so callers begin it with a blank.
    return tracciato(folder, "check --line L_linea.txt --train L_7-.txt" + options);
  }
  TempFolder folder;
};

// check reads L_7_carte.txt without being named on the command line: its name follows the train
// file's L_7.
const std::string unknown_key_text =
    "L_7_carte.txt:2:1: error: unknown key \"velocita\" [error 2001]\n"
    "  velocita, 160\n"
    "  ^\n"
    "tracciato: note: see docs/formats.md, 9.2 The papers text (`_carte.txt`)\n"
    "1 error, 0 warnings\n";

TEST_F(CheckPapers, TheTextBesideTheTrainsIsReadAndItsFaultIsAnError) {
  write_route("VALLE");
  // Without the papers text the output is the same as ever.
  EXPECT_EQ(check().output, "0 errors, 0 warnings\n");
  write_bytes(folder / "L_7_carte.txt", "rango, V160 B\nclassificazione, R\n");
  const Outcome good = check();
  EXPECT_EQ(good.status, 0);
  EXPECT_EQ(good.output, "0 errors, 0 warnings\n");
  // velocita is no key of the papers text, so it is error 2001 and the status is 1.
  write_bytes(folder / "L_7_carte.txt", "rango, V160 B\nvelocita, 160\n");
  const Outcome bad = check();
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(bad.output, unknown_key_text);
  const Outcome as_json = check(" --format json");
  EXPECT_EQ(as_json.status, 1);
  EXPECT_EQ(
      as_json.output,
      "[\n"
      "  {\"severity\": \"error\", \"code\": 2001, \"file\": \"L_7_carte.txt\", \"line\": "
      "2, \"column\": 1, \"position_m\": null, \"message\": \"unknown key \\\"velocita\\\"\", "
      "\"notes\": [{\"message\": \"see docs/formats.md, 9.2 The papers text (`_carte.txt`)\", "
      "\"location\": null}]}\n"
      "]\n");
}

// Only a route that compiles without error has its papers drawn; without
// the text, check draws none and says what it always said.
TEST_F(CheckPapers, PapersAreDrawnOnlyWithTheTextAndAFaultlessRoute) {
  // The second station's name has 28 characters, one more than the card's cell of 27; the route
  // itself compiles without fault.
  write_route("STAZIONE DI MONTE ALTO SUPER");
  EXPECT_EQ(check().output, "0 errors, 0 warnings\n");
  write_bytes(folder / "altre.txt", "rango, V160 B\n");
  // A papers text named by --carte makes the papers drawn, and the long name becomes error 2002.
  const Outcome too_long = check(" --carte altre.txt");
  EXPECT_EQ(too_long.status, 1);
  EXPECT_EQ(too_long.output,
            "tracciato: error: station 2: \"STAZIONE DI MONTE ALTO SUPER\" is longer than its "
            "cell of 27 characters [error 2002]\n"
            "tracciato: note: see docs/formats.md, 9.3 Faults of the papers\n"
            "1 error, 0 warnings\n");
  // With the extra station the route itself faults (status 1), and the papers text's unknown key
  // goes unreported, as no 2001 appears.
  write_route("VALLE", "stazione, 1025, 5, 200, 0,0,0, 0,0,0, 0,0,0, 0, 8,50,0, MONTE\n");
  write_bytes(folder / "L_7_carte.txt", "velocita, 160\n");
  const Outcome faulty = check();
  EXPECT_EQ(faulty.status, 1);
  EXPECT_EQ(faulty.output.find("2001"), std::string::npos) << faulty.output;
  const Outcome missing = check(" --carte missing.txt");
  // A missing --carte file is an input failure: status 3 and a single line on standard error.
  EXPECT_EQ(missing.status, 3);
  EXPECT_EQ(missing.errors, "tracciato: missing.txt: no such file\n");
}

}  // namespace
}  // namespace tracciato
