/*
 * Turns the gathered diagnostics into the check's report: text lines with an optional count of
 * errors and warnings, or a JSON array with one object per line. Both writers first find, for each
 * warning name that had warnings left out, the index of its last shown warning, and write a "N
 * more" line or note right after that diagnostic. The two check_report functions count every
 * diagnostic as shown, so neither writes a "N more" line.
 */
#include "check/check_report.h"

#include <algorithm>
#include <map>

#include "platform/json_writer.h"

namespace tracciato {
namespace {

// Adds the plural s to any count but one, zero included: "1 error, 0 warnings".
std::string counted(std::size_t n, const char* what) {
  return std::to_string(n) + " " + what + (n == 1 ? "" : "s");
}

std::string not_shown_line(const std::string& name, std::size_t n) {
  return std::to_string(n) + " more -W" + name + " warnings not shown (--max-warnings 0 shows all)";
}

// Of each name with warnings left out, the index of its last shown warning,
// after which the count of those left out is told.
std::map<std::size_t, std::string> last_shown_of_capped(const ShownFindings& shown) {
  std::map<std::string, std::size_t> last;
  for (std::size_t i = 0; i < shown.diagnostics.size(); ++i) {
    const Diagnostic& d = shown.diagnostics[i];
    // Only warnings whose name has a left-out count matter; a later index overwrites an earlier
    // one, so the map ends with the last.
    if (d.severity == Severity::warning && shown.not_shown.contains(d.name)) last[d.name] = i;
  }
  std::map<std::size_t, std::string> after;
  // Turned around so the writers can look up by index as they walk the list; one diagnostic has
  // one name, so an index never holds two.
  for (const auto& [name, i] : last) after[i] = name;
  return after;
}

// Stands where the text has its "N more" line.
void write_not_shown(JsonWriter& json, const std::string& name, std::size_t n) {
  json.begin_object();
  json.member("severity", "note");
  json.member("name", name);
  // The place members are written as null, since the note stands at no place in a file.
  for (const char* none : {"file", "line", "column", "position_m"}) {
    json.key(none);
    json.null();
  }
  json.member("message", not_shown_line(name, n));
  json.key("notes");
  json.begin_array();
  json.end_array();
  json.member("not_shown", static_cast<std::int64_t>(n));
  json.end_object();
}

// The diagnostics gathered, counted as the summary counts them.
ShownFindings all_shown(const std::vector<Diagnostic>& found) {
  // not_shown is left empty, so no "N more" lines are written.
  ShownFindings shown{found, 0, 0, {}};
  shown.errors =
      static_cast<std::size_t>(std::count_if(found.begin(), found.end(), [](const Diagnostic& d) {
        return d.severity == Severity::error;
      }));
  // Every diagnostic that is not an error is counted as a warning.
  shown.warnings = found.size() - shown.errors;
  return shown;
}

}  // namespace

void write_findings_text(const ShownFindings& shown, ByteSink& out, bool summary) {
  const auto after = last_shown_of_capped(shown);
  for (std::size_t i = 0; i < shown.diagnostics.size(); ++i) {
    out.write(format_diagnostic(shown.diagnostics[i]));
    if (const auto capped = after.find(i); capped != after.end()) {
      out.write(not_shown_line(capped->second, shown.not_shown.at(capped->second)) + "\n");
    }
  }
  if (summary) {
    out.write(counted(shown.errors, "error") + ", " + counted(shown.warnings, "warning") + "\n");
  }
}

void write_findings_json(const ShownFindings& shown, ByteSink& out) {
  const auto after = last_shown_of_capped(shown);
  JsonWriter json(out);
  json.begin_array(JsonLayout::one_per_line);
  for (std::size_t i = 0; i < shown.diagnostics.size(); ++i) {
    write_diagnostic_json(json, shown.diagnostics[i], DiagnosticShape::flat);
    if (const auto capped = after.find(i); capped != after.end()) {
      write_not_shown(json, capped->second, shown.not_shown.at(capped->second));
    }
  }
  json.end_array();
  out.write("\n");
}

std::string check_report_text(const std::vector<Diagnostic>& found) {
  StringSink text;
  write_findings_text(all_shown(found), text);
  return std::move(text.bytes());
}

std::string check_report_json(const std::vector<Diagnostic>& found) {
  StringSink json;
  write_findings_json(all_shown(found), json);
  return std::move(json.bytes());
}

}  // namespace tracciato
