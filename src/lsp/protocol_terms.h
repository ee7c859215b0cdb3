#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "describe/field_reader.h"
#include "lsp/description_pair.h"
#include "lsp/record_fields.h"

namespace tracciato {

// The readers' places and the descriptions' bytes in the protocol's terms.

// A reader's place (line and column from 1) as the protocol counts it
// (line and character from 0).
TextPosition text_position(LineColumn at);
nlohmann::json position_json(TextPosition at);
nlohmann::json range_json(TextPosition start, TextPosition end);
nlohmann::json range_json(const FieldSpan& span);
// Whether `a` comes before `b` in the text.
bool before(TextPosition a, TextPosition b);

// Bytes of a description, in the code page, as the protocol's UTF-8.
std::string utf8_text(std::string_view code_page);
// A message of the program: its own words in UTF-8, with bytes of a
// description quoted in it. Those that are no UTF-8 become U+FFFD, as in
// the JSON of `check`, so that the protocol's text is always UTF-8.
std::string valid_utf8(std::string_view message);
// Markdown's inline code of a UTF-8 text, whatever backquotes it holds.
std::string code_span(std::string_view utf8);

}  // namespace tracciato
