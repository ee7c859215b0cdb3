/*
 * Tests DescriptionSession both through ServerFixture, a server driven by a controllable clock,
 * and on its own. Opening or changing a document schedules a check of its line-and-train pair for
 * a later turn. advance moves the clock and returns the messages sent: one publishDiagnostics for
 * each shown file, carrying the buffer's version only while the file is open. A check whose text
 * has changed since it was taken is dropped. Closing a file clears what no open file shows.
 * did_change applies edits in UTF-16 units to texts held in the code page.
 */
#include "lsp/description_session.h"

#include <gtest/gtest.h>

#include "lsp/request_params.h"
#include "lsp/server_fixture.h"

namespace tracciato {
namespace {

using std::chrono::milliseconds;
using testing::edit;
using testing::json;
using testing::path_text;
using testing::published_for;
using testing::ServerFixture;
using testing::TempFolder;
using testing::uri_of;
using testing::write_bytes;

// A line with two warnings and a signboard that a station's stop takes
// over, and a train with a signal laid twice.
const std::string line_text =
    "[generale]\nlunghezza percorso, 10000\n[curve]\npendeza, 2000, 4\npendenza, 3025 , 4\n"
    "[indicazioni]\ncartello_indicatore, 100, (PONTE)(VERZA)\n[fine]\n";
// The two identical signals at 1500 m draw error 16. The station's stop draws a replaced warning
// against the line's signboard.
const std::string train_text =
    "[generale]\nvelocita, 0, 100\n"
    "stazione, 0, 12, 400, 0,0,0, 0,0,0, 0,0,0, 1, 8,30,0, ORVENA\n"
    "segnale, 1500, 2, 3, 1, 0, 0, 0, 0,0,0, 0\n"
    "segnale, 1500, 2, 3, 1, 0, 0, 0, 0,0,0, 0\n[fine]\n";

// A range within a single line, with characters counted as UTF-16 units.
json range(int line, int start, int end) {
  return {{"start", {{"line", line}, {"character", start}}},
          {"end", {{"line", line}, {"character", end}}}};
}

// As LSP numbers them, severity 1 is an error and 2 is a warning.
json diagnostic(int severity, const std::string& code, json range, const std::string& message) {
  return {{"source", "tracciato"},
          {"severity", severity},
          {"code", code},
          {"range", std::move(range)},
          {"message", message}};
}

json related(const std::string& uri, json range, const std::string& message) {
  return {{"location", {{"uri", uri}, {"range", std::move(range)}}}, {"message", message}};
}

// The diagnostics as a list: a json made from one braced element is that
// element with clang, not an array of it.
json published(const std::string& uri, const std::vector<json>& diagnostics,
               std::optional<int> version) {
  // version is left out, not set to null, when the file is not open in the editor.
  json params = {{"uri", uri}, {"diagnostics", diagnostics}};
  if (version) params["version"] = *version;
  return params;
}

// The route's folder, with both descriptions on disk, and a server.
struct Route {
  // Members are built in order, so the folder exists before the URIs made from it. The constructor
  // writes both files before initialize.
  TempFolder folder;
  ServerFixture server;
  std::string line = uri_of(folder, "S_linea.txt");
  std::string train = uri_of(folder, "S_7-.txt");

