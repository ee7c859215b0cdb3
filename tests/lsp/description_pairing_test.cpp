/*
 * Tests how a description's file name is read and how a file is paired with its partner.
 * description_name splits a name into side, scenario and train number. pair_plan picks the line
 * and train paths for a file from its folder and from the open documents, and marks a partner with
 * no file as stand_in. read_pair then reads each text, preferring an open buffer over the disk.
 * plan_text renders a plan as one string, so that each case compares in a single line.
 */
#include "lsp/description_pairing.h"

#include <gtest/gtest.h>

#include "lsp/server_fixture.h"
#include "support/temp_folder.h"

namespace tracciato {
namespace {

using testing::path_text;
using testing::TempFolder;
using testing::write_bytes;

// Minimal texts of each side, used both as disk files and as open buffers.
constexpr const char* line_text = "[generale]\nlunghezza percorso, 10000\n[fine]\n";
constexpr const char* train_text = "[generale]\nvelocita, 0, 100\n[fine]\n";

TEST(DescriptionPairing, TheNameTellsTheSideTheScenarioAndTheNumber) {
  struct Case {
    const char* name;
    const char* read;  // "side scenario number", or "" for neither form
  };
  // A name ending in "_linea.txt" is read as a line. One ending in "-.txt" is read as a train,
  // whose number is what follows the last underscore; the scenario is what comes before it. An
  // empty scenario or number fails, as does an upper-case extension.
  const Case cases[] = {
      {"Lindra_Kestova_linea.txt", "line Lindra_Kestova "},
      {"Lindra_Kestova_31407-.txt", "train Lindra_Kestova 31407"},
      {"A_B_7x-.txt", "train A_B 7x"},
      {"Prad\xC3\xA8_linea-.txt", "train Prad\xC3\xA8 linea"},
      {"_linea.txt", ""},
      {"S_linea.TXT", ""},
      {"S_1.txt", ""},
      {"S-.txt", ""},
      {"_1-.txt", ""},
      {"S_-.txt", ""},
  };
  for (const Case& c : cases) {
    const auto name = description_name(c.name);
    // A line carries no train number, hence the trailing blank in its expected reading.
    const std::string read = name ? (name->side == Side::line ? "line " : "train ") +
                                        name->scenario + " " + name->train_number
                                  : "";
    EXPECT_EQ(read, c.read) << c.name;
  }
}

// Paths are cut down to the part after the folder, and a partner marked stand_in gets a note, so
// the cases read the same in any temporary folder.
std::string plan_text(const PairPlan& plan, const std::string& folder) {
  const auto named = [&folder](const std::string& path, bool stand_in) {
    return (path.starts_with(folder) ? path.substr(folder.size()) : path) +
           (stand_in ? " (stand-in)" : "");
  };
  return named(plan.line, plan.line_stand_in) + " + " + named(plan.train, plan.train_stand_in) +
         " as " + plan.scenario + " " + plan.train_number;
}

TEST(DescriptionPairing, ALineIsReadWithItsFirstTrainByNameTheOpenOnesFirst) {
  TempFolder folder;
  // Every file holds a train text, so only the names decide the pairing here.
  for (const char* name : {"S_linea.txt", "S_2-.txt", "S_10-.txt", "S_X_1-.txt", "T_1-.txt"}) {
    write_bytes(folder / name, train_text);
  }
  const std::string at = path_text(folder, "");
  OpenDocuments open;
  // S_10 comes before S_2 because names are compared as text, not as numbers. S_X_1 belongs to
  // scenario S_X and T_1 to scenario T, so neither is counted.
  EXPECT_EQ(plan_text(pair_plan(at + "S_linea.txt", open), at), "S_linea.txt + S_10-.txt as S 10");
  open.open(at + "S_3-.txt", {"file:///x", train_text, 1});  // not yet on disk
  open.open(at + "S_4-.txt", {"file:///y", train_text, 1});
  // Open trains come before those on disk, and S_3 precedes S_4 among them. Neither needs a file.
  EXPECT_EQ(plan_text(pair_plan(at + "S_linea.txt", open), at), "S_linea.txt + S_3-.txt as S 3");
  // A train of another scenario's name, or of another folder, is not one.
  OpenDocuments elsewhere;
  // This document is open but in a subfolder, so it is not paired. S_X_linea.txt still finds
  // S_X_1-.txt on disk, since its scenario is S_X.
  elsewhere.open(path_text(folder, "sub/S_1-.txt"), {"file:///z", train_text, 1});
  EXPECT_EQ(plan_text(pair_plan(at + "S_X_linea.txt", elsewhere), at),
            "S_X_linea.txt + S_X_1-.txt as S_X 1");
}

TEST(DescriptionPairing, APartnerThatDoesNotExistIsAStandIn) {
  TempFolder folder;
  write_bytes(folder / "S_7-.txt", train_text);
  write_bytes(folder / "R_linea.txt", line_text);
  const std::string at = path_text(folder, "");
  OpenDocuments open;
  // A train's partner is its scenario's line even when that line has no file. A line with no train
  // is paired with train 1 of its scenario.
  EXPECT_EQ(plan_text(pair_plan(at + "S_7-.txt", open), at),
            "S_linea.txt (stand-in) + S_7-.txt as S 7");
  EXPECT_EQ(plan_text(pair_plan(at + "R_linea.txt", open), at),
            "R_linea.txt + R_1-.txt (stand-in) as R 1");
  open.open(at + "S_linea.txt", {"file:///x", line_text, 1});  // open, not on disk
  EXPECT_EQ(plan_text(pair_plan(at + "S_7-.txt", open), at), "S_linea.txt + S_7-.txt as S 7");
  // holds is true for the open line but false for R_1-.txt, though both name a file of their plan;
  // R_1-.txt is marked stand_in.
  EXPECT_TRUE(pair_plan(at + "S_7-.txt", open).holds(at + "S_linea.txt"));
  EXPECT_FALSE(pair_plan(at + "R_linea.txt", open).holds(at + "R_1-.txt"));
}

TEST(DescriptionPairing, AFileNamedNeitherWayIsToldByItsContentAndReadAlone) {
  TempFolder folder;
  write_bytes(folder / "route.txt", line_text);
  write_bytes(folder / "train.txt", train_text);
  write_bytes(folder / "empty.txt", "");
  const std::string at = path_text(folder, "");
  OpenDocuments open;
  // With no name form to go by, the content decides the side. A line text pairs with S_1-.txt and
  // a train text with S_linea.txt. An empty text is taken as a line, and scenario S with number 1
  // fills in.
  EXPECT_EQ(plan_text(pair_plan(at + "route.txt", open), at),
            "route.txt + S_1-.txt (stand-in) as S 1");
  EXPECT_EQ(plan_text(pair_plan(at + "train.txt", open), at),
            "S_linea.txt (stand-in) + train.txt as S 1");
  EXPECT_EQ(plan_text(pair_plan(at + "empty.txt", open), at),
            "empty.txt + S_1-.txt (stand-in) as S 1");
  // The disk text of route.txt is a line, but its buffer now holds a train, so it is read as a
  // train.
  open.open(at + "route.txt", {"file:///x", train_text, 1});  // the buffer decides
  EXPECT_EQ(plan_text(pair_plan(at + "route.txt", open), at),
            "S_linea.txt (stand-in) + route.txt as S 1");
}

TEST(DescriptionPairing, ANameTheCodePageCannotSpellLeavesChecksOwnIdentity) {
  TempFolder folder;
  const std::string at = path_text(folder, "");
  OpenDocuments open;
  // The paths keep the name as given, while the plan's scenario falls back to S, as for files
  // named neither way. The number is kept.
  EXPECT_EQ(plan_text(pair_plan(at + "Prad\xC4\x9B_\xC3\xA8-.txt", open), at),
            "Prad\xC4\x9B_linea.txt (stand-in) + Prad\xC4\x9B_\xC3\xA8-.txt as S \xC3\xA8");
}

TEST(DescriptionPairing, TheTextsAreTheOpenBuffersOverTheDisk) {
  TempFolder folder;
  write_bytes(folder / "S_linea.txt", line_text);
  write_bytes(folder / "S_7-.txt", "on disk");
  const std::string at = path_text(folder, "");
  OpenDocuments open;
  open.open(at + "S_7-.txt", {"file:///x", "in the editor", 1});
  // Planned from the line, the train's text comes from its open buffer and not from the disk.
  const DescriptionPair pair = read_pair(pair_plan(at + "S_linea.txt", open), open);
  EXPECT_EQ(pair.line.text, line_text);
  EXPECT_FALSE(pair.line.stand_in);
  EXPECT_EQ(pair.train.text, "in the editor");
  EXPECT_EQ(pair.scenario, "S");
  EXPECT_EQ(pair.train_number, "7");
  // Once closed, the buffer no longer counts and the disk text is read again.
  open.close(at + "S_7-.txt");
  EXPECT_EQ(read_pair(pair_plan(at + "S_linea.txt", open), open).train.text, "on disk");
}

TEST(DescriptionPairing, AStandInHasAMadeUpTextThatReadsAlone) {
  TempFolder folder;
  write_bytes(folder / "S_7-.txt", train_text);
  const std::string at = path_text(folder, "");
  OpenDocuments open;
  const DescriptionPair pair = read_pair(pair_plan(at + "S_7-.txt", open), open);
  EXPECT_TRUE(pair.line.stand_in);
  // The longest route a compile takes, so that no train is past its end.
  EXPECT_EQ(pair.line.text, "[generale]\nlunghezza percorso, 1000000\n[fine]\n");
  // The made-up line still carries the path it would have in the folder.
  EXPECT_EQ(utf8_of(pair.line.path), at + "S_linea.txt");
  // A real file that cannot be read is a stand-in too.
  std::filesystem::remove(folder / "S_7-.txt");
  // The plan is made again after the file is removed. The train is now marked stand_in and given
  // only a header and an end.
  const DescriptionPair gone = read_pair(pair_plan(at + "S_7-.txt", open), open);
  EXPECT_TRUE(gone.train.stand_in);
  EXPECT_EQ(gone.train.text, "[generale]\n[fine]\n");
}

}  // namespace
}  // namespace tracciato
