#include "lsp/protocol_terms.h"

#include <algorithm>
#include <tuple>

#include "platform/code_page.h"
#include "platform/json_writer.h"

namespace tracciato {

TextPosition text_position(LineColumn at) {
  return {at.line - 1, at.column - 1};
}

nlohmann::json position_json(TextPosition at) {
  return {{"line", at.line}, {"character", at.character}};
}

nlohmann::json range_json(TextPosition start, TextPosition end) {
  return {{"start", position_json(start)}, {"end", position_json(end)}};
}

nlohmann::json range_json(const FieldSpan& span) {
  const TextPosition start = text_position(span.at);
  return range_json(start, {start.line, start.character + span.length});
}

bool before(TextPosition a, TextPosition b) {
  return std::tie(a.line, a.character) < std::tie(b.line, b.character);
}

std::string utf8_text(std::string_view code_page) {
  return from_code_page(code_page);
}

std::string valid_utf8(std::string_view message) {
  // The JSON writer of `check` already makes any bytes a valid string.
  return nlohmann::json::parse(json_string(message)).get<std::string>();
}

std::string code_span(std::string_view utf8) {
  std::size_t longest = 0;
  for (std::size_t run = 0, i = 0; i < utf8.size(); ++i) {
    run = utf8[i] == '`' ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  const std::string fence(longest + 1, '`');
  // A blank inside the fence keeps a text that starts or ends in a
  // backquote from joining it.
  const bool padded = !utf8.empty() && (utf8.front() == '`' || utf8.back() == '`');
  const std::string pad = padded ? " " : "";
  return fence + pad + std::string(utf8) + pad + fence;
}

}  // namespace tracciato
