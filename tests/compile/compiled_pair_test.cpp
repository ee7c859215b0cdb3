/*
 * Tests compile_pair, which compiles a line and a train text for a scenario name and train number
 * into a CompiledPair. The pair holds an outcome and, unless the compile stopped, the scenario's
 * plan, slots and cells. The first test rebuilds the files through compile_scenario and
 * compiled_images and checks that the pair's parts encode to the same bytes. The second test
 * checks that a stopped compile keeps only its outcome.
 */
#include "compile/compiled_pair.h"

#include <gtest/gtest.h>

#include <string>

#include "compile/memorizza_percorso.h"
#include "compile/write_compiled_files.h"
#include "describe/source_map.h"
#include "model/compiled_files.h"
#include "platform/byte_sink.h"

namespace tracciato {
namespace {

const std::string clean_line = "[generale]\nlunghezza percorso, 1000\n[fine]\n";
const std::string clean_train = "[generale]\nvelocita, 0, 100\n[fine]\n";

// The name "S" and the number "1" match what the reference compile sets by hand, so both compiles
// work from one identity.
CompiledPair compiled(const std::string& line, const std::string& train) {
  return compile_pair({"S", "1"}, {"l.txt", "t.txt", &line, &train});
}

// What the pair holds is what its files hold: encoded again, each gives
// back the bytes `compile --force` writes.
TEST(CompiledPair, HoldsWhatItsFilesHoldAFaultyPairAsFarAsItWasRead) {
  // A station at 425 m is not a multiple of 50. This records fault 8, checked below, yet the
  // compile still ends as ran.
  const std::string faulty_train =
      "[generale]\nvelocita, 0, 100\n"
      "stazione, 425, 12, 600, 0,0,0, 0,0,0, 0,0,0, 0, 0,0,0, X\n[fine]\n";
  for (const std::string& train : {clean_train, faulty_train}) {
    const CompiledPair pair = compiled(clean_line, train);
    ASSERT_TRUE(pair.scenario) << train;
    EXPECT_EQ(pair.outcome.end, CompileEnd::ran);
    ASSERT_TRUE(pair.scenario->plan);
    // A separate model is compiled the way `compile --force` does, as the reference for the bytes.
    ScenarioModel model;
    model.scenario_name = "S";
    model.train_number = "1";
    SourceMap map;
    compile_scenario(model, true, {"l.txt", "t.txt", &clean_line, &train}, map);
    StringSink line_file;
    StringSink scenario_file;
    StringSink track_file;
    // Each part of the pair goes through the same writer used for that file.
    write_line_file(*pair.scenario->plan, line_file);
    write_scenario_file(pair.scenario->slots, scenario_file);
    write_track_file(pair.scenario->cells, track_file);
    const std::vector<CompiledImage> images = compiled_images(model);
    ASSERT_EQ(images.size(), 3U);
    EXPECT_TRUE(images[0].bytes == line_file.bytes());
    EXPECT_TRUE(images[1].bytes == scenario_file.bytes());
    EXPECT_TRUE(images[2].bytes == track_file.bytes());
  }
  const CompiledPair faulty = compiled(clean_line, faulty_train);
  ASSERT_TRUE(faulty.outcome.diagnostic);
  EXPECT_EQ(faulty.outcome.diagnostic->code, 8);
}

TEST(CompiledPair, AStoppedCompileHoldsNothing) {
  const struct {
    std::string line;
    std::string train;
    CompileEnd end;
  } cases[] = {
      {"[generale]\n[fine]\n", clean_train, CompileEnd::no_track},
      {clean_line, "[generale]\nsegnale, 0, 1, 0,1,0, 0, 0, 0,0,0, 0\n", CompileEnd::place_taken},
  };
  for (const auto& c : cases) {
    const CompiledPair pair = compiled(c.line, c.train);
    EXPECT_EQ(pair.outcome.end, c.end) << c.line << c.train;
    EXPECT_FALSE(pair.scenario) << c.line << c.train;
    EXPECT_TRUE(pair.outcome.diagnostic) << c.line << c.train;
  }
}

}  // namespace
}  // namespace tracciato
