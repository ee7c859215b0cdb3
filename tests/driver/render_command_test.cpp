// render, run as an author would: which files it reads and writes, and
// what it refuses.
#include <gtest/gtest.h>

#include <string>

#include "support/background_run.h"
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

// Compiles a 3000 m route with a curve and a signboard at 900 m, and a train with signals at 1600
// and 2400 m, as scenario S, train 1; a failed ASSERT_EQ returns only from this helper.
void compile_into(const TempFolder& folder) {
  write_bytes(folder / "l.txt",
              "[generale]\nlunghezza percorso, 3000\n[curve]\ncurvas6, 100, 300\n"
              "cartello_indicatore, 900, (PONTE)\n[fine]\n");
  write_bytes(folder / "t.txt",
              "[generale]\nvelocita, 0, 80\nsegnale, 1600, 1, 4,0,0, 0, 0, 0,0,0, 0\n"
              "segnale, 2400, 1, 4,0,0, 0, 0, 0,0,0, 0\n[fine]\n");
  ASSERT_EQ(
      tracciato(folder, "compile --line l.txt --train t.txt --scenario S --train-number 1").status,
      0);
}

// Counts occurrences of what in page; the search restarts one character after each match, so
// overlapping matches count, and an empty what counts page.size() + 1.
std::size_t count(const std::string& page, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = page.find(what); at != std::string::npos; at = page.find(what, at + 1)) {
    ++n;
  }
  return n;
}

TEST(RenderCommand, WritesThePageBesideTheFilesOrWhereAsked) {
  TempFolder folder;
  compile_into(folder);
  // With no -o the page is written beside the compiled files as S_1.html, and nothing is printed.
  const Outcome run = tracciato(folder, "render --scenario S --train-number 1");
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.errors + run.output, "");
  const std::string page = read_bytes(folder / "S_1.html");
  EXPECT_TRUE(page.starts_with("<!DOCTYPE html>\n")) << page.substr(0, 40);
  EXPECT_EQ(count(page, "data-kind=\"signal\" data-cell="), 2U);

  // The compiled files move to in, so the next run must find them through --in and write only
  // where -o says.
  std::filesystem::create_directory(folder / "pages");
  std::filesystem::create_directory(folder / "in");
  for (const char* name : {"S_1.sim", "S_1.dat", "S_linea.dat"}) {
    std::filesystem::rename(folder / name, folder / "in" / name);
  }
  // The stretch from 1000 to 2000 m keeps the signal at 1600 m, in cell 33, and drops the one at
  // 2400 m and the signboard at 900 m.
  const Outcome elsewhere = tracciato(
      folder, "render --in in --scenario S --train-number 1 -o pages/p.html --from 1000 --to 2000");
  EXPECT_EQ(elsewhere.status, 0) << elsewhere.errors;
  const std::string part = read_bytes(folder / "pages" / "p.html");
  EXPECT_EQ(count(part, "data-kind=\"signal\" data-cell=\"33\""), 1U);
  EXPECT_EQ(count(part, "data-kind=\"signal\" data-cell="), 1U);
  EXPECT_EQ(count(part, "data-kind=\"signboard\" data-cell="), 0U);
  // No page appears beside the inputs when -o is given.
  EXPECT_FALSE(std::filesystem::exists(folder / "in" / "S_1.html"));
}

