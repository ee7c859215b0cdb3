/*
 * Renders a Diagnostic as text for a terminal or as JSON. format_diagnostic writes a head line
 * with the severity, the message and the error code or warning name. For the diagnostic and for
 * each note, it then writes a file:line:column prefix and, when a line is known, the source line
 * with a caret under the column. write_diagnostic_json writes one object, either located, with a
 * nested location, or flat, with file, line, column and position_m at the top level. Messages pass
 * through terminal_text, and source lines are first converted from the code page.
 */
#include "platform/diagnostic.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/code_page.h"
#include "platform/json_writer.h"
#include "platform/terminal_text.h"

namespace tracciato {
namespace {

// A field is cut after this many bytes when it is quoted in a message.
constexpr std::size_t excerpt_width = 40;
constexpr std::size_t window_width = 100;
constexpr std::size_t window_lead = 50;  // characters kept before the caret
constexpr std::string_view ellipsis = "...";

std::string place(const std::optional<SourceLocation>& at) {
  if (!at) return "tracciato";
  std::string text = at->file;
  if (at->line > 0) {
    text += ':';
    text += std::to_string(at->line);
    text += ':';
    text += std::to_string(at->column);
  }
  return text;
}

// The source line and a caret under the column; a long line is cut to a
// window around the caret, its cut ends marked "...". The line is shown in
// UTF-8, its control characters made harmless.
std::string source_and_caret(const SourceLocation& at) {
  const std::string_view line = at.line_text();
  // Columns count from 1; a column of 0 or less puts the caret at the first byte.
  const std::size_t caret = static_cast<std::size_t>(std::max(at.column, 1) - 1);
  std::size_t begin = 0;
  std::size_t end = line.size();
  // For a 300-byte line with the caret at column 200, begin is min(149, 200) = 149 and end is 249.
  // At column 290, begin is capped at 200 and end is 300, so no trailing ellipsis is added and the
  // caret stays inside the window.
  if (line.size() > window_width) {
    begin = std::min(caret > window_lead ? caret - window_lead : 0, line.size() - window_width);
    end = begin + window_width;
  }
  std::string text = "  ";
  std::string under = "  ";
  // The caret line is padded by the width of the ellipsis so that it stays under the same byte.
  if (begin > 0) {
    text += ellipsis;
    under.append(ellipsis.size(), ' ');
  }
  text += terminal_text(from_code_page(line.substr(begin, end - begin)));
  if (end < line.size()) text += ellipsis;
  // Tabs are copied rather than turned into spaces, so the caret lines up however the terminal
  // expands them; the count starts at begin, matching the shown slice.
  for (std::size_t i = begin; i < caret; ++i) {
    under += i < line.size() && line[i] == '\t' ? '\t' : ' ';
  }
  return text + "\n" + under + "^\n";
}

std::string lines_of(const std::optional<SourceLocation>& at, const std::string& head) {
  std::string text = place(at) + ": " + head + "\n";
  // The source line and caret appear only when a line number is known.
  if (at && at->line > 0) text += source_and_caret(*at);
  return text;
}

// Line and column are written as they are, 0 included; the flat shape writes null for 0 instead.
void write_location(JsonWriter& json, const std::optional<SourceLocation>& at) {
  if (!at) {
    json.null();
    return;
  }
  json.begin_object();
  json.member("file", at->file);
  json.member("line", at->line);
  json.member("column", at->column);
  json.end_object();
}

void write_notes(JsonWriter& json, const std::vector<Note>& notes) {
  json.key("notes");
  json.begin_array();
  for (const Note& note : notes) {
    json.begin_object();
    json.member("message", note.message);
    json.key("location");
    write_location(json, note.at);
    json.end_object();
  }
  json.end_array();
}

void write_outcome(JsonWriter& json, const Diagnostic& d) {
  json.member("message", d.message);
  json.key("location");
  write_location(json, d.at);
  write_notes(json, d.notes);
}

// A line or column; none for 0, the file as a whole.
std::optional<std::int64_t> unless_zero(int n) {
  if (n == 0) return std::nullopt;
  return n;
}

// file is null with no location; line and column are null when absent or 0.
void write_flat_place(JsonWriter& json, const Diagnostic& d) {
  json.key("file");
  if (d.at) {
    json.string(d.at->file);
  } else {
    json.null();
  }
  json.member("line", d.at ? unless_zero(d.at->line) : std::nullopt);
  json.member("column", d.at ? unless_zero(d.at->column) : std::nullopt);
  json.member("position_m", d.position_m);
}

}  // namespace

// A 50-byte field gives its first 40 bytes, "..." and " (50 characters)".
std::string excerpt(std::string_view field) {
  if (field.size() <= excerpt_width) return std::string(field);
  return std::string(field.substr(0, excerpt_width)) + std::string(ellipsis) + " (" +
         std::to_string(field.size()) + " characters)";
}

std::string quoted_excerpt(std::string_view field) {
  // The closing quote goes before the length, so the quotes enclose only the text.
  if (field.size() <= excerpt_width) return "\"" + std::string(field) + "\"";
  return "\"" + std::string(field.substr(0, excerpt_width)) + std::string(ellipsis) + "\" (" +
         std::to_string(field.size()) + " characters)";
}

std::string format_diagnostic(const Diagnostic& d) {
  // A message may quote a field as written, control bytes and all.
  const std::string message = terminal_text(d.message);
  std::string head;
  switch (d.severity) {
    case Severity::error:
      head = "error: " + message + " [error " + std::to_string(d.code) + "]";
      break;
    case Severity::warning:
      head = "warning: " + message + (d.name.empty() ? "" : " [-W" + d.name + "]");
      break;
    case Severity::note:
      head = "note: " + message;
      break;
  }
  std::string text = lines_of(d.at, head);
  for (const Note& note : d.notes) {
    text += lines_of(note.at, "note: " + terminal_text(note.message));
  }
  return text;
}

// With no diagnostic, message and location are written as null and notes as an empty array, so the
// object has the same members either way.
void write_diagnostic_outcome(JsonWriter& json, const std::optional<Diagnostic>& d) {
  if (d) {
    write_outcome(json, *d);
    return;
  }
  for (const char* none : {"message", "location"}) {
    json.key(none);
    json.null();
  }
  write_notes(json, {});
}

void write_diagnostic_json(JsonWriter& json, const Diagnostic& d, DiagnosticShape shape) {
  // The array is indexed by the severity's numeric value.
  static constexpr std::array<std::string_view, 3> severities = {"error", "warning", "note"};
  const bool error = d.severity == Severity::error;
  json.begin_object();
  if (shape == DiagnosticShape::located) {
    json.member("severity", severities[static_cast<std::size_t>(d.severity)]);
    json.member("code", d.code);
    if (!d.name.empty()) json.member("name", d.name);
    write_outcome(json, d);
  } else {
    // check makes no diagnostic of severity note: the rest are warnings.
    json.member("severity", error ? "error" : "warning");
    if (error) {
      json.member("code", d.code);
    } else {
      json.member("name", d.name);
    }
    write_flat_place(json, d);
    json.member("message", d.message);
    write_notes(json, d.notes);
  }
  json.end_object();
}

// Renders one diagnostic in the located shape as a standalone JSON string.
std::string diagnostic_json(const Diagnostic& d) {
  StringSink text;
  JsonWriter json(text);
  write_diagnostic_json(json, d, DiagnosticShape::located);
  return std::move(text.bytes());
}

}  // namespace tracciato
