#pragma once

#include <cstddef>
#include <string_view>

namespace tracciato {

// A line of a text ends at CR LF, at LF or at a lone CR: each is one line
// end. The readers, the diagnostics and check's blanking of a record all
// count lines so, or check would blank out the wrong record.

// The length of the line end at `at`: 2 for CR LF, 1 for LF or a lone CR,
// 0 when the byte there ends no line or `at` is past the end.
// Inline: the field reader asks it at every byte.
inline std::size_t line_end_at(std::string_view bytes, std::size_t at) {
  if (at >= bytes.size()) return 0;
  if (bytes[at] == '\n') return 1;
  if (bytes[at] != '\r') return 0;
  return at + 1 < bytes.size() && bytes[at + 1] == '\n' ? 2 : 1;
}

// Where the line after the one that holds `at` starts; npos when no line
// end follows `at`.
std::size_t next_line_start(std::string_view bytes, std::size_t at);

}  // namespace tracciato
