#pragma once

#include <array>
#include <string>
#include <vector>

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

}  // namespace tracciato::testing