TEST(RenderCommand, RefusesWhatItCannotReadOrWrite) {
  TempFolder folder;
  compile_into(folder);
  const std::string dat = read_bytes(folder / "S_1.dat");
  // T is a second scenario: a copy of S's scenario file with a 16-byte track, one byte past a
  // whole 15-byte cell, so drawing it fails at byte 15; its presence also makes --scenario
  // required.
  write_bytes(folder / "T_1.sim", read_bytes(folder / "S_1.sim"));
  write_bytes(folder / "T_1.dat", dat.substr(0, 16));
  // Each refusal exits 3 with only its message; equal --from and --to are refused like reversed
  // ones, and -o may not name a folder, a missing folder, or one of the compiled inputs, however
  // the path is written.
  const std::pair<std::string, std::string> refused[] = {
      {"render --scenario X --train-number 1",
       "tracciato: " + here("X_1.sim") + ": cannot open: No such file or directory\n"},
      {"render --scenario T --train-number 1",
       "tracciato: " + here("T_1.dat") +
           ": byte 15: a track file is whole 15-byte cells, but this one has 16 "
           "bytes\n"},
      {"render --train-number 1",
       "tracciato: render: --scenario is required, as the folder . holds several compiled "
       "scenarios: S_1.sim, T_1.sim\n"},
      {"render --scenario X",
       "tracciato: render: --train-number is required, as the folder . holds no compiled "
       "scenario X_<NUMBER>.sim\n"},
      {"render --scenario S --train-number 1 --from 2000 --to 1000",
       "tracciato: --from 2000 must lie before --to 1000\n"},
      {"render --scenario S --train-number 1 --from 500 --to 500",
       "tracciato: --from 500 must lie before --to 500\n"},
      {"render --scenario S --train-number 1 --from 1km",
       "tracciato: --from takes whole route metres or a kilometre reading km+mmm, found "
       "\"1km\"\n"},
      {"render --scenario S --train-number 1 --to 1.5",
       "tracciato: --to takes whole route metres or a kilometre reading km+mmm, found "
       "\"1.5\"\n"},
      {"render --scenario S --train-number 1 --to 20000",
       "tracciato: --to 20000 lies beyond the end of the track, 10000 m\n"},
      {"render --scenario S --train-number 1 -o missing/p.html",
       "tracciato: missing/p.html: its folder missing does not exist\n"},
      {"render --scenario S --train-number 1 -o .", "tracciato: .: is a folder, not a file\n"},
      {"--out x render --scenario S --train-number 1",
       "tracciato: --out does not apply to render\n"},
      {"render --scenario S --train-number 1 -o S_1.sim",
       "tracciato: S_1.sim: is one of the compiled files the page is drawn from\n"},
      {"render --scenario S --train-number 1 -o ./S_linea.dat",
       "tracciato: ./S_linea.dat: is one of the compiled files the page is drawn from\n"},
  };
  for (const auto& [arguments, message] : refused) {
    const Outcome run = tracciato(folder, arguments);
    EXPECT_EQ(run.status, 3) << arguments;
    EXPECT_EQ(run.errors, message) << arguments;
    EXPECT_EQ(run.output, "") << arguments;
  }
  // After all the refusals no page exists and the track file is unchanged, so the refused -o
  // S_1.sim and -o ./S_linea.dat wrote nothing.
  EXPECT_FALSE(std::filesystem::exists(folder / "S_1.html"));
  EXPECT_EQ(read_bytes(folder / "S_1.dat"), dat);  // an input is never overwritten
  EXPECT_FALSE(std::filesystem::exists(folder / "T_1.html"));
  EXPECT_FALSE(std::filesystem::exists(folder / "X_1.html"));
}

// The built-in descriptions, as `export` writes them: the route reads
// 0+000 again from route metre 12800, and its track ends at 75000 m.
const std::string builtin_pair =
    "--line Lindra_Kestova_linea.txt --train Lindra_Kestova_31407-.txt";

