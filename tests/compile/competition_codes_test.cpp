#include "compile/competition_codes.h"

#include <gtest/gtest.h>

#include <string>

namespace tracciato {
namespace {

ScenarioModel identity(const std::string& train_number, const std::string& scenario_name) {
  ScenarioModel model;
  model.slots[slot::train_header].name = train_number;
  model.slots[slot::scenario_header].name = scenario_name;
  return model;
}

// The identity is the train number then the scenario name, ASCII letters
// folded to lower case, cut or padded with "qqrrssttuuvvwwxxyyzzqqrrs" to
// 25 bytes, each counted unsigned: the plain code sums them, the weighted
// one sums k x byte k.
TEST(CompetitionCodes, SumTheFirst25BytesOfTheIdentity) {
  const struct {
    const char* train_number;
    const char* scenario_name;
    int plain;
    int weighted;
    const char* why;
  } cases[] = {
      // "abcd" + "qqrrssttuuvvwwxxyyzzq": 394 + 2 x (113 + ... + 122) + 113.
      {"ab", "Cd", 2857, 38220, "a worked example"},
      // 2 x (113 + ... + 122) + 113 + 113 + 114 + 114 + 115.
      {"", "", 2919, 38097, "the padding alone"},
      // a .. y: 25 x 109; sum k x (96 + k) for k = 1 .. 25.
      {"abcde", "fghijklmnopqrstuvwxy", 2725, 36725, "exactly 25 bytes"},
      {"abcde", "fghijklmnopqrstuvwxyz", 2725, 36725, "a 26th byte is ignored"},
      {"abcde", "fghijklmnopqrstuvwxyZ_0123456789", 2725, 36725, "so is a longer tail"},
      // 192 stays 192 (not a letter, not 224, not negative); "_" and "["
      // (91, right after 'Z') stay as they are.
      {"", "\xC0_[", 2954, 38247, "only ASCII letters fold"},
      {"", "_", 2899, 38121, "an underscore"},
      // "31407lindra_kestova" + "qqrrss": 255 + 1494 + 684.
      {"31407", "Lindra_Kestova", 2433, 34920, "the built-in identity"},
  };
  for (const auto& c : cases) {
    const ScenarioModel model = identity(c.train_number, c.scenario_name);
    EXPECT_EQ(codice_gara_og(model), c.plain) << c.why;
    EXPECT_EQ(codice_gara_st(model), c.weighted) << c.why;
  }
}

// Pairs of identities that give the same codes, or differ.
TEST(CompetitionCodes, LetterCaseAndTheSplitOfTheIdentityDoNotCountItsOrderDoes) {
  const struct {
    ScenarioModel a;
    ScenarioModel b;
    bool same;
  } cases[] = {
      {identity("", "Ab"), identity("", "aB"), true},
      {identity("", "Ab"), identity("", "ab"), true},
      {identity("AB", ""), identity("", "ab"), true},
      {identity("ab", "cd"), identity("abcd", ""), true},
      {identity("ab", "cd"), identity("", "abcd"), true},
      {identity("ab", "cd"), identity("cd", "ab"), false},
  };
  for (const auto& c : cases) {
    const bool same =
        codice_gara_og(c.a) == codice_gara_og(c.b) && codice_gara_st(c.a) == codice_gara_st(c.b);
    EXPECT_EQ(same, c.same) << c.a.slots[slot::train_header].name << "+"
                            << c.a.slots[slot::scenario_header].name << " against "
                            << c.b.slots[slot::train_header].name << "+"
                            << c.b.slots[slot::scenario_header].name;
  }
}

}  // namespace
}  // namespace tracciato
