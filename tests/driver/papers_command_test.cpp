// The driver's papers of an author's own route, as `compile --papers` and
// `papers` write them. What each line of a paper holds is the documents'
// tests' business; here, that the commands write what the documents draw,
// together with the compiled files or not at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "documents/generated_papers.h"
#include "documents/paper_extras.h"
#include "support/compile_in_memory.h"
#include "support/run_tracciato.h"
#include "support/temp_folder.h"
#include "support/written_into.h"

namespace tracciato {
namespace {

using testing::Outcome;
using testing::read_bytes;
using testing::TempFolder;
using testing::tracciato;
using testing::write_bytes;

// The line is 6000 m, long enough for stations at 1000 m and 5000 m.
const std::string line = "[generale]\nlunghezza percorso, 6000\n[fine]\n";
// The second station's name ends in a letter of the code page (È).
std::string train_calling_at(const std::string& second_station) {
  // A signal at 600 m and two stations at 1000 m and 5000 m, all multiples of 50, so the route
  // compiles without faults.
  return "[generale]\nvelocita, 0, 100\nsegnale, 600, 1, 4,0,0, 0, 0, 0,0,0, 0\n"
         "stazione, 1000, 5, 200, 0,0,0, 0,0,0, 0,0,0, 0, 8,30,0, SAN MICHELE\n"
         "stazione, 5000, 5, 200, 0,0,0, 0,0,0, 0,0,0, 0, 8,40,0, " +
         second_station + "\n[fine]\n";
}
const std::string train = train_calling_at("VALL\xC8");

// A station off the grid, a fault the compile records: error 8 on line 6.
std::string faulty(std::string train_text) {
  // The extra station goes just before [fine], so it follows the others. 1025 m is the position
  // that is off the grid.
  train_text.insert(train_text.find("[fine]"),
                    "stazione, 1025, 5, 200, 0,0,0, 0,0,0, 0,0,0, 0, 8,50,0, MONTE\n");
  return train_text;
}
// The text has two known keys with CR LF lines. The tests later swap the second key for an unknown
// one.
const std::string carte = "rango, V160 B\r\nclassificazione, R\r\n";

// The train text is named L_7-.txt, but every output drops the dash: L_7.sim,
// L_7_scheda_treno.txt.
const std::string pair = "--line L_linea.txt --train L_7-.txt";
const std::set<std::string> compiled = {"L_linea.dat", "L_7.sim", "L_7.dat"};
const std::set<std::string> papers = {"L_7_scheda_treno.txt", "L_7_rallentamenti.txt"};

// An author's folder: the two descriptions and, unless told, the papers text.
void write_route(const TempFolder& folder, const std::string& train_text = train,
                 const std::string* carte_text = &carte) {
  write_bytes(folder / "L_linea.txt", line);
  write_bytes(folder / "L_7-.txt", train_text);
  // A null carte_text leaves the folder without a papers text.
  if (carte_text != nullptr) write_bytes(folder / "L_7_carte.txt", *carte_text);
}

std::set<std::string> joined(std::set<std::string> a, const std::set<std::string>& b) {
  a.insert(b.begin(), b.end());
  return a;
}

// Every file of a folder and its bytes.
std::map<std::string, std::string> contents(const std::filesystem::path& folder) {
  std::map<std::string, std::string> bytes;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    // The name is copied from u8string byte for byte, so a name outside ASCII keys the map exactly
    // as it stands on disk.
    const std::u8string name = entry.path().filename().u8string();
    bytes[std::string(name.begin(), name.end())] = read_bytes(entry.path());
  }
  return bytes;
}

std::map<std::string, std::string> only(const std::map<std::string, std::string>& files,
                                        const std::set<std::string>& names) {
  std::map<std::string, std::string> kept;
  // at throws when a name is missing, so a file absent from the folder fails the test instead of
  // comparing as empty.
  for (const std::string& name : names) kept[name] = files.at(name);
  return kept;
}

// The two papers as the documents draw them from the same route in memory,
// written in the code page with CR LF.
std::map<std::string, std::string> drawn_in_process(const std::string& carte_text) {
  // The route is compiled in memory as scenario L, train 7, matching the L_7 prefix of the files.
  // The papers are staged through the same stage_generated_papers in a transaction, so their bytes
  // can be compared with what the commands wrote.
  const CompiledScenario scenario = testing::compile_in_memory(line, train, {"L", "7"});
  const GeneratedPapers drawn = generated_papers(scenario, "7", read_paper_extras(carte_text));
  TempFolder folder;
  testing::written_into(folder.path(), [&](OutputTransaction& output) {
    stage_generated_papers(drawn, {"L", "7"}, folder.path(), output);
  });
  return contents(folder.path());
}

// Each line ends in CR LF, and the name stands in the code page, not in UTF-8.
void expect_code_page_lines(const std::string& paper, const std::string& name) {
  ASSERT_FALSE(paper.empty()) << name;
  EXPECT_TRUE(paper.ends_with("\r\n")) << name;
  for (std::size_t at = paper.find('\n'); at != std::string::npos; at = paper.find('\n', at + 1)) {
    // Every LF must have a CR before it. Checking at > 0 keeps paper[at - 1] in range when the LF
    // is the first byte.
    ASSERT_TRUE(at > 0 && paper[at - 1] == '\r') << name << ", byte " << at;
  }
  EXPECT_NE(paper.find("VALL\xC8"), std::string::npos) << name;
  EXPECT_EQ(paper.find("\xC3\x88"), std::string::npos) << name;
}

TEST(CompilePapers, WritesThePapersTheDocumentsDrawBesideUnchangedCompiledFiles) {
  TempFolder folder;
  write_route(folder);
  std::filesystem::create_directory(folder / "plain");
  std::filesystem::create_directory(folder / "out");
  // This compile without --papers gives the reference for the compiled files: asking for papers
  // must not change them.
  ASSERT_EQ(tracciato(folder, "compile " + pair + " --out plain").status, 0);
  const Outcome run = tracciato(folder, "compile " + pair + " --out out --papers --report r.json");
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.errors,
            "Attendere\nWritten to out: L_linea.dat L_7.sim L_7.dat L_7_scheda_treno.txt "
            "L_7_rallentamenti.txt\n");
  EXPECT_EQ(read_bytes(folder / "r.json"),
            "{\"error_code\": 0, \"error_position\": 0, \"stopped\": null, \"files\": "
            "[\"L_linea.dat\", \"L_7.sim\", \"L_7.dat\", \"L_7_scheda_treno.txt\", "
            "\"L_7_rallentamenti.txt\"], \"message\": null, \"location\": null, \"notes\": []}\n");
  const auto written = contents(folder / "out");
  // Exactly five files, so nothing else, such as a temporary, is left in out.
  ASSERT_EQ(written.size(), compiled.size() + papers.size());
  EXPECT_EQ(only(written, compiled), contents(folder / "plain"));
  EXPECT_EQ(only(written, papers), drawn_in_process(carte));
  for (const std::string& name : papers) expect_code_page_lines(written.at(name), name);
}