// A pair of descriptions is drawn from what `compile` would write of it,
// under the names of its files; a kilometre reading stands for the first
// route metre that reads it.
TEST(RenderCommand, DescriptionsAndReadingsDrawWhatFilesAndRouteMetresDraw) {
  TempFolder folder;
  ASSERT_EQ(tracciato(folder, "export").status, 0);
  ASSERT_EQ(tracciato(folder, "compile " + builtin_pair).status, 0);
  // The page is named after the scenario file, Lindra_Kestova_31407, whether drawn from files or
  // from descriptions.
  const std::string page = "Lindra_Kestova_31407.html";
  const Outcome from_files = tracciato(folder, "render");
  ASSERT_EQ(from_files.status, 0) << from_files.errors;
  const std::string drawn = read_bytes(folder / page);
  // Removed so that the next run must write the page again rather than leave the old one in place.
  std::filesystem::remove(folder / page);
  const Outcome from_texts = tracciato(folder, "render " + builtin_pair);
  EXPECT_EQ(from_texts.status, 0) << from_texts.errors;
  EXPECT_EQ(from_texts.errors + from_texts.output, "");
  // EXPECT_TRUE on == avoids printing two whole pages when they differ.
  EXPECT_TRUE(read_bytes(folder / page) == drawn);

  // Each reading pair must draw what its metre pair draws: 0+500 and 12+000 come before the route
  // reads 0+000 again at 12800, so they are metres 500 and 12000; 13+000 and 20+000 are first read
  // after it, at 12800 + 13000 = 25800 and 12800 + 20000 = 32800.
  const std::pair<const char*, const char*> stretches[] = {
      {"--from 0+500 --to 12+000", "--from 500 --to 12000"},
      {"--from 13+000 --to 20+000", "--from 25800 --to 32800"},
  };
  for (const auto& [readings, metres] : stretches) {
    // m.html, drawn from the compiled files by metres, is the reference for r.html, drawn from the
    // descriptions by readings; both are overwritten on each pass.
    ASSERT_EQ(tracciato(folder, std::string("render -o m.html ") + metres).status, 0) << metres;
    const Outcome run = tracciato(folder, "render -o r.html " + builtin_pair + " " + readings);
    EXPECT_EQ(run.status, 0) << readings << run.errors;
    EXPECT_TRUE(read_bytes(folder / "r.html") == read_bytes(folder / "m.html")) << readings;
  }
  // --tail with -o is accepted on the compiled files; only the exit status is checked.
  EXPECT_EQ(tracciato(folder, "render --tail -o t.html").status, 0);
}

TEST(RenderCommand, AReadingTheTrackNeverShowsIsRefused) {
  TempFolder folder;
  ASSERT_EQ(tracciato(folder, "export").status, 0);
  ASSERT_EQ(tracciato(folder, "compile " + builtin_pair).status, 0);
  // The track ends at 75000 m, which reads 75000 - 12800 = 62200, km 62+200, so 99+000 and -0+050
  // are read nowhere; when the order check fails each reading is shown with its route metre,
  // 20+000 at 32800 after 13+000 at 25800.
  const std::pair<std::string, std::string> refused[] = {
      {"render --to 99+000",
       "tracciato: --to 99+000: no metre of the track reads km 99+000; it reads km 0+000 at its "
       "start and km 62+200 at its end\n"},
      {"render --from -0+050",
       "tracciato: --from -0+050: no metre of the track reads km -0+050; it reads km 0+000 at "
       "its start and km 62+200 at its end\n"},
      {"render --from 20+000 --to 13+000",
       "tracciato: --from 20+000 (route metre 32800) must lie before --to 13+000 (route metre "
       "25800)\n"},
      {"render --from 40000 --to 13+000",
       "tracciato: --from 40000 must lie before --to 13+000 (route metre 25800)\n"},
      {"render " + builtin_pair + " -o Lindra_Kestova_linea.txt",
       "tracciato: Lindra_Kestova_linea.txt: is one of the descriptions the page is drawn from\n"},
      {"render " + builtin_pair + " --in .",
       "tracciato: render: --line and --train take the place of --in\n"},
  };
  for (const auto& [arguments, message] : refused) {
    const Outcome run = tracciato(folder, arguments);
    EXPECT_EQ(run.status, 3) << arguments;
    EXPECT_EQ(run.errors, message) << arguments;
    EXPECT_EQ(run.output, "") << arguments;
  }
  // None of these refusals leaves the default page behind.
  EXPECT_FALSE(std::filesystem::exists(folder / "Lindra_Kestova_31407.html"));
}

