#include "platform/source_text.h"

#include <utility>

#include "platform/line_ends.h"

namespace tracciato {

SourceText::SourceText(std::string name, std::string bytes)
    : name_(std::move(name)), bytes_(std::move(bytes)) {
  for (std::size_t start = 0; start != std::string::npos; start = next_line_start(bytes_, start)) {
    line_starts_.push_back(start);
  }
}

std::string_view SourceText::line(int n) const {
  const auto index = static_cast<std::size_t>(n);
  if (n < 1 || index > line_starts_.size()) return {};
  const std::size_t begin = line_starts_[index - 1];
  // The line ends where the next begins, less its line end: a place on a
  // long line costs no scan of it.
  std::size_t end = bytes_.size();
  if (index < line_starts_.size()) {
    end = line_starts_[index] - 1;
    if (end > begin && line_end_at(bytes_, end - 1) == 2) --end;
  }
  return std::string_view(bytes_).substr(begin, end - begin);
}

}  // namespace tracciato