// --carte names a text of another name, which then must exist; without
// --papers it has nothing to do.
TEST(CompilePapers, CarteNamesTheTextToDrawWith) {
  TempFolder folder;
  const std::string other = "rango, V200\r\n";
  write_route(folder);
  write_bytes(folder / "altre.txt", other);
  // The papers are drawn from altre.txt instead of L_7_carte.txt, and must match a drawing from
  // that text.
  const Outcome run = tracciato(folder, "compile " + pair + " --papers --carte altre.txt");
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(only(contents(folder.path()), papers), drawn_in_process(other));
  // A missing --carte file is refused with status 3. --carte without --papers is refused as a
  // usage fault. Both leave the folder untouched.
  const std::pair<std::string, std::string> refused[] = {
      {" --papers --carte missing.txt", "tracciato: missing.txt: no such file\n"},
      {" --carte altre.txt", "tracciato: compile: --carte is given without --papers\n"},
  };
  for (const auto& [options, message] : refused) {
    const auto before = contents(folder.path());
    const Outcome failed = tracciato(folder, "compile " + pair + options);
    EXPECT_EQ(failed.status, 3) << options;
    EXPECT_EQ(failed.errors, message) << options;
    EXPECT_EQ(contents(folder.path()), before) << options;
  }
}

// A text that cannot be read is told where it stands; the files of the
// last compile stay as they were, and the report tells the fault.
TEST(CompilePapers, AnUnknownKeyOfTheTextLeavesTheFolderAsItWas) {
  TempFolder folder;
  write_route(folder);
  std::filesystem::create_directory(folder / "out");
  ASSERT_EQ(tracciato(folder, "compile " + pair + " --out out --papers").status, 0);
  const auto before = contents(folder / "out");
  write_bytes(folder / "L_7_carte.txt", "rango, V160 B\r\nvelocita, 160\r\n");
  const Outcome run = tracciato(folder, "compile " + pair + " --out out --papers --report r.json");
  // The descriptions themselves have no fault, yet the run exits 1 and the earlier compiled files
  // and papers in out stay as they were.
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.errors,
            "Attendere\n"
            "Nothing written to out: the driver's papers cannot be drawn\n"
            "L_7_carte.txt:2:1: error: unknown key \"velocita\" [error 2001]\n"
            "  velocita, 160\n"
            "  ^\n"
            "tracciato: note: see docs/formats.md, 9.2 The papers text (`_carte.txt`)\n");
  EXPECT_EQ(contents(folder / "out"), before);
  // error_code stays 0 because the descriptions compiled. The fault is carried in message and
  // location, and files is empty.
  EXPECT_EQ(read_bytes(folder / "r.json"),
            "{\"error_code\": 0, \"error_position\": 0, \"stopped\": null, \"files\": [], "
            "\"message\": \"unknown key \\\"velocita\\\"\", \"location\": {\"file\": "
            "\"L_7_carte.txt\", \"line\": 2, \"column\": 1}, \"notes\": [{\"message\": \"see "
            "docs/formats.md, 9.2 The papers text (`_carte.txt`)\", \"location\": null}]}\n");
}