// A faulty pair is drawn as far as it was read, its faults told as `check`
// tells them (exit 1); a compile that stopped leaves nothing to draw, and
// no page is written (exit 2).
TEST(RenderCommand, AFaultyPairIsDrawnAndAStoppedOneIsNot) {
  TempFolder folder;
  // S's train has the station at 425 m that breaks the multiple-of-50 rule; T's line has no route
  // length, which stops the compile.
  write_bytes(folder / "S_linea.txt", "[generale]\nlunghezza percorso, 3000\n[fine]\n");
  write_bytes(folder / "S_1-.txt",
              "[generale]\nvelocita, 0, 80\n"
              "stazione, 425, 12, 600, 0,0,0, 0,0,0, 0,0,0, 0, 0,0,0, X\n[fine]\n");
  write_bytes(folder / "T_linea.txt", "[generale]\n[fine]\n");
  write_bytes(folder / "T_1-.txt", "[generale]\nvelocita, 0, 80\n[fine]\n");
  // Named S_linea.txt and S_1-.txt, the pair gives scenario S and train 1 without options, so the
  // page is S_1.html.
  const Outcome faulty = tracciato(folder, "render --line S_linea.txt --train S_1-.txt");
  EXPECT_EQ(faulty.status, 1);
  EXPECT_EQ(faulty.errors,
            "S_1-.txt:3:11: error: the station's position is not a multiple of 50 (at 425 m) "
            "[error 8]\n"
            "  stazione, 425, 12, 600, 0,0,0, 0,0,0, 0,0,0, 0, 0,0,0, X\n"
            "            ^\n"
            "tracciato: note: see docs/formats.md, 7. Error codes\n");
  const std::string page = read_bytes(folder / "S_1.html");
  EXPECT_TRUE(page.starts_with("<!DOCTYPE html>\n"));
  // The page carries the same findings in an alert box, HTML-escaped, so the apostrophe of
  // station's becomes &#39;.
  EXPECT_NE(page.find("<div id=\"findings\" role=\"alert\"><h2>What reading the descriptions "
                      "found</h2>\n<ul>\n"
                      "<li>S_1-.txt:3:11: error: the station&#39;s position is not a multiple "
                      "of 50 (at 425 m) [error 8]\n"
                      "  stazione, 425, 12, 600, 0,0,0, 0,0,0, 0,0,0, 0, 0,0,0, X\n"
                      "            ^\n"
                      "tracciato: note: see docs/formats.md, 7. Error codes\n"
                      "</li>\n</ul></div>\n"),
            std::string::npos);
  // A stopped compile exits 2 and writes no T_1.html.
  const Outcome stopped = tracciato(folder, "render --line T_linea.txt --train T_1-.txt");
  EXPECT_EQ(stopped.status, 2);
  EXPECT_EQ(stopped.errors,
            "T_linea.txt: error: the line description gives no route length [error 25]\n"
            "tracciato: note: see docs/formats.md, 7. Error codes\n");
  EXPECT_FALSE(std::filesystem::exists(folder / "T_1.html"));
}

#ifndef _WIN32
// The stamp a watched page names for itself, and the one beside it.
std::string own_stamp(const std::string& page) {
  // The prefix <script data-stamp=" is 20 characters long, so the stamp is the 16 characters after
  // it; a page without that tag gives an empty string.
  const std::size_t at = page.find("<script data-stamp=\"");
  return at == std::string::npos ? "" : page.substr(at + 20, 16);
}
std::string stamp_beside(const TempFolder& folder) {
  // Bytes 16 to 31 of the script are the stamp compared with the page's; a script shorter than 32
  // bytes gives an empty string, which a page naming a 16-character stamp never matches.
  const std::string script = read_bytes(folder / "S_1.watch.js");
  return script.size() < 32 ? "" : script.substr(16, 16);
}
#endif

