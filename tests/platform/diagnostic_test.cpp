/*
 * Checks how a Diagnostic becomes text and JSON. format_diagnostic writes a header with place and
 * severity, then the source line with a caret, then each note in the same form. diagnostic_json
 * and write_diagnostic_json write it as a JSON object in a located or a flat shape, and
 * write_diagnostic_outcome fills an object the caller opened. The helpers here build locations
 * whose SourceText really holds the named line, so every excerpt comes from real text.
 */
#include "platform/diagnostic.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/json_writer.h"

namespace tracciato {
namespace {

// A place on line `line` of a text named `file`, whose line reads `text`.
SourceLocation on_line(const char* file, int line, int column, std::string_view text) {
  // line - 1 line feeds put the wanted text on line `line`; the CRLF and the line after it check
  // that the excerpt stops at the line end.
  std::string bytes(static_cast<std::size_t>(line - 1), '\n');
  bytes += text;
  bytes += "\r\nthe next line";
  return {file, line, column, std::make_shared<const SourceText>(file, std::move(bytes))};
}

Diagnostic error_at(SourceLocation at, std::string message) {
  Diagnostic d;
  // Every error built here has code 16, which the header shows as "[error 16]".
  d.code = 16;
  d.at = std::move(at);
  d.message = std::move(message);
  return d;
}

TEST(Diagnostic, AnErrorShowsItsPlaceTheLineACaretAndItsNotes) {
  Diagnostic d =
      error_at(on_line("t.txt", 3, 10, "segnale,\t27000, 1"), "the signal's cell is taken");
  d.notes.push_back({on_line("t.txt", 2, 16, "rallentamento, 28200, 30"), "cell 541"});
  d.notes.push_back({std::nullopt, "a note of the whole scenario"});
  d.notes.push_back({SourceLocation{"l.txt", 0, 0, {}}, "a note of a whole file"});
  EXPECT_EQ(format_diagnostic(d),
            "t.txt:3:10: error: the signal's cell is taken [error 16]\n"
            "  segnale,\t27000, 1\n"
            "          \t^\n"
            "t.txt:2:16: note: cell 541\n"
            "  rallentamento, 28200, 30\n"
            "                 ^\n"
            "tracciato: note: a note of the whole scenario\n"
            "l.txt: note: a note of a whole file\n");
}

// A warning with no location takes the program name as its place and ends with its name after -W
// instead of an error code.
TEST(Diagnostic, WarningsCarryTheirName) {
  Diagnostic d;
  d.severity = Severity::warning;
  d.name = "off-grid";
  d.message = "rounded";
  EXPECT_EQ(format_diagnostic(d), "tracciato: warning: rounded [-Woff-grid]\n");
}

// The line is 301 bytes with X at column 151. The window shows 50 bytes before and 49 after the
// caret byte, 100 in all, marked "..." where it is cut, so the caret sits after the indent, the
// ellipsis and 50 bytes. Near either end the window holds the 100 bytes at that end, with one
// ellipsis.
TEST(Diagnostic, ALongLineIsShownAsAWindowAroundTheCaret) {
  const std::string line = std::string(150, 'a') + "X" + std::string(150, 'b');
  const std::string shown = format_diagnostic(error_at(on_line("t.txt", 1, 151, line), "m"));
  EXPECT_EQ(shown, "t.txt:1:151: error: m [error 16]\n  ..." + std::string(50, 'a') + "X" +
                       std::string(49, 'b') + "...\n" + std::string(2 + 3 + 50, ' ') + "^\n");
  const std::string start = format_diagnostic(error_at(on_line("t.txt", 1, 2, line), "m"));
  EXPECT_EQ(start, "t.txt:1:2: error: m [error 16]\n  " + std::string(100, 'a') + "...\n   ^\n");
  const std::string end = format_diagnostic(error_at(on_line("t.txt", 1, 301, line), "m"));
  EXPECT_EQ(end, "t.txt:1:301: error: m [error 16]\n  ..." + std::string(100, 'b') + "\n" +
                     std::string(2 + 3 + 99, ' ') + "^\n");
}

// Beyond 40 characters only the first 40 are kept and the full length is added; when the field is
// quoted, the ellipsis goes inside the quotes.
TEST(Diagnostic, AFieldIsNamedWholeUpTo40CharactersAndByItsStartBeyond) {
  const std::string forty(40, 'a');
  EXPECT_EQ(excerpt(forty), forty);
  EXPECT_EQ(quoted_excerpt(forty), "\"" + forty + "\"");
  EXPECT_EQ(excerpt(forty + "bc"), forty + "... (42 characters)");
  EXPECT_EQ(quoted_excerpt(forty + "b"), "\"" + forty + "...\" (41 characters)");
  EXPECT_EQ(quoted_excerpt(""), "\"\"");
}

// The source line is code-page text: its accented byte is shown as UTF-8, while the escape control
// and a byte the code page leaves unassigned each become U+FFFD. The caret still counts source
// bytes, so column 5 lands after the indent and four bytes.
TEST(Diagnostic, TheSourceLineIsShownInUtf8WithControlsMadeHarmless) {
  const std::string shown =
      format_diagnostic(error_at(on_line("t.txt", 1, 5, "citt\xE0\x1B[2J\x81 x"), "m"));
  EXPECT_EQ(
      shown,
      "t.txt:1:5: error: m [error 16]\n  citt\xC3\xA0\xEF\xBF\xBD[2J\xEF\xBF\xBD x\n      ^\n");
}

// The same replacement applies to message and note text, so controls such as escape, bell or
// backspace never reach the terminal raw.
TEST(Diagnostic, AFieldQuotedInAMessageOrNoteIsMadeHarmlessToo) {
  Diagnostic d = error_at(on_line("t.txt", 1, 1, "x"), "found \"1\x1B[2J\"");
  d.notes.push_back({std::nullopt,
                     "the record \"a\x07\x08"
                     "b\" took it"});
  EXPECT_EQ(format_diagnostic(d),
            "t.txt:1:1: error: found \"1\xEF\xBF\xBD[2J\" [error 16]\n  x\n  ^\n"
            "tracciato: note: the record \"a\xEF\xBF\xBD\xEF\xBF\xBD"
            "b\" took it\n");
}

// The file name is not converted from the code page: its byte that is not UTF-8 becomes U+FFFD, so
// the JSON stays valid UTF-8.
TEST(Diagnostic, AsJsonItKeepsItsFieldsAndStaysValidUtf8) {
  Diagnostic d = error_at(on_line("t\xE0.txt", 2, 11, "x"), "found \"12OOO\"");
  d.notes.push_back({std::nullopt, "n"});
  EXPECT_EQ(diagnostic_json(d),
            "{\"severity\": \"error\", \"code\": 16, \"message\": \"found \\\"12OOO\\\"\", "
            "\"location\": {\"file\": \"t\xEF\xBF\xBD.txt\", \"line\": 2, \"column\": 11}, "
            "\"notes\": [{\"message\": \"n\", \"location\": null}]}");
}

TEST(Diagnostic, AsJsonItHasTwoShapesOfOneFunction) {
  Diagnostic d;
  d.severity = Severity::warning;
  d.name = "order";
  d.at = SourceLocation{"t.txt", 0, 0, {}};
  d.message = "m";
  d.position_m = 1200;
  d.notes.push_back({SourceLocation{"l.txt", 4, 2, {}}, "n"});
  const auto shaped = [&d](DiagnosticShape shape) {
    return json_output([&](JsonWriter& json) { write_diagnostic_json(json, d, shape); });
  };
  const std::string ending =  // the notes, the brace and the line feed
      R"("notes": [{"message": "n", "location": {"file": "l.txt", "line": 4, "column": 2}}]})"
      "\n";
  EXPECT_EQ(shaped(DiagnosticShape::located),
            R"({"severity": "warning", "code": 0, "name": "order", "message": "m", )"
            R"("location": {"file": "t.txt", "line": 0, "column": 0}, )" +
                ending);
  EXPECT_EQ(shaped(DiagnosticShape::flat),
            R"({"severity": "warning", "name": "order", "file": "t.txt", "line": null, )"
            R"("column": null, "position_m": 1200, "message": "m", )" +
                ending);
  // write_diagnostic_outcome writes only members into an object the caller opened, so the test
  // wraps it in begin_object and end_object.
  const auto outcome = [](const std::optional<Diagnostic>& of) {
    return json_output([&of](JsonWriter& json) {
      json.begin_object();
      write_diagnostic_outcome(json, of);
      json.end_object();
    });
  };
  EXPECT_EQ(outcome(d),
            R"({"message": "m", "location": {"file": "t.txt", "line": 0, "column": 0}, )" + ending);
  // With no diagnostic, the same three members are written as null, null and an empty array.
  EXPECT_EQ(outcome(std::nullopt), R"({"message": null, "location": null, "notes": []})"
                                   "\n");
}

}  // namespace
}  // namespace tracciato
