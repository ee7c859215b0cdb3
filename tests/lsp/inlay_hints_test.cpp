/*
 * Tests inlay_hints, which names each field of the records inside a requested range with a hint
 * placed at the first character of the field's value. labels flattens the hints to "line:character
 * label" so lists can be compared. The first test also checks the raw JSON: kind 2, the LSP
 * Parameter kind, with padding on the right.
 */
#include "lsp/inlay_hints.h"

#include <gtest/gtest.h>

#include "lsp/lsp_fixture.h"

namespace tracciato {
namespace {

using testing::description_pair;
using testing::short_pair;

// The labels of the hints, each at "line:character".
std::vector<std::string> labels(const nlohmann::json& hints) {
  std::vector<std::string> shown;
  for (const nlohmann::json& hint : hints) {
    shown.push_back(std::to_string(hint["position"]["line"].get<int>()) + ":" +
                    std::to_string(hint["position"]["character"].get<int>()) + " " +
                    hint["label"].get<std::string>());
  }
  return shown;
}

TEST(InlayHints, EachValueGetsItsFieldsNameBeforeIt) {
  // The range covers only "lunghezza percorso, 6000", whose value starts at character 20. The
  // progressiva line's hints fall after (2,0) and are left out.
  EXPECT_EQ(inlay_hints(short_pair(), Side::line, {{1, 0}, {2, 0}}), nlohmann::json::parse(R"json([
    {"position": {"line": 1, "character": 20}, "label": "L:", "kind": 2, "paddingRight": true}
  ])json"));
  EXPECT_EQ(labels(inlay_hints(short_pair(), Side::train, {{4, 0}, {4, 100}})),
            (std::vector<std::string>{
                "4:9 posizione:", "4:15 sx:", "4:18 s1:", "4:21 s2:", "4:24 s3:", "4:27 rapp:",
                "4:30 dx:", "4:33 d1:", "4:36 d2:", "4:39 d3:", "4:42 tempo:"}));
}

TEST(InlayHints, TextsEmptyFieldsAndBlankSeparatedNumbersAreNamedToo) {
  const auto pair = description_pair(
      "[generale]\nlunghezza percorso, 6000\n[cartelli]\n"
      "indicatori_vmax, 500, 100, 110, 120, 0, , , , 0\ncartello_indicatore, 2500, (PONTE)\n",
      "[generale]\norologio, 12 4 30\n[fine]\n");
  EXPECT_EQ(labels(inlay_hints(pair, Side::line, {{3, 0}, {5, 0}})),
            (std::vector<std::string>{"3:17 posizione:", "3:22 vas:", "3:27 vbs:", "3:32 vcs:",
                                      "3:37 strisces:", "3:40 vad:", "3:42 vbd:", "3:44 vcd:",
                                      "3:46 strisced:", "4:21 posizione:", "4:27 text:"}));
  EXPECT_EQ(labels(inlay_hints(pair, Side::train, {{0, 0}, {9, 0}})),
            (std::vector<std::string>{"1:10 h:", "1:13 m:", "1:15 s:"}));
}

TEST(InlayHints, OnlyThoseInTheRangeAreGiven) {
  // The range ends at the signal's third value, its start included.
  EXPECT_EQ(labels(inlay_hints(short_pair(), Side::train, {{4, 15}, {4, 18}})),
            (std::vector<std::string>{"4:15 sx:", "4:18 s1:"}));
  EXPECT_EQ(inlay_hints(short_pair(), Side::train, {{5, 0}, {9, 0}}), nlohmann::json::array());
}

TEST(InlayHints, ARecordPastAFaultThatStopsTheReadingStillGetsThem) {
  // A station that is no multiple of 50 stops the reading.
  const auto pair =
      description_pair(testing::short_line,
                       "[generale]\nstazione, 10, 12, 400, 0,0,0, 0,0,0, 0,0,0, 1, 8,30,0, ORVENA\n"
                       "velocita, 0, 100\n[fine]\n");
  // Hints come from each record's own fields, so the speed record after the failing station is
  // still named.
  EXPECT_EQ(labels(inlay_hints(pair, Side::train, {{2, 0}, {3, 0}})),
            (std::vector<std::string>{"2:10 position:", "2:13 speed:"}));
}

}  // namespace
}  // namespace tracciato