// A watch draws at once and again on each save, the page always naming the
// stamp that stands beside it; a compile that stops draws a page that says
// so; Ctrl-C removes the stamp and leaves the page as last drawn.
TEST(RenderWatch, DrawsAgainOnEachChangeAndLeavesThePageOnCtrlC) {
#ifdef _WIN32
  GTEST_SKIP() << "interrupts a background run by a POSIX signal";
#else
  TempFolder folder;
  write_bytes(folder / "S_linea.txt", "[generale]\nlunghezza percorso, 3000\n[fine]\n");
  write_bytes(folder / "S_1-.txt", "[generale]\nvelocita, 0, 80\n[fine]\n");
  // The watch runs in the background on the two descriptions; the test drives it by rewriting them
  // and reads its standard error as it goes.
  testing::BackgroundRun run(folder,
                             {"render", "--line", "S_linea.txt", "--train", "S_1-.txt", "--watch"});
  ASSERT_TRUE(run.started());
  const std::string watching = "tracciato: watching S_linea.txt and S_1-.txt; Ctrl-C stops\n";
  // The watching line follows each draw, as the full error text checked at the end shows, so once
  // it appears the first page is written.
  ASSERT_TRUE(run.wait_for_errors(watching)) << run.errors();
  const std::string first = read_bytes(folder / "S_1.html");
  // The page names S_1.watch.js as its source and must carry the stamp that script holds; with no
  // signal yet, cell 33 is empty.
  EXPECT_NE(first.find("data-source=\"S_1.watch.js\""), std::string::npos);
  EXPECT_EQ(own_stamp(first), stamp_beside(folder));
  EXPECT_EQ(count(first, "data-kind=\"signal\" data-cell=\"33\""), 0U);

  // Adding the 1600 m signal brings a second draw, which the test waits for as the second watching
  // line.
  write_bytes(folder / "S_1-.txt",
              "[generale]\nvelocita, 0, 80\nsegnale, 1600, 1, 4,0,0, 0, 0, 0,0,0, 0\n[fine]\n");
  ASSERT_TRUE(run.wait_for_errors(watching, 2)) << run.errors();
  const std::string second = read_bytes(folder / "S_1.html");
  EXPECT_EQ(count(second, "data-kind=\"signal\" data-cell=\"33\""), 1U);
  EXPECT_EQ(own_stamp(second), stamp_beside(folder));
  // Each draw takes a new stamp, and the page and the script beside it are kept in step.
  EXPECT_NE(own_stamp(second), own_stamp(first));

  // Dropping the route length stops the compile; the watch still draws a page that says so and
  // lists the finding.
  write_bytes(folder / "S_linea.txt", "[generale]\n[fine]\n");
  ASSERT_TRUE(run.wait_for_errors(watching, 3)) << run.errors();
  const std::string stopped = read_bytes(folder / "S_1.html");
  EXPECT_NE(stopped.find("Nothing to draw: the compile stopped before it laid the track."),
            std::string::npos);
  EXPECT_NE(stopped.find("<li>S_linea.txt: error: the line description gives no route length "
                         "[error 25]\n"),
            std::string::npos);
  EXPECT_EQ(own_stamp(stopped), stamp_beside(folder));

  // interrupt returns the wait status; the process must end by SIGINT itself, not by an exit code.
  const int status = run.interrupt();
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) << status;
  // Standard error holds one watching line per draw, with the stopped compile's finding before the
  // third.
  EXPECT_EQ(run.errors(), watching + watching +
                              "S_linea.txt: error: the line description gives no route length "
                              "[error 25]\n"
                              "tracciato: note: see docs/formats.md, 7. Error codes\n" +
                              watching);
  // On exit only the watch script is gone: the descriptions, the last page and the run's two log
  // files remain.
  EXPECT_EQ(folder.names(), (std::set<std::string>{"S_1-.txt", "S_1.html", "S_linea.txt",
                                                   "stderr.log", "stdout.log"}));
  // The page is left exactly as the stopped draw wrote it.
  EXPECT_EQ(read_bytes(folder / "S_1.html"), stopped);
#endif
}

}  // namespace
}  // namespace tracciato
