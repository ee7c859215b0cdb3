#include "lsp/editor_text.h"

#include <algorithm>
#include <utility>

#include "platform/code_page.h"
#include "platform/line_ends.h"
#include "platform/utf8.h"

namespace tracciato {
namespace {

constexpr char unassigned_byte = '\x81';

// One character at a time: the slow way, for a text with a character the
// code page lacks.
std::string code_page_text_by_character(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t at = 0;
  while (at < utf8.size()) {
    const Utf8Char c = decode_utf8(utf8, at);
    const std::size_t length = std::max<std::size_t>(c.length, 1);
    try {
      out += to_code_page(utf8.substr(at, length));
    } catch (const EncodingError&) {
      out.append(c.well_formed && c.code_point > 0xFFFF ? 2 : 1, unassigned_byte);
    }
    at += length;
  }
  return out;
}

// A line of the text: where it starts and how long it is, without its
// line end.
struct LineSpan {
  int line = 0;
  std::size_t start = 0;
  std::size_t length = 0;
};

// Line `line` (from 0), or the last line when the text has fewer.
LineSpan line_span(std::string_view bytes, int line) {
  LineSpan span;
  for (; span.line < line; ++span.line) {
    const std::size_t next = next_line_start(bytes, span.start);
    if (next == std::string_view::npos) break;
    span.start = next;
  }
  std::size_t end = span.start;
  while (end < bytes.size() && line_end_at(bytes, end) == 0) ++end;
  span.length = end - span.start;
  return span;
}

// The character of `at` on the line found for it: past the last line is the
// text's end, past a line's end is that end.
std::size_t character_on(const LineSpan& span, TextPosition at) {
  if (span.line < at.line) return span.length;
  return std::min(static_cast<std::size_t>(std::max(at.character, 0)), span.length);
}

}  // namespace

std::string code_page_text(std::string_view utf8) {
  try {
    return to_code_page(utf8);
  } catch (const EncodingError&) {
    return code_page_text_by_character(utf8);
  }
}

TextPosition clamped(std::string_view bytes, TextPosition at) {
  const LineSpan span = line_span(bytes, std::max(at.line, 0));
  return {span.line, static_cast<int>(character_on(span, at))};
}

std::size_t offset_of(std::string_view bytes, TextPosition at) {
  const LineSpan span = line_span(bytes, std::max(at.line, 0));
  return span.start + character_on(span, at);
}

void replace_range(std::string& bytes, TextRange range, std::string_view replacement) {
  std::size_t from = offset_of(bytes, range.start);
  std::size_t to = offset_of(bytes, range.end);
  if (to < from) std::swap(from, to);
  bytes.replace(from, to - from, replacement);
}

}  // namespace tracciato
