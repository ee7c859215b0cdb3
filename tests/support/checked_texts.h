#pragma once

#include <array>
#include <string>
#include <vector>

#include "check/check_report.h"
#include "check/check_route.h"

namespace tracciato::testing {

// What a check shows, without the counts.
inline std::vector<Diagnostic> check_route(const CheckRequest& request) {
  return check_route_findings(request).diagnostics;
}
inline std::vector<Diagnostic> check_texts(const CheckRequest& request,
                                           std::array<std::string, 2> texts) {
  return check_text_findings(request, std::move(texts)).diagnostics;
}

// The check of a short line and a train, both in memory, as a person reads
// it: a line of 10000 m whose feature records follow [curve], and a train
// whose speed profile starts at 0 km/h and whose records follow it. The
// fixtures lay no station or signal unless asked, so that warning is off.
inline std::string short_route_check(const std::string& line_records,
                                     const std::string& train_records) {
  const std::string line =
      "[generale]\nlunghezza percorso, 10000\n[curve]\n" + line_records + "[fine]\n";
  const std::string train = "[generale]\nvelocita, 0, 100\n" + train_records + "[fine]\n";
  const CheckRequest request{"l.txt", "t.txt", "S", "1", {"missing-section"}};
  return check_report_text(check_texts(request, {line, train}));
}

// A case of a table of checks of a short route.
struct ShortRouteCase {
  const char* what;
  std::string line;
  std::string train;
  std::string expected;
};

}  // namespace tracciato::testing