  Route() {
    write_bytes(folder / "S_linea.txt", line_text);
    write_bytes(folder / "S_7-.txt", train_text);
    server.initialize();
  }
};

TEST(DescriptionSession, BothFilesAreShownWhatCheckFindsInThem) {
  Route r;
  EXPECT_TRUE(r.server.open(r.train, train_text, 3).empty());  // checked at the next turn
  // advance(0) runs the due check. It sends one publication for the train and one for its line,
  // even though only the train is open.
  const std::vector<json> sent = r.server.advance(milliseconds(0));
  ASSERT_EQ(sent.size(), 2U);
  const std::string reading = "\nsee docs/formats.md, 2. Reading a description text";
  // The line is not open, so it gets no version. In range(4, 10, 14), "pendenza, " takes
  // characters 0 to 9, which puts 3025 at 10 to 13. 3025 lies past 3000 = 60 × 50, so it is laid
  // from cell 60.
  EXPECT_EQ(published_for(sent, r.line),
            std::vector<json>{published(
                r.line,
                {diagnostic(2, "unknown-keyword", range(3, 0, 7),
                            "\"pendeza\" names no record: it and the values after it are "
                            "skipped; did you mean \"pendenza\"?" +
                                reading),
                 diagnostic(2, "off-grid", range(4, 10, 14),
                            "3025 m is not a multiple of 50: the record is laid from cell 60, "
                            "which holds metres 2950 to 3000\nsee docs/formats.md, 1. Positions "
                            "and cells")},
                std::nullopt)});
  json replaced = diagnostic(2, "replaced", range(2, 10, 11),
                             "the station's stop cell, cell 3, takes the place of a signboard, "
                             "which is lost\nsee docs/formats.md, 4.2 Stations");
  replaced["relatedInformation"] = json::array(
      {related(r.line, range(6, 21, 24), "cell 3 held a signboard, laid by this record")});
  json taken = diagnostic(1, "error 16", range(4, 9, 13),
                          "the signal's cell is already taken (at 1500 m)\nsee docs/formats.md, "
                          "7. Error codes");
  taken["relatedInformation"] = json::array(
      {related(r.train, range(3, 9, 13), "cell 31 already holds a signal, laid by this record")});
  // Only the train carries a version, the 3 it was opened with.
  EXPECT_EQ(published_for(sent, r.train),
            std::vector<json>{published(r.train, {replaced, taken}, 3)});
}

TEST(DescriptionSession, ACheckWaitsForAPauseInTheTyping) {
  Route r;
  r.server.open(r.train, train_text);
  r.server.advance(milliseconds(0));
  // Mend the second signal's position, a key at a time.
  EXPECT_TRUE(r.server.change(r.train, 2, {edit(4, 9, 4, 13, "1")}).empty());
  // Each change restarts the wait. 200 and 249 ms pass without a check, and only 250 ms after the
  // last change does one come.
  EXPECT_TRUE(r.server.advance(milliseconds(200)).empty());
  EXPECT_TRUE(r.server.change(r.train, 3, {edit(4, 10, 4, 10, "6")}).empty());
  EXPECT_TRUE(r.server.advance(milliseconds(249)).empty());
  EXPECT_TRUE(r.server.change(r.train, 4, {edit(4, 11, 4, 11, "00")}).empty());
  EXPECT_TRUE(r.server.advance(milliseconds(249)).empty());
  const std::vector<json> sent = r.server.advance(milliseconds(1));
  ASSERT_EQ(published_for(sent, r.train).size(), 1U);
  const json train = published_for(sent, r.train)[0];
  EXPECT_EQ(train["version"], 4);
  ASSERT_EQ(train["diagnostics"].size(), 1U);  // the signal at 1600 m is laid
  EXPECT_EQ(train["diagnostics"][0]["code"], "replaced");
  // The line is published again too, since one check covers the pair.
  EXPECT_EQ(published_for(sent, r.line).size(), 1U);
  EXPECT_TRUE(r.server.advance(milliseconds(1000)).empty());  // once per pause
}

TEST(DescriptionSession, ACheckOfATextChangedSinceIsDropped) {
  Route r;
  r.server.open(r.train, train_text);
  // The check is taken before the change, so it carries the old train text. run_pair_check and
  // publish are then called by hand.
  auto check = r.server.server().take_due_check(r.server.now());
  ASSERT_TRUE(check);
  r.server.change(r.train, 2, {edit(4, 0, 5, 0, "")});  // the second signal goes
  r.server.server().publish(run_pair_check(std::move(*check)));
  // publish sees that the train has changed since the check was taken, and sends nothing.
  EXPECT_TRUE(r.server.take().empty());
  // The change scheduled its own check, which comes once typing_pause has passed.
  const std::vector<json> sent = r.server.advance(typing_pause);
  ASSERT_EQ(published_for(sent, r.train).size(), 1U);
  EXPECT_EQ(published_for(sent, r.train)[0]["diagnostics"].size(), 1U);  // replaced, alone
}

TEST(DescriptionSession, TheOpenBufferTakesThePlaceOfTheDiskInBothFiles) {
  Route r;
  const std::string mended_line =
      "[generale]\nlunghezza percorso, 10000\n[curve]\npendenza, 2000, 4\npendenza, 3050, 4\n"
      "[fine]\n";
  // Both files are open, so neither disk text is read. The mended line has 3050 on the grid, no
  // misspelling and no signboard, and the train has a single signal.
  r.server.open(r.line, mended_line);
  r.server.open(r.train,
                "[generale]\nvelocita, 0, 100\n"
                "stazione, 0, 12, 400, 0,0,0, 0,0,0, 0,0,0, 1, 8,30,0, ORVENA\n"
                "segnale, 1500, 2, 3, 1, 0, 0, 0, 0,0,0, 0\n[fine]\n");
  // Each file gets its own publication from the single check, with version 1 and no findings.
  const std::vector<json> sent = r.server.advance(milliseconds(0));
  // One check for the two, each shown it.
  EXPECT_EQ(sent, (std::vector<json>{
                      {{"jsonrpc", "2.0"},
                       {"method", "textDocument/publishDiagnostics"},
                       {"params", published(r.line, {}, 1)}},
                      {{"jsonrpc", "2.0"},
                       {"method", "textDocument/publishDiagnostics"},
                       {"params", published(r.train, {}, 1)}},
                  }));
}

TEST(DescriptionSession, AFileWithoutItsPartnerIsCheckedAloneAndTheStandInIsNotShown) {
  TempFolder folder;
  ServerFixture server;
  server.initialize();
  // Only the train exists, open but not on disk. Its line is made up and gets no publication.
  const std::string train = uri_of(folder, "S_7-.txt");
  // No station and no signal: missing-section speaks of the two as a whole.
  server.open(train, "[generale]\nvelocita, 0, 100\nabbattimento, 60125, 0\n[fine]\n");
  const std::vector<json> sent = server.advance(milliseconds(0));
  ASSERT_EQ(sent.size(), 1U);
  // 60125 is off the grid. 60100 = 1202 × 50 is the end of cell 1202, where the record is laid.
  EXPECT_EQ(published_for(sent, train),
            std::vector<json>{published(
                train,
                {diagnostic(2, "off-grid", range(2, 14, 19),
                            "60125 m is not a multiple of 50: the record is laid from cell 1202, "
                            "which holds metres 60050 to 60100\nsee docs/formats.md, 1. "
                            "Positions and cells")},
                1)});
}

TEST(DescriptionSession, AFaultOfNoPlaceStandsOnTheLinesFirstLine) {
  Route r;
  // Three abbattimento records and a rallentamento leave no free cell before the slowdown start,
  // so error 12 is raised. This train text has no [fine].
  const std::string train_of_faults =
      "[generale]\n"
      "abbattimento, 27750, 0\nabbattimento, 27700, 0\nabbattimento, 27650, 0\n"
      "rallentamento, 27950, 30, 800, 0, 0, 0\n";
  // A line long enough for these positions is written over the Route's line before the check reads
  // it.
  write_bytes(r.folder / "S_linea.txt", "[generale]\nlunghezza percorso, 68000\n[fine]\n");
  r.server.open(r.train, train_of_faults);
  const std::vector<json> sent = r.server.advance(milliseconds(0));
  json fault = diagnostic(1, "error 12", range(0, 0, 10),
                          "no free cell for an advance point before a slowdown start, the "
                          "slowdown start's cell 560 (at 28000 m)\nsee docs/formats.md, 7. Error "
                          "codes");
  fault["relatedInformation"] =
      json::array({related(r.train, range(4, 15, 20),
                           "cell 560 holds a slowdown start point, laid by this "
                           "record")});
  const std::vector<json> line = published_for(sent, r.line);
  ASSERT_EQ(line.size(), 1U);
  EXPECT_EQ(line[0]["diagnostics"], json::array({fault}));
}

TEST(DescriptionSession, ACharacterTheCodePageLacksIsNamedWhereTheEditorShowsIt) {
  TempFolder folder;
  ServerFixture server;
  server.initialize();
  const std::string line = uri_of(folder, "S_linea.txt");
  server.open(line,
              "[generale]\nlunghezza percorso, 10000\n[indicazioni]\n"
              "cartello_indicatore, 100, (\xF0\x9F\x9A\x86 PONTE \xE2\x86\x92)\n[fine]\n");
  // The message names a byte of the code-page text, while the range counts the UTF-16 units the
  // editor shows.
  const json diagnostics = server.advance(milliseconds(0)).at(0)["params"]["diagnostics"];
  ASSERT_EQ(diagnostics.size(), 1U);
  EXPECT_EQ(diagnostics[0]["code"], "encoding");
  EXPECT_EQ(diagnostics[0]["range"], range(3, 27, 38));  // 🚆 is two UTF-16 units
  EXPECT_EQ(diagnostics[0]["message"],
            "byte 81 is no character of Windows-1252, in which the descriptions are read\nsee "
            "docs/formats.md, 2. Reading a description text");
}

TEST(DescriptionSession, ClosingAFileBringsBackItsDiskAndEmptiesWhatNoOneShows) {
  Route r;
  r.server.open(r.line, line_text);
  r.server.open(r.train, "[generale]\n[fine]\n");
  r.server.advance(milliseconds(0));
  // The train closed: the line is checked with the train on disk.
  EXPECT_TRUE(r.server.close(r.train).empty());
  std::vector<json> sent = r.server.advance(milliseconds(0));
  ASSERT_EQ(published_for(sent, r.train).size(), 1U);
  EXPECT_EQ(published_for(sent, r.train)[0]["diagnostics"].size(), 2U);  // from the disk
  // No version is sent, since the train is no longer open.
  EXPECT_FALSE(published_for(sent, r.train)[0].contains("version"));
  // The line closed too: nothing is shown of either.
  sent = r.server.close(r.line);
  EXPECT_EQ(sent, (std::vector<json>{
                      {{"jsonrpc", "2.0"},
                       {"method", "textDocument/publishDiagnostics"},
                       {"params", published(r.train, {}, std::nullopt)}},
                      {{"jsonrpc", "2.0"},
                       {"method", "textDocument/publishDiagnostics"},
                       {"params", published(r.line, {}, std::nullopt)}},
                  }));
  EXPECT_TRUE(r.server.advance(milliseconds(1000)).empty());
}

TEST(DescriptionSession, ALineIsShownWhatItsOwnTrainFinds) {
  Route r;
  // On disk S_8 is bare, but its buffer holds the station and a single signal.
  write_bytes(r.folder / "S_8-.txt", "[generale]\n[fine]\n");
  const std::string other = uri_of(r.folder, "S_8-.txt");
  r.server.open(r.line, line_text);
  r.server.open(other,
                "[generale]\nvelocita, 0, 100\n"
                "stazione, 0, 12, 400, 0,0,0, 0,0,0, 0,0,0, 1, 8,30,0, ORVENA\n"
                "segnale, 1500, 2, 3, 1, 0, 0, 0, 0,0,0, 0\n[fine]\n");
  r.server.advance(milliseconds(0));
  // Of the open trains the first by name is the line's own: S_7 is opened.
  r.server.open(r.train, train_text);
  // The line now pairs with S_7 and shows the line's own two warnings. S_7 shows its replaced
  // warning and error 16.
  const std::vector<json> sent = r.server.advance(milliseconds(0));
  const std::vector<json> line = published_for(sent, r.line);
  ASSERT_EQ(line.size(), 1U);
  EXPECT_EQ(line[0]["diagnostics"].size(), 2U);
  ASSERT_EQ(published_for(sent, r.train).size(), 1U);
  EXPECT_EQ(published_for(sent, r.train)[0]["diagnostics"].size(), 2U);
  // S_8, checked with the line, is shown its own findings alone.
  ASSERT_EQ(published_for(sent, other).size(), 1U);
  const json others = published_for(sent, other)[0]["diagnostics"];
  ASSERT_EQ(others.size(), 1U);
  EXPECT_EQ(others[0]["code"], "replaced");
}

// The session alone, for the texts its buffers hold.
struct Session {
  // Every message the session sends, in order.
  std::vector<json> sent;
  // Declared after sent, so the vector is built before the session that fills it.
  DescriptionSession session{[this](const json& message) { sent.push_back(message); }};
  // A fixed time point passed to each call; the clock never moves here.
  ServerClock::time_point now{};

