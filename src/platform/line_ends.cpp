#include "platform/line_ends.h"

namespace tracciato {

std::size_t line_end_at(std::string_view bytes, std::size_t at) {
  if (at >= bytes.size()) return 0;
  if (bytes[at] == '\n') return 1;
  if (bytes[at] != '\r') return 0;
  return at + 1 < bytes.size() && bytes[at + 1] == '\n' ? 2 : 1;
}

std::size_t next_line_start(std::string_view bytes, std::size_t at) {
  const std::size_t end = bytes.find_first_of("\r\n", at);
  return end == std::string_view::npos ? end : end + line_end_at(bytes, end);
}

}  // namespace tracciato
