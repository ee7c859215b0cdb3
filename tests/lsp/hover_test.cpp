/*
 * Tests hover, which explains in markdown what sits under a position in a description. On a
 * keyword it lists the record's fields; on a value it gives the field's number, meaning and value,
 * where the compiled files keep it, what they read back, and any warning tied to that field.
 * hover_text reduces a reply to its markdown, or to "null" when nothing is said, so tests can
 * compare text alone. Positions are zero-based lines and UTF-16 characters, and the reply's range
 * covers just the hovered token.
 */
#include "lsp/hover.h"

#include <gtest/gtest.h>

#include "lsp/lsp_fixture.h"

namespace tracciato {
namespace {

using testing::description_pair;
using testing::short_line;
using testing::short_pair;
using testing::short_train;

std::string hover_text(const DescriptionPair& pair, Side side, TextPosition at) {
  const nlohmann::json result = hover(pair, side, at);
  // A null reply means there is nothing to say at that place. Mapping it to the word "null" lets
  // the text tests compare it like any other answer.
  return result.is_null() ? "null" : result["contents"]["value"].get<std::string>();
}

// Position (4,15) of "segnale, 1600, 2, 5, ..." is the "2" of sx, so the range is 15..16. The
// packed value is 10·rapp + 3·sx + dx = 10·0 + 3·2 + 1 = 7, with rapp from field 6 and dx from
// field 7.
TEST(Hover, AValueTellsItsFieldAndWhatTheFilesKeepOfIt) {
  // The signal's sx, on line 5: packed with rapp and dx into value4.
  EXPECT_EQ(hover(short_pair(), Side::train, {4, 15}), nlohmann::json::parse(R"json({
    "contents": {"kind": "markdown", "value":
      "**signal** `segnale`, field 2 of 11: `sx`\n\nthe left-hand aspect; 2 starts the timer\n\nValue: `2`.\n\nKept in: `value4`; the boards' `approach` = 10·(3·sx + dx) + 1..4.\n\nIn the files, value4 = 10 * rapp + 3 * sx + dx is stored as 7, which reads back as rapp = 0, sx = 2, dx = 1."},
    "range": {"start": {"line": 4, "character": 15}, "end": {"line": 4, "character": 16}}
  })json"));
}

TEST(Hover, APositionTellsItsCellAndTheLinesKilometre) {
  // Cell i holds metres (i-1)·50 to i·50, so 1600 m is laid from cell 33 (1600..1650). The boards
  // then go in cells 31, 29, 27 and 25.
  EXPECT_EQ(hover_text(short_pair(), Side::train, {4, 11}),
            "**signal** `segnale`, field 1 of 11: `posizione` (m)\n\nwhere the signal stands\n\n"
            "Value: `1600` m, at km 3+600; laid from cell 33, which holds metres 1600 to 1650.\n\n"
            "Kept in: its point cell i, kind 1; boards in i - 2, i - 4, i - 6, i - 8.");
  // Off the grid, the record is laid from the cell the position rounds to.
  const auto pair = description_pair(short_line, "[generale]\nvelocita, 1010, 100\n[fine]\n");
  // round(1010/50) = round(20.2) = 20, and cell 20 holds 950..1000. Being the first speed record
  // and off the 50 m grid, 1010 m also raises two warnings, each appended with its flag.
  EXPECT_EQ(hover_text(pair, Side::train, {1, 10}),
            "**speed limit** `velocita`, field 1 of 2: `position` (m)\n\n"
            "where the speed limit starts\n\n"
            "Value: `1010` m, at km 3+010; laid from cell 20, which holds metres 950 to 1000.\n\n"
            "Kept in: the first cell of its run, `round(position/50)`.\n\n"
            "**warning**: the first speed limit record starts at 1010 m: the track before it "
            "gets 0; start the profile with a record at 0 m `[-Wprofile-start]`\n\n"
            "**warning**: 1010 m is not a multiple of 50: the record is laid from cell 20, which "
            "holds metres 950 to 1000 `[-Woff-grid]`");
}

TEST(Hover, ACurveTellsItsMetresAndClass) {
  // Character 10 falls inside "1000" of "curvad3, 1000, 400". The curve ends at 1000 + 400 = 1400
  // m, which the progressive puts at km 3+400.
  EXPECT_EQ(hover_text(short_pair(), Side::line, {4, 10}),
            "**curve** `curvaXn`, field 1 of 2: `start` (m)\n\nwhere the curve starts\n\n"
            "Value: `1000` m, at km 3+000; the curve runs to 1400 m, km 3+400, and lays no "
            "cell.\n\nKept in: the line file's rows from start + 1; no cell.");
  // On the keyword, the record is named by its generic entry `curvaXn`, and the digit in "curvad3"
  // gives the class.
  EXPECT_EQ(hover_text(short_pair(), Side::line, {4, 3}),
            "**curve** `curvaXn`, 2 fields: `start` (m), `length` (m)\n\nRead as class 3.\n\n"
            "See docs/formats.md, 3.2 Feature records.");
}

TEST(Hover, AKeywordTellsItsRecordsFieldsAndSection) {
  // A keyword hover lists all 11 fields, with units where they have them, and its range spans the
  // keyword, 0..7.
  EXPECT_EQ(hover(short_pair(), Side::train, {4, 0}), nlohmann::json::parse(R"json({
    "contents": {"kind": "markdown", "value":
      "**signal** `segnale`, 11 fields: `posizione` (m), `sx`, `s1`, `s2`, `s3`, `rapp`, `dx`, `d1`, `d2`, `d3`, `tempo` (s)\n\nSee docs/formats.md, 4.4 Signals."},
    "range": {"start": {"line": 4, "character": 0}, "end": {"line": 4, "character": 7}}
  })json"));
  // One field may name two records, each read in turn.
  const auto pair = description_pair(
      "[generale]\nlunghezza percorso, 6000\n[x]\npendenza montagna, 0, 2, 1000, 1400, 2\n[fine]\n",
      short_train);
  // "pendenza montagna" holds two keywords. Both records are described, separated by a rule, and
  // the loose-keyword warning tells which one the reading takes.
  EXPECT_EQ(hover_text(pair, Side::line, {3, 0}),
            "**gradient** `pendenza`, 2 fields: `position` (m), `gradient` (‰)\n\n"
            "See docs/formats.md, 3.2 Feature records.\n\n---\n\n"
            "**montagna** `montagna`, 3 fields: `inizio` (m), `fine` (m), `tipo`\n\n"
            "See docs/formats.md, 3.2 Feature records.\n\n"
            "**warning**: \"pendenza montagna\" is read as a \"pendenza\" record because it "
            "holds that keyword: a keyword stands alone in its field, and a comment needs a "
            "hyphen (-) to be skipped `[-Wloose-keyword]`");
}

TEST(Hover, TextsAndTimesAreShownAsTheyAreKept) {
  const auto pair = description_pair(
      short_line, "[generale]\nstazione, 0, 12, 400, 0,0,0, 0,0,0, 0,0,0, 1, 8,75,0, CITT\xC0\n");
  // The name is kept byte for byte and shown re-encoded to UTF-8.
  EXPECT_EQ(hover_text(pair, Side::train, {1, 56}),
            "**station** `stazione`, field 17 of 17: `name`\n\n"
            "the station's name, to the end of the line\n\nValue: `CITT\xC3\x80`.\n\n"
            "Kept in: slot `name`, as written.");
  // Minutes of 75 are not rejected: 8 h 75 min carries over to 09:15:00, and the range warning
  // says so.
  EXPECT_EQ(hover_text(pair, Side::train, {1, 49}),
            "**station** `stazione`, field 15 of 17: `minutes` (min)\n\nminutes\n\n"
            "Value: `75` min.\n\nKept in: slot `time_s`.\n\n"
            "In the files, its time reads 09:15:00.\n\n"
            "**warning**: `minutes` = 75 lies outside 0..59, which a time of day holds: 8:75:00 "
            "counts as 09:15:00 `[-Wfield-range]`");
}

TEST(Hover, NothingIsSaidOffARecordsFields) {
  const DescriptionPair pair = short_pair();
  // Each place here yields null rather than an error: a section header, the blank after a comma, a
  // column past the line, and a line past the text.
  EXPECT_EQ(hover(pair, Side::line, {0, 3}), nullptr);    // a section header
  EXPECT_EQ(hover(pair, Side::train, {4, 8}), nullptr);   // a blank between fields
  EXPECT_EQ(hover(pair, Side::train, {4, 60}), nullptr);  // past the line's end
  EXPECT_EQ(hover(pair, Side::train, {30, 0}), nullptr);  // past the text's end
}

}  // namespace
}  // namespace tracciato
