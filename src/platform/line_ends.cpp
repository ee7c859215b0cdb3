#include "platform/line_ends.h"

namespace tracciato {

std::size_t next_line_start(std::string_view bytes, std::size_t at) {
  // A plain loop: find_first_of would search the two line-end bytes at
  // every byte of the text.
  for (std::size_t i = at; i < bytes.size(); ++i) {
    if (const std::size_t end = line_end_at(bytes, i)) return i + end;
  }
  return std::string_view::npos;
}

}  // namespace tracciato
