#include "lsp/semantic_tokens.h"

#include <array>
#include <string_view>

#include "lsp/protocol_terms.h"
#include "lsp/record_fields.h"

namespace tracciato {
namespace {

// The legend's token types, each the protocol's standard name, in the
// order a token's type counts them.
constexpr std::array<std::string_view, 5> token_types = {"keyword", "number", "string", "namespace",
                                                         "comment"};

int token_type(FieldRole role) {
  switch (role) {
    case FieldRole::keyword:
      return 0;
    case FieldRole::number:
      return 1;
    case FieldRole::text:
      return 2;
    case FieldRole::section:
      return 3;
    default:
      return 4;  // comments and skipped fields alike are passed over
  }
}

}  // namespace

nlohmann::json semantic_tokens_legend() {
  return {{"tokenTypes", token_types}, {"tokenModifiers", nlohmann::json::array()}};
}

nlohmann::json semantic_tokens(const DescriptionPair& pair, Side side) {
  nlohmann::json data = nlohmann::json::array();
  if (pair.file(side).stand_in) return {{"data", data}};
  const PairReading reading = read_pair(pair);
  // Each token as five numbers: its line and start, each counted from the
  // token before (the start only on the same line), its length, its type
  // and no modifiers.
  TextPosition last{0, 0};
  for (const ReadField& field : reading.file(side).fields) {
    if (field.span.length == 0) continue;
    const TextPosition start = text_position(field.span.at);
    const int line_delta = start.line - last.line;
    data.push_back(line_delta);
    data.push_back(line_delta == 0 ? start.character - last.character : start.character);
    data.push_back(field.span.length);
    data.push_back(token_type(field.role));
    data.push_back(0);
    last = start;
  }
  return {{"data", data}};
}

}  // namespace tracciato