const std::string too_long_name = "STAZIONE DI MONTE ALTO SUPER";  // 28 characters
const std::string too_long_message =
    "tracciato: error: station 2: \"STAZIONE DI MONTE ALTO SUPER\" is longer than its cell of "
    "27 characters [error 2002]\n"
    "tracciato: note: see docs/formats.md, 9.3 Faults of the papers\n";

TEST(CompilePapers, ANameLongerThanItsCellWritesNothing) {
  TempFolder folder;
  // There is no papers text, so the fault comes from the station name alone.
  write_route(folder, train_calling_at(too_long_name), nullptr);
  std::filesystem::create_directory(folder / "out");
  const Outcome run = tracciato(folder, "compile " + pair + " --out out --papers");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.errors, "Attendere\nNothing written to out: the driver's papers cannot be drawn\n" +
                            too_long_message);
  EXPECT_TRUE(contents(folder / "out").empty());
}

// Papers follow the compiled files: none from a faulty route, unless the
// author asks for the compiled files anyway.
TEST(CompilePapers, AFaultyRouteHasPapersOnlyUnderForce) {
  TempFolder folder;
  write_route(folder, faulty(train));
  // Without --force the faulty route writes nothing, so the folder keeps only the author's three
  // texts.
  const Outcome refused = tracciato(folder, "compile " + pair + " --papers -w");
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(contents(folder.path()).size(), 3u);
  // With --force the run still exits 1, but it writes the compiled set and both papers.
  const Outcome forced = tracciato(folder, "compile " + pair + " --papers -w --force");
  EXPECT_EQ(forced.status, 1);
  EXPECT_EQ(folder.names(),
            joined(joined({"L_linea.txt", "L_7-.txt", "L_7_carte.txt"}, compiled), papers));
}

