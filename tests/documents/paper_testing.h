// What the tests of the drawn papers share: papers as lines and as text,
// and the small routes' one progressive.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/scenario_view.h"

namespace tracciato::paper_testing {

// The lines, each followed by a line feed, as the papers' data texts hold them.
inline std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// A text of lines each ended by a line feed, split back into its lines.
inline std::vector<std::string> lines_of(std::string_view text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find('\n', start);
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// One progressive from route metre 2000, reading 200 there.
inline SlotTable progressive_at_2000() {
  SlotTable slots{};
  slots[slot::progressive_uno].area_start = 2000;
  slots[slot::progressive_uno].area_end = -1800;
  return slots;
}

}  // namespace tracciato::paper_testing
