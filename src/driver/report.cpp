/*
 * Writes a build report as one JSON object: error code and position, why it stopped, the files
 * written, then the diagnostic outcome.
 */
#include "driver/report.h"

#include "platform/json_writer.h"

namespace tracciato {

std::string report_json(const BuildReport& report) {
  return json_output([&report](JsonWriter& json) {
    json.begin_object();
    json.member("error_code", report.error_code);
    json.member("error_position", report.error_position);
    // The key is always written, with null when the build did not stop, so a reader never has to
    // test for its absence.
    json.key("stopped");
    if (report.stopped) {
      json.string(*report.stopped);
    } else {
      json.null();
    }
    json.key("files");
    json.begin_array();
    for (const std::string& file : report.files) json.string(file);
    json.end_array();
    write_diagnostic_outcome(json, report.diagnostic);
    json.end_object();
  });
}

}  // namespace tracciato