  // The text the session reads for a uri through its pair, whether open buffer or disk, or
  // "(none)" when no pair is made.
  std::string text(const std::string& uri) const {
    const auto pair = session.pair_for(uri);
    return pair ? pair->first.file(pair->second).text : "(none)";
  }
};

TEST(DescriptionSession, ChangesApplyInTurnInUtf16UnitsWhichAreBytesHere) {
  TempFolder folder;
  const std::string uri = uri_of(folder, "S_linea.txt");
  Session s;
  s.session.did_open(
      {{"textDocument", {{"uri", uri}, {"version", 1}, {"text", "PRAD\xC3\x88\r\n"}}}}, s.now);
  s.session.did_change(
      {{"textDocument", {{"uri", uri}, {"version", 2}}},
       {"contentChanges",
        {edit(0, 5, 0, 5, " \xF0\x9F\x9A\x86 "),  // after È: one byte in, two units out
         edit(0, 8, 0, 8, "\xE2\x82\xAC"),        // after the two units of 🚆
         edit(1, 0, 1, 0, "[fine]"), edit(0, 0, 0, 1, "p")}}},
      s.now);
  EXPECT_EQ(s.text(uri), "pRAD\xC8 \x81\x81\x80 \r\n[fine]");
  // Out of range, given backwards: brought inside the text.
  s.session.did_change({{"textDocument", {{"uri", uri}, {"version", 3}}},
                        {"contentChanges", json::array({edit(9, 9, 1, 2, "!")})}},
                       s.now);
  EXPECT_EQ(s.text(uri), "pRAD\xC8 \x81\x81\x80 \r\n[f!");
  // A whole text.
  s.session.did_change({{"textDocument", {{"uri", uri}, {"version", 4}}},
                        {"contentChanges", json::array({{{"text", "[generale]"}}})}},
                       s.now);
  // A change with no range replaces the whole text.
  EXPECT_EQ(s.text(uri), "[generale]");
}

TEST(DescriptionSession, AChangeItCannotReadOrToAFileNotOpenChangesNothing) {
  TempFolder folder;
  write_bytes(folder / "S_linea.txt", "on disk");
  const std::string uri = uri_of(folder, "S_linea.txt");
  Session s;
  const json not_open = {{"textDocument", {{"uri", uri}, {"version", 2}}},
                         {"contentChanges", json::array({edit(0, 0, 0, 0, "x")})}};
  // A change to a uri that is not open is ignored. The disk text stays and no check is scheduled.
  s.session.did_change(not_open, s.now);
  EXPECT_EQ(s.text(uri), "on disk");
  EXPECT_FALSE(s.session.next_check());
  s.session.did_open({{"textDocument", {{"uri", uri}, {"version", 1}, {"text", "abc"}}}}, s.now);
  // Each batch has a readable first edit and an unreadable second, or is not an array at all.
  // InvalidParams is thrown, and even the first edit is not kept.
  for (const json& changes : {json{edit(0, 0, 0, 1, "x"), {{"range", 5}, {"text", "y"}}},
                              json{edit(0, 0, 0, 1, "x"), {{"text", 5}}}, json("abc")}) {
    EXPECT_THROW(
        s.session.did_change(
            {{"textDocument", {{"uri", uri}, {"version", 2}}}, {"contentChanges", changes}}, s.now),
        InvalidParams);
    EXPECT_EQ(s.text(uri), "abc");
  }
  // Closing a uri that was never opened leaves the open one untouched.
  s.session.did_close({{"textDocument", {{"uri", "file:///elsewhere/S_linea.txt"}}}}, s.now);
  EXPECT_EQ(s.text(uri), "abc");
}

}  // namespace
}  // namespace tracciato
