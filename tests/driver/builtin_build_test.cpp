/*
 * Tests run_builtin_build by running it through written_into in a temporary folder, then checking
 * the model's identity fields, the file names it returns, and exactly which names the folder holds
 * afterwards. The cases are a clean build, a folder sharing a name with one of the build's texts,
 * and a folder standing where the notes go.
 */
#include "driver/builtin_build.h"

#include <gtest/gtest.h>

#include "platform/io_failure.h"
#include "platform/path_text.h"
#include "support/temp_folder.h"
#include "support/written_into.h"

namespace tracciato {
namespace {

using testing::TempFolder;

// Returns the file names that run_builtin_build gives back, with its output passed through the
// transaction that written_into provides.
std::vector<std::string> build_into(ScenarioModel& model, const TempFolder& folder) {
  return testing::written_into(folder.path(), [&](OutputTransaction& output) {
    return run_builtin_build(model, folder.path(), output);
  });
}

TEST(BuiltinBuild, SetsTheIdentityAndEndsWithTheCompiledFiles) {
  TempFolder folder;
  ScenarioModel model;
  const auto files = build_into(model, folder);
  EXPECT_EQ(model.scenario_name, "Lindra_Kestova");
  EXPECT_EQ(model.train_number, "31407");
  EXPECT_EQ(files.back(), "Lindra_Kestova_31407.dat");
}

// The texts are the build's own files under names of their own: a folder
// named like one of them is never touched.
TEST(BuiltinBuild, ItsTextsTakeNoNameOfTheFolder) {
  TempFolder folder;
  // "-.txt" is the form of a train description name; the build's texts take other names, so this
  // folder must come through untouched.
  std::filesystem::create_directory(folder / "Lindra_Kestova_31407-.txt");
  ScenarioModel model;
  build_into(model, folder);
  EXPECT_EQ(model.error_code, 0);
  EXPECT_TRUE(std::filesystem::is_directory(folder / "Lindra_Kestova_31407-.txt"));
  // Seven names: the six of a clean build, plus the folder made above.
  EXPECT_EQ(folder.names().size(), 7u);
}

TEST(BuiltinBuild, WhenTheNotesCannotBeWrittenNothingOfTheBuildIsLeft) {
  TempFolder folder;
  // A folder at the notes' name makes the whole build fail with IoFailure.
  std::filesystem::create_directory(folder / "Lindra_Kestova_31407_note.txt");
  ScenarioModel model;
  try {
    build_into(model, folder);
    FAIL() << "no failure";
  } catch (const IoFailure& failure) {
    EXPECT_EQ(std::string(failure.what()), utf8_of(folder / "Lindra_Kestova_31407_note.txt") +
                                               ": cannot write: a folder stands in its place");
  }
  // After the failure only the blocking folder remains, so none of the build's files is left
  // behind.
  EXPECT_EQ(folder.names(), (std::set<std::string>{"Lindra_Kestova_31407_note.txt"}));
}

TEST(BuiltinBuild, ACleanBuildLeavesTheDocumentsAndTheCompiledFilesOnly) {
  TempFolder folder;
  ScenarioModel model;
  build_into(model, folder);
  EXPECT_EQ(model.error_code, 0);
  // Six names: the three texts and the three compiled files.
  EXPECT_EQ(folder.names(),
            (std::set<std::string>{
                "Lindra_Kestova_31407_note.txt", "Lindra_Kestova_31407_rallentamenti.txt",
                "Lindra_Kestova_31407_scheda_treno.txt", "Lindra_Kestova_linea.dat",
                "Lindra_Kestova_31407.sim", "Lindra_Kestova_31407.dat"}));
}

}  // namespace
}  // namespace tracciato