TEST(PapersCommand, WritesTheTwoPapersAloneAsCompileDoes) {
  TempFolder folder;
  write_route(folder);
  // papers writes only the two papers, no compiled files, with the same bytes the documents draw
  // in process.
  const Outcome run = tracciato(folder, "papers " + pair);
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.errors, "Written to .: L_7_scheda_treno.txt L_7_rallentamenti.txt\n");
  EXPECT_EQ(folder.names(), joined({"L_linea.txt", "L_7-.txt", "L_7_carte.txt"}, papers));
  EXPECT_EQ(only(contents(folder.path()), papers), drawn_in_process(carte));
}

TEST(PapersCommand, WritesNothingWhenTheRouteOrItsPapersFail) {
  struct Case {
    const char* name;
    std::string train;
    std::string carte;
    std::string options;
    int status;
    std::string errors;
  };
  // Exit status depends on the kind of failure: 1 for a fault in a description or in the papers
  // text, 2 for a compile that stops, and 3 for a refused invocation such as a missing --carte or
  // a paper that would overwrite its own text.
  const Case cases[] = {
      {"a fault in a description", faulty(train), carte, "", 1,
       "L_7-.txt:6:11: error: the station's position is not a multiple of 50 (at 1025 m) "
       "[error 8]\n"
       "  stazione, 1025, 5, 200, 0,0,0, 0,0,0, 0,0,0, 0, 8,50,0, MONTE\n"
       "            ^\n"
       "tracciato: note: see docs/formats.md, 7. Error codes\n"},
      {"a stopped compile", "[generale]\nsegnale, 0, 1, 0,1,0, 0, 0, 0,0,0, 0\n", carte, "", 2,
       "tracciato: error: the place of the competition code is already taken: cell 1's second "
       "value or the scenario header's time is not zero [error 1251]\n"
       "L_7-.txt:2:10: note: cell 1 holds a signal, laid by this record\n"
       "  segnale, 0, 1, 0,1,0, 0, 0, 0,0,0, 0\n"
       "           ^\n"
       "tracciato: note: see docs/formats.md, 7. Error codes\n"},
      {"an unknown key", train, "classificazione, R\nvelocita, 160\n", "", 1,
       "L_7_carte.txt:2:1: error: unknown key \"velocita\" [error 2001]\n"
       "  velocita, 160\n"
       "  ^\n"
       "tracciato: note: see docs/formats.md, 9.2 The papers text (`_carte.txt`)\n"},
      {"a name longer than its cell", train_calling_at(too_long_name), carte, "", 1,
       too_long_message},
      {"a missing --carte", train, carte, " --carte missing.txt", 3,
       "tracciato: missing.txt: no such file\n"},
      {"a paper over its own text", train, carte, " --carte L_7_scheda_treno.txt", 3,
       "tracciato: L_7_scheda_treno.txt: would be overwritten by the train card\n"},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    write_route(folder, c.train, &c.carte);
    // An earlier card is already in place, so each case also shows that a failure neither removes
    // nor rewrites an existing paper.
    write_bytes(folder / "L_7_scheda_treno.txt", "an earlier card\r\n");
    const auto before = contents(folder.path());
    const Outcome run = tracciato(folder, "papers " + pair + c.options);
    EXPECT_EQ(run.status, c.status) << c.name;
    EXPECT_EQ(run.errors, c.errors) << c.name;
    EXPECT_EQ(contents(folder.path()), before) << c.name;
  }
}

}  // namespace
}  // namespace tracciato
