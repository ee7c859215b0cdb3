#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/source_text.h"

namespace tracciato {

// Where a diagnostic points: a file, and within it a line and a character
// column counted from 1 (0 when it concerns the file as a whole). It shares
// the text it lies in rather than copying its line, so that many places on
// one long line cost no more than one: the line is looked up when shown.
struct SourceLocation {
  std::string file;
  int line = 0;
  int column = 0;
  std::shared_ptr<const SourceText> text;  // none: no line to show

  // The line as it stands in the text, in the code page, for the caret
  // display; empty without a text or a line.
  std::string_view line_text() const {
    return text && line > 0 ? text->line(line) : std::string_view{};
  }

  friend bool operator==(const SourceLocation&, const SourceLocation&) = default;
};

enum class Severity { error, warning, note };

// A remark attached to a diagnostic, pointing at a place of its own.
struct Note {
  std::optional<SourceLocation> at;
  std::string message;

  friend bool operator==(const Note&, const Note&) = default;
};

// One finding about an input, as data. An error carries the code of the
// error record; a warning carries a name by which it can be turned off.
struct Diagnostic {
  Severity severity = Severity::error;
  int code = 0;
  std::string name;
  std::optional<SourceLocation> at;  // none: a fault of the scenario as a whole
  std::string message;
  std::vector<Note> notes;
  std::optional<std::int64_t> position_m;  // the route position it concerns, in metres
};

// A field of a text as a message names it: whole up to 40 characters, and
// a longer one by its first 40, "..." and its length, so that a message
// stays one line whatever the field holds. The second form is in double
// quotes: "12OOO", or "xxx...x"... (50000001 characters).
std::string excerpt(std::string_view field);
std::string quoted_excerpt(std::string_view field);

// The one text form of a diagnostic, as compilers print it, so that the
// problem matchers of editors and CI take it:
//   FILE:LINE:COL: error: message [error N]
//     the source line
//     ^
//   FILE:LINE:COL: note: message
// A diagnostic without a place starts with "tracciato:". Source lines are
// shown in UTF-8 as a window of about 100 columns around the caret.
std::string format_diagnostic(const Diagnostic& diagnostic);

class JsonWriter;

// The members of a diagnostic as JSON, in one of two shapes.
enum class DiagnosticShape {
  // "severity", "code", "name" (when it has one), "message", "location"
  // ({"file", "line", "column"} or null) and "notes".
  located,
  // As check lists its findings: "severity" ("error" or "warning"), "code"
  // (an error) or "name" (a warning), "file", "line" and "column" (null
  // when there is none, or it is 0), "position_m", "message" and "notes".
  flat,
};

// The diagnostic as one JSON object. The notes are an array of {"message",
// "location"} in both shapes.
void write_diagnostic_json(JsonWriter& json, const Diagnostic& diagnostic, DiagnosticShape shape);
std::string diagnostic_json(const Diagnostic& diagnostic);  // located
// Its "message", "location" and "notes" alone, into an object of its own;
// null, null and [] without a diagnostic.
void write_diagnostic_outcome(JsonWriter& json, const std::optional<Diagnostic>& diagnostic);

}  // namespace tracciato
