#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "describe/builtin_scenario.h"

namespace tracciato::testing {

// The 13 station names of the built-in train text, first to last, taken
// from its lines by hand: what the reader must find there.
inline std::vector<std::string> builtin_station_names() {
  // A station line ends with its name, after the last comma.
  std::vector<std::string> names;
  std::string_view text = builtin_train_text();
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (!line.starts_with("stazione,")) continue;
    std::string_view name = line.substr(line.rfind(',') + 1);
    while (!name.empty() && (name.front() == ' ' || name.front() == '\t')) name.remove_prefix(1);
    names.emplace_back(name);
  }
  return names;
}

}  // namespace tracciato::testing
