// The compiled files of the built-in build, pinned to the byte: the line file
// holds doubles, and any change in how they are computed (a fused
// multiply-add, another rounding) or in the route data shows here. Update
// the fingerprints only for a deliberate change of the scenario.
#include <gtest/gtest.h>

#include <cstdint>

#include "compile/memorizza_percorso.h"
#include "compile/write_compiled_files.h"
#include "describe/source_map.h"
#include "driver/builtin_build.h"
#include "support/fingerprint.h"
#include "support/temp_folder.h"
#include "support/written_into.h"

namespace tracciato {
namespace {

using testing::fingerprint;

TEST(BuiltinOutput, CompiledFilesAreTheSameOnEveryMachine) {
  testing::TempFolder folder;
  ScenarioModel model;
  testing::written_into(folder.path(), [&](OutputTransaction& out) {
    return run_builtin_build(model, folder.path(), out);
  });
  const std::string line = testing::read_bytes(folder / "Lindra_Kestova_linea.dat");
  ASSERT_EQ(line.size(), 1499964u);
  // Column 0 then column 1, each from two integers to two empty rows.
  EXPECT_EQ(line.substr(0, 8), std::string("\x02\x00\x00\x00\x02\x00\x00\x00", 8));
  EXPECT_EQ(line.substr(749982, 8), std::string("\x02\x00\x00\x00\x02\x00\x01\x00", 8));
  EXPECT_EQ(line.substr(749978, 4), std::string(4, '\0'));
  EXPECT_EQ(line.substr(1499960, 4), std::string(4, '\0'));

  EXPECT_EQ(fingerprint(line), 3756112497364893140u) << "line file";
  EXPECT_EQ(fingerprint(testing::read_bytes(folder / "Lindra_Kestova_31407.sim")),
            3043353621990856269u)
      << "scenario file";
  EXPECT_EQ(fingerprint(testing::read_bytes(folder / "Lindra_Kestova_31407.dat")),
            17390025178050493541u)
      << "track file";
}

// A route of an author's own with a curve of every class, both ways, some
// running into each other, and gradients: its line file integrates every
// curvature the reader knows, so a system whose doubles differ shows here.
TEST(BuiltinOutput, ARouteWithEveryCurveClassCompilesToTheSameBytesOnEveryMachine) {
  std::string line = "[generale]\nlunghezza percorso, 12000\n[curve]\n";
  for (int k = 1; k <= 6; ++k) {
    const int at = 400 + 900 * (k - 1);
    line += "curvas" + std::to_string(k) + ", " + std::to_string(at) + ", 350\n";
    line += "curvad" + std::to_string(k) + ", " + std::to_string(at + 300) + ", 500\n";
    line += "pendenza, " + std::to_string(at) + ", " + std::to_string(k * 2 - 7) + "\n";
  }
  line += "[fine]\n";
  const std::string train =
      "[generale]\nvelocita, 0, 100\nstazione, 0, 7, 700, 0,0,0, 0,0,0, 0,0,0, 0, 8,0,0, A\n"
      "segnale, 3000, 1, 4,0,0, 0, 0, 0,0,0, 0\n[fine]\n";
  ScenarioModel model;
  model.scenario_name = "S";
  model.train_number = "1";
  SourceMap map;
  compile_scenario(model, true, {"l.txt", "t.txt", &line, &train}, map);
  ASSERT_EQ(model.error_code, 0);
  const auto files = compiled_images(model);
  ASSERT_EQ(files.size(), 3u);
  EXPECT_EQ(fingerprint(files[0].bytes), 7484115433089725878u) << "line file";
  EXPECT_EQ(fingerprint(files[1].bytes), 17580937294242188535u) << "scenario file";
  EXPECT_EQ(fingerprint(files[2].bytes), 16246392260198960442u) << "track file";
}

}  // namespace
}  // namespace tracciato
