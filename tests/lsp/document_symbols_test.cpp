/*
 * Tests document_symbols, which outlines one side of a description pair as LSP symbols. Each
 * section header becomes a symbol, and each feature record inside it becomes a child, named by its
 * keyword and metres or by its own name, with the kilometre in the detail. The outline helper
 * flattens the nested JSON into indented strings, so most tests compare names and details without
 * ranges. The first test checks the full JSON, including kinds, ranges and selection ranges.
 */
#include "lsp/document_symbols.h"

#include <gtest/gtest.h>

#include "lsp/lsp_fixture.h"

namespace tracciato {
namespace {

using testing::description_pair;
using testing::short_line;
using testing::short_pair;

// Each symbol as "name (detail)", a section's children indented under it.
std::vector<std::string> outline(const nlohmann::json& symbols, const std::string& indent = "") {
  std::vector<std::string> lines;
  // Depth-first order: a symbol's line is pushed before its children's lines, so each child sits
  // directly under its section, as the expected vectors list them.
  for (const nlohmann::json& s : symbols) {
    std::string line = indent + s["name"].get<std::string>();
    // Sections carry no detail and appear bare. Records show theirs in parentheses, e.g. "curvad3
    // 1000 m (km 3+000)".
    if (s.contains("detail")) line += " (" + s["detail"].get<std::string>() + ")";
    lines.push_back(line);
    // Every symbol in these results carries a "children" array, empty for leaves, so the recursion
    // ends at a record.
    for (std::string& child : outline(s["children"], indent + "  ")) lines.push_back(child);
  }
  return lines;
}

// Kinds are LSP SymbolKind numbers: 3 for sections, 12 for the curve, 15 for the signboard. A
// section's range runs from its header to the end of its last line; "progressiva chilometrica uno,
// 1000, 2000, 0" is 43 characters, hence (2,43). The selectionRange covers only the header or
// keyword, e.g. "cartello_indicatore" is 0..19. The final [fine] ends at (8,0), the empty line
// after the text's last line end. The km details follow the progressive, which puts km 3+000 at
// metre 1000, so 2500 m gives km 4+500.
TEST(DocumentSymbols, SectionsHoldTheFeaturesEachAtItsPosition) {
  EXPECT_EQ(document_symbols(short_pair(), Side::line), nlohmann::json::parse(R"json([
    {"name": "[generale]", "kind": 3, "children": [],
     "range": {"start": {"line": 0, "character": 0}, "end": {"line": 2, "character": 43}},
     "selectionRange": {"start": {"line": 0, "character": 0}, "end": {"line": 0, "character": 10}}},
    {"name": "[curve]", "kind": 3,
     "range": {"start": {"line": 3, "character": 0}, "end": {"line": 4, "character": 18}},
     "selectionRange": {"start": {"line": 3, "character": 0}, "end": {"line": 3, "character": 7}},
     "children": [
       {"name": "curvad3 1000 m", "detail": "km 3+000", "kind": 12, "children": [],
        "range": {"start": {"line": 4, "character": 0}, "end": {"line": 4, "character": 18}},
        "selectionRange": {"start": {"line": 4, "character": 0}, "end": {"line": 4, "character": 7}}}]},
    {"name": "[cartelli]", "kind": 3,
     "range": {"start": {"line": 5, "character": 0}, "end": {"line": 6, "character": 34}},
     "selectionRange": {"start": {"line": 5, "character": 0}, "end": {"line": 5, "character": 10}},
     "children": [
       {"name": "cartello_indicatore 2500 m", "detail": "km 4+500, (PONTE)", "kind": 15,
        "children": [],
        "range": {"start": {"line": 6, "character": 0}, "end": {"line": 6, "character": 34}},
        "selectionRange": {"start": {"line": 6, "character": 0}, "end": {"line": 6, "character": 19}}}]},
    {"name": "[fine]", "kind": 3, "children": [],
     "range": {"start": {"line": 7, "character": 0}, "end": {"line": 8, "character": 0}},
     "selectionRange": {"start": {"line": 7, "character": 0}, "end": {"line": 7, "character": 6}}}
  ])json"));
}

// A station with a name is shown by that name, with its metres moved into the detail. The station
// whose name field is blank falls back to keyword and metres, like the other records. The km on
// the train side comes from the line's progressive: 2000 m reads as km 4+000, and 1600 m as km
// 3+600.
TEST(DocumentSymbols, AStationIsNamedByItsName) {
  const auto pair =
      description_pair(short_line,
                       "[generale]\nvelocita, 0, 100\n[stazioni]\n"
                       "stazione, 0, 12, 400, 0,0,0, 0,0,0, 0,0,0, 1, 8,30,0, CITT\xC0\n"
                       "stazione, 2000, 12, 400, 0,0,0, 0,0,0, 0,0,0, 1, 8,34,0,   \n"
                       "[rallentamenti]\nrallentamento, 4500, 60, 300, 0, 1, 0\n"
                       "[segnali]\nsegnale, 1600, 2, 5, 6, 0, 0, 1, 3, 1, 0, 0\n");
  // The name's code-page byte comes back as its two-byte UTF-8 form, since the editor works in
  // UTF-8.
  EXPECT_EQ(outline(document_symbols(pair, Side::train)),
            (std::vector<std::string>{"[generale]", "[stazioni]", "  CITT\xC3\x80 (0 m, km 0+000)",
                                      "  stazione 2000 m (km 4+000)", "[rallentamenti]",
                                      "  rallentamento 4500 m (km 6+500)", "[segnali]",
                                      "  segnale 1600 m (km 3+600)"}));
}

// The signal's fields break after "0," and go on in the next line. Its range must still end at the
// last value: "0, 1, 3, 1, 0, 0" is 16 characters, hence (4,16).
TEST(DocumentSymbols, ARecordThatRunsOverLinesKeepsThemInItsRange) {
  const auto pair = description_pair(short_line,
                                     "[generale]\nvelocita, 0, 100\n[segnali]\n"
                                     "segnale, 1600, 2, 5, 6, 0,\n0, 1, 3, 1, 0, 0\n[fine]\n");
  // Index 1 is [segnali], since [generale] comes first.
  const nlohmann::json signal = document_symbols(pair, Side::train)[1]["children"][0];
  EXPECT_EQ(signal["range"], nlohmann::json::parse(R"json(
    {"start": {"line": 3, "character": 0}, "end": {"line": 4, "character": 16}})json"));
}

}  // namespace
}  // namespace tracciato
