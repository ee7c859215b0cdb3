/*
 * Quotes text as a JSON string literal. Quotes, backslashes and control bytes are escaped, and
 * well-formed UTF-8 passes through unchanged.
 */
#include "platform/json.h"

#include <string_view>

#include "platform/utf8.h"

namespace tracciato {

std::string json_string(std::string_view text) {
  std::string out = "\"";
  std::size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c == 0x7F) {
      static constexpr std::string_view hex = "0123456789abcdef";
      out += "\\u00";
      out += hex[c >> 4];
      out += hex[c & 0xF];
    } else if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (const Utf8Char character = decode_utf8(text, i); character.well_formed) {
      out += text.substr(i, character.length);
      i += character.length;
      continue;
    } else {
      out += "\xEF\xBF\xBD";
    }
    ++i;
  }
  return out + "\"";
}

}  // namespace tracciato
