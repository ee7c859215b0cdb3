/*
 * Checks write_compiled_files, which writes the compiled files of a model into a folder inside an
 * output transaction and returns their names in the order written. File names join scenario_name
 * and train_number. The line file is named from the scenario alone, comes first, and is written
 * only when write_line_file is set. A second, shorter build into the same folder must leave files
 * that match the second model exactly.
 */
#include "compile/write_compiled_files.h"

#include <gtest/gtest.h>

#include "model/compiled_files.h"
#include "support/temp_folder.h"
#include "support/written_into.h"

namespace tracciato {
namespace {

using testing::read_bytes;
using testing::TempFolder;

TEST(WriteCompiledFiles, WrittenInOrderAndTheLineFileOnlyWhenAsked) {
  TempFolder folder;
  ScenarioModel model;
  model.scenario_name = "Lindra_Kestova";
  model.train_number = "31407";
  model.write_line_file = true;
  create_track(model, 0);
  EXPECT_EQ(testing::written_into(folder.path(),
                                  [&](OutputTransaction& out) {
                                    return write_compiled_files(model, folder.path(), out);
                                  }),
            (std::vector<std::string>{"Lindra_Kestova_linea.dat", "Lindra_Kestova_31407.sim",
                                      "Lindra_Kestova_31407.dat"}));

  TempFolder other;
  model.write_line_file = false;
  EXPECT_EQ(testing::written_into(other.path(),
                                  [&](OutputTransaction& out) {
                                    return write_compiled_files(model, other.path(), out);
                                  }),
            (std::vector<std::string>{"Lindra_Kestova_31407.sim", "Lindra_Kestova_31407.dat"}));
  // The folder holds only the two names returned, so clearing the flag writes no line file at all.
  EXPECT_EQ(other.names(),
            (std::set<std::string>{"Lindra_Kestova_31407.sim", "Lindra_Kestova_31407.dat"}));
}

TEST(WriteCompiledFiles, ASecondShorterBuildLeavesNothingOfTheFirst) {
  TempFolder folder;
  ScenarioModel model;
  model.scenario_name = "S";
  model.train_number = "1";
  // A long track is written first so that the short one written next must replace every byte of
  // it.
  create_track(model, 68000);
  testing::written_into(folder.path(), [&](OutputTransaction& out) {
    return write_compiled_files(model, folder.path(), out);
  });
  create_track(model, 0);
  testing::written_into(folder.path(), [&](OutputTransaction& out) {
    return write_compiled_files(model, folder.path(), out);
  });
  // The .dat must equal the image of the short track, so no trailing bytes from the first, longer
  // build remain.
  EXPECT_EQ(read_bytes(folder / "S_1.dat"), track_file_image(*model.cells));
  EXPECT_EQ(folder.names(), (std::set<std::string>{"S_1.sim", "S_1.dat"}));
}

}  // namespace
}  // namespace tracciato
