/*
 * Checks how published_diagnostics turns ShownFindings into LSP diagnostics, one JSON array per
 * file: index 0 for the line description, 1 for the train description, each present even when
 * empty. The helpers build a pair, 1-based places, warnings and the expected JSON with 0-based
 * ranges, so each test compares whole arrays: ranges cut from the file text, notes turned into
 * related locations or message lines, and findings that are not published.
 */
#include "lsp/published_diagnostics.h"

#include <gtest/gtest.h>

namespace tracciato {
namespace {

using nlohmann::json;

// The URIs go in the order of the arrays: the line description first, the train description
// second.
const std::array<std::string, 2> uris = {"file:///r/l.txt", "file:///r/t.txt"};

DescriptionPair pair_of(std::string line, std::string train, bool train_stand_in = false) {
  return {{"l.txt", std::move(line), false}, {"t.txt", std::move(train), train_stand_in}, "S", "1"};
}

SourceLocation at(const char* file, int line, int column) {
  return {file, line, column, nullptr};
}

// A warning's name becomes its LSP code with severity 2; the errors below leave the name empty and
// get the code "error N" from their number, with severity 1.
Diagnostic warning(const char* name, std::optional<SourceLocation> place, const char* message) {
  return {Severity::warning, 0, name, std::move(place), message, {}, std::nullopt};
}

json range(int line, int start, int end) {
  return {{"start", {{"line", line}, {"character", start}}},
          {"end", {{"line", line}, {"character", end}}}};
}

json diagnostic(int severity, const char* code, json range, const char* message) {
  return {{"source", "tracciato"},
          {"severity", severity},
          {"code", code},
          {"range", std::move(range)},
          {"message", message}};
}

TEST(PublishedDiagnostics, ARangeCoversTheFieldToItsCommaOrTheLinesEndBlanksLeftOut) {
  const DescriptionPair pair =
      pair_of("[generale]  \npendenza, 3025 \t, 4\ncurvad3, 1000,  400  \n", "x");
  ShownFindings found;
  for (const SourceLocation& place : {at("l.txt", 2, 11), at("l.txt", 3, 16), at("l.txt", 3, 22),
                                      at("l.txt", 2, 200), at("l.txt", 0, 0)}) {
    found.diagnostics.push_back(warning("off-grid", place, "m"));
  }
  const auto published = published_diagnostics(found, pair, uris);
  EXPECT_EQ(published[0], json::array({
                              diagnostic(2, "off-grid", range(1, 10, 14), "m"),
                              diagnostic(2, "off-grid", range(2, 15, 19), "m"),
                              diagnostic(2, "off-grid", range(2, 21, 21), "m"),  // at the end
                              diagnostic(2, "off-grid", range(1, 19, 19), "m"),  // past it
                              diagnostic(2, "off-grid", range(0, 0, 10), "m"),   // the whole file
                          }));
  // The train description had no findings, yet its array is there, empty.
  EXPECT_EQ(published[1], json::array());
}

TEST(PublishedDiagnostics, NotesArePlacesOfTheirOwnOrLinesOfTheMessage) {
  const DescriptionPair pair =
      pair_of("[generale]\ncartello_indicatore, 100, (A)\n", "[generale]\nstazione, 0, 12, 400\n");
  Diagnostic replaced = warning("replaced", at("t.txt", 2, 11), "takes the place of a signboard");
  replaced.notes = {{at("l.txt", 2, 22), "cell 3 held a signboard"},
                    {std::nullopt, "see docs/formats.md, 4.2 Stations"}};
  Diagnostic fault{Severity::error, 12, {}, std::nullopt, "no free cell", {}, 28000};
  fault.notes = {{at("t.txt", 2, 14), "cell 560 holds a slowdown start point"},
                 {std::nullopt, "see docs/formats.md, 7. Error codes"},
                 {std::nullopt, "the check stops here"}};
  ShownFindings found;
  found.diagnostics = {replaced, fault};
  const auto published = published_diagnostics(found, pair, uris);
  // The placed note becomes relatedInformation with its own file's URI and the range of "100", 21
  // to 24; the placeless note is appended to the message after a line break.
  json with_note = diagnostic(2, "replaced", range(1, 10, 11),
                              "takes the place of a signboard\nsee docs/formats.md, 4.2 Stations");
  with_note["relatedInformation"] = {{{"location", {{"uri", uris[0]}, {"range", range(1, 21, 24)}}},
                                      {"message", "cell 3 held a signboard"}}};
  // A fault of no place: the line description's first line.
  json placeless =
      diagnostic(1, "error 12", range(0, 0, 10),
                 "no free cell\nsee docs/formats.md, 7. Error codes\nthe check stops here");
  // The fault has no place, so it is published on the line description's first line, while its
  // related location keeps the train description's URI and the range of "12".
  placeless["relatedInformation"] = {{{"location", {{"uri", uris[1]}, {"range", range(1, 13, 15)}}},
                                      {"message", "cell 560 holds a slowdown start point"}}};
  EXPECT_EQ(published[0], json::array({placeless}));
  EXPECT_EQ(published[1], json::array({with_note}));
}

// With train_stand_in set, nothing placed in t.txt is published and the note in t.txt is dropped
// from the off-grid warning; both missing-section warnings at 0:0 are left out too, while the
// placeless error still lands on the line description's first line.
TEST(PublishedDiagnostics, NothingIsSaidOfAStandInNorOfThePairAsAWhole) {
  const DescriptionPair pair = pair_of("[generale]\npendenza, 1, 2\n", "[generale]\n", true);
  Diagnostic noted = warning("off-grid", at("l.txt", 2, 11), "off the grid");
  noted.notes = {{at("t.txt", 1, 1), "in the stand-in"}};
  ShownFindings found;
  found.diagnostics = {
      warning("missing-section", at("t.txt", 0, 0), "the train description lays no station"),
      warning("missing-section", at("l.txt", 0, 0), "no [generale]"),
      warning("empty-value", at("t.txt", 1, 3), "in the stand-in"),
      noted,
      {Severity::error, 13, {}, std::nullopt, "no free cell", {}, std::nullopt},
  };
  const auto published = published_diagnostics(found, pair, uris);
  EXPECT_EQ(published[0], json::array({
                              diagnostic(2, "off-grid", range(1, 10, 11), "off the grid"),
                              diagnostic(1, "error 13", range(0, 0, 10), "no free cell"),
                          }));
  EXPECT_EQ(published[1], json::array());
}

}  // namespace
}  // namespace tracciato
